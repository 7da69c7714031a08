/*
 * Turns one text of key and value entries into a process-wide map and answers typed reads by key,
 * looking in the backend's last reply first and in the map second. Init loads the text and passes
 * it to InitFromText, the one place that adds to the map. The getters go through Find and convert
 * the stored text anew on every read. A key may enter the map once, so a second fill with the same
 * keys needs Reset before it.
 */
#include "settings/RemoteConfigManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Resources.h"
#include "sdk/Scripts/Internal/Config_VESTRA_Game.h"
#include "sdk/Scripts/Internal/Utils/Parse_Number.h"

namespace {

constexpr std::string_view kEntrySeparator = "\xC6\x92";      // U+0192 "ƒ"
constexpr std::string_view kValueSeparator = "\xE2\x88\xAB";  // U+222B "∫"

std::map<std::string, std::string>& Store() {
    static std::map<std::string, std::string> defaults;
    return defaults;
}

bool& FetchCompletedFlag() {
    static bool completed = false;
    return completed;
}

std::string_view Trim(std::string_view text) {
    using VESTRA::Internal::Utils::IsNumberWhiteSpace;
    while (!text.empty() && IsNumberWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsNumberWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

void PKWRemoteConfigManager::Init(const std::function<void()>& onComplete) {
    auto text = Engine::Resources::LoadText(ResourceName);
    if (!text) throw RemoteDefaults_Error("RemoteDefaults: the resource \"RemoteDefaults\" is missing");
    InitFromText(*text, onComplete);
}

void PKWRemoteConfigManager::InitFromText(std::string_view text, const std::function<void()>& onComplete) {
    auto& defaults = Store();
    text = Trim(text);
    int index = 0;
    std::size_t start = 0;
    // With <= an empty text, or one that ends in a separator, gets a last pass with an empty
    // entry, which is skipped. After the final entry start is size() + 2, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find(kEntrySeparator, start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view entry = text.substr(start, end - start);
        start = end + kEntrySeparator.size();
        // Empty entries count too: in a∫1ƒƒb the entry b is reported as number 3.
        ++index;
        if (entry.empty()) continue;

        // Key and value are kept exactly as written: blanks next to the separators belong to them.
        std::size_t split = entry.find(kValueSeparator);
        if (split == std::string_view::npos) {
            throw RemoteDefaults_Error("RemoteDefaults: entry " + std::to_string(index) + " \"" + std::string(entry) +
                                       "\" has no value separator \xE2\x88\xAB");
        }
        std::string key(entry.substr(0, split));
        std::string_view rest = entry.substr(split + kValueSeparator.size());
        // The value stops at a second separator, so k∫1∫x stores 1; without one, find gives npos
        // and substr takes all the rest, which may be empty.
        std::string value(rest.substr(0, rest.find(kValueSeparator)));
        if (defaults.contains(key)) {
            throw RemoteDefaults_Error("RemoteDefaults: entry " + std::to_string(index) + " \"" + std::string(entry) +
                                       "\" repeats the key \"" + key + "\"");
        }
        defaults.emplace(std::move(key), std::move(value));
    }
    if (onComplete) onComplete();
}

// The pointer leads into the map that holds the entry, so use it before that map changes.
const std::string* PKWRemoteConfigManager::Find(const std::string& key) {
    const auto& remote = VESTRA::Internal::Config_VESTRA_Game::Instance().GetRemoteData();
    if (auto it = remote.find(key); it != remote.end()) return &it->second;
    const auto& defaults = Store();
    if (auto it = defaults.find(key); it != defaults.end()) return &it->second;
    return nullptr;
}

std::string PKWRemoteConfigManager::GetValue(const std::string& key, const std::string& defaultValue) {
    const std::string* text = Find(key);
    return text ? *text : defaultValue;
}

std::string PKWRemoteConfigManager::GetStringValue(const std::string& key, const std::string& defaultValue) {
    return GetValue(key, defaultValue);
}

// A backend text that does not parse gives defaultValue; the resource's value for the key is not
// tried.
std::int32_t PKWRemoteConfigManager::GetIntValue(const std::string& key, std::int32_t defaultValue) {
    const std::string* text = Find(key);
    if (!text) return defaultValue;
    std::int32_t value = 0;
    return VESTRA::Internal::Utils::TryParseInt32(*text, value) ? value : defaultValue;
}

float PKWRemoteConfigManager::GetFloatValue(const std::string& key, float defaultValue) {
    const std::string* stored = Find(key);
    if (!stored) return defaultValue;
    double value = 0;
    using VESTRA::Internal::Utils::NumberStyle;
    return VESTRA::Internal::Utils::TryParseDouble(*stored, NumberStyle::Any, value) ? static_cast<float>(value)
                                                                                     : defaultValue;
}

// Only a missing key gives defaultValue. A present text other than true, on or 1, in whatever
// case, reads as false: yes with a default of true gives false.
bool PKWRemoteConfigManager::GetBoolValue(const std::string& key, bool defaultValue) {
    const std::string* stored = Find(key);
    if (!stored) return defaultValue;
    std::string text(Trim(*stored));
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "true" || text == "on" || text == "1";
}

const std::map<std::string, std::string>& PKWRemoteConfigManager::Defaults() { return Store(); }

bool PKWRemoteConfigManager::FetchCompleted() { return FetchCompletedFlag(); }

// The backend's reply is not touched, so Find can still return its values afterwards.
void PKWRemoteConfigManager::Reset() {
    Store().clear();
    FetchCompletedFlag() = false;
}
