/*
 * Builds the preference keys and forwards reads and writes to the engine's store, keeping that
 * store out of the header's templates. The write functions don't flush; PrefSet and PrefListSet
 * call Flush once after their last write.
 */
#include "Plugins/KQ/Runtime/Expansion_Prefs.h"

#include "engine/core/Prefs.h"

namespace KQ::Expansion::Internal {

std::string ValueKey(std::string_view key) { return "Constants_" + std::string(key); }
std::string ListCountKey(std::string_view key) { return "Constants_List" + std::string(key) + "Count"; }
// Items are numbered from 0: key "Score" with index 2 gives "Constants_ListScore2".
std::string ListItemKey(std::string_view key, int index) {
    return "Constants_List" + std::string(key) + std::to_string(index);
}

std::string ReadText(const std::string& key, const std::string& fallback) {
    return Engine::Prefs::GetString(key, fallback);
}
int ReadInt(const std::string& key, int fallback) { return Engine::Prefs::GetInt(key, fallback); }
void WriteText(const std::string& key, const std::string& value) { Engine::Prefs::SetString(key, value); }
void WriteInt(const std::string& key, int value) { Engine::Prefs::SetInt(key, value); }
void DeleteKey(const std::string& key) { Engine::Prefs::DeleteKey(key); }
void Flush() { Engine::Prefs::Save(); }

}  // namespace KQ::Expansion::Internal
