/*
 * Passes the calls straight to Engine::Prefs and keeps no copy of a value, so a read here also
 * sees what other code wrote to that store directly. The getters hand the caller's default on to
 * the store.
 */
#include "sdk/Scripts/Internal/Storage_Unity.h"

#include "engine/core/Prefs.h"

namespace VESTRA::Internal {

// Each setter flushes on its own; code that changes several keys together, as
// Tracker_Conversion_Value does, writes to Engine::Prefs itself and saves once.
void Storage_Unity::SetString(const std::string& key, const std::string& value) {
    Engine::Prefs::SetString(key, value);
    Engine::Prefs::Save();
}

void Storage_Unity::SetInt(const std::string& key, int value) {
    Engine::Prefs::SetInt(key, value);
    Engine::Prefs::Save();
}

void Storage_Unity::SetFloat(const std::string& key, float value) {
    Engine::Prefs::SetFloat(key, value);
    Engine::Prefs::Save();
}

std::string Storage_Unity::GetString(const std::string& key, const std::string& defaultValue) const {
    return Engine::Prefs::GetString(key, defaultValue);
}

int Storage_Unity::GetInt(const std::string& key, int defaultValue) const {
    return Engine::Prefs::GetInt(key, defaultValue);
}

float Storage_Unity::GetFloat(const std::string& key, float defaultValue) const {
    return Engine::Prefs::GetFloat(key, defaultValue);
}

bool Storage_Unity::HasKey(const std::string& key) const { return Engine::Prefs::HasKey(key); }

void Storage_Unity::Delete(const std::string& key) {
    Engine::Prefs::DeleteKey(key);
    Engine::Prefs::Save();
}

}  // namespace VESTRA::Internal
