/*
 * Forwards preference calls to the store of the current runtime, looked up anew on each call, so a
 * later runtime is served from its own store.
 */
#include "engine/core/Prefs.h"

#include "engine/core/PreferenceStore.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {
// Runtime::Current aborts the process when no runtime exists, so preferences may not be touched
// before one is made or after it is gone, for example from a static object's constructor.
PreferenceStore& Store() { return Runtime::Current().Preferences(); }
}  // namespace

int Prefs::GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float Prefs::GetFloat(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}
bool Prefs::HasKey(const std::string& key) { return Store().HasKey(key); }
void Prefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
void Prefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
void Prefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void Prefs::DeleteAll() { Store().DeleteAll(); }
bool Prefs::Save() { return Store().Save(); }

}  // namespace Engine
