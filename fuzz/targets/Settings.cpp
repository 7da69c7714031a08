// The settings resources: the game's "RemoteDefaults" text (every setting and the level tables
// inside it) and the SDK's "VESTRASettings" record. An input starting with '{' is the record.
#include <map>
#include <string>

#include "engine/json/Json.h"
#include "fuzz/FuzzTargets.h"
#include "sdk/Scripts/Data/Settings.h"
#include "sdk/Scripts/Internal/Utils/Parse_Number.h"
#include "settings/RemoteConfigManager.h"

namespace fs = std::filesystem;

namespace FuzzTargetsOf {

namespace {

const std::string kEntrySeparator = "\xC6\x92", kValueSeparator = "\xE2\x88\xAB";

void RunSdkSettings(std::string_view text) {
    VESTRA::Data::Settings settings;
    try {
        settings = Engine::Json::Deserialize<VESTRA::Data::Settings>(text);
    } catch (const Engine::JsonError&) {
        return;  // the SDK logs it and runs without its settings
    }
    const std::string written = Engine::Json::Serialize(settings);
    const std::string again = Engine::Json::Serialize(Engine::Json::Deserialize<VESTRA::Data::Settings>(written));
    FuzzTargets::Check(again == written, "written SDK settings read back unchanged");
}

void RunRemoteDefaults(std::string_view text) {
    PKWRemoteConfigManager::Reset();
    try {
        PKWRemoteConfigManager::InitFromText(text, nullptr);
    } catch (const RemoteDefaults_Error&) {
        PKWRemoteConfigManager::Reset();
        return;  // the loading scene names the entry and waits
    }
    const std::map<std::string, std::string> read = PKWRemoteConfigManager::Defaults();
    // Every reader copes with every value.
    for (const auto& [key, value] : read) {
        (void)PKWRemoteConfigManager::GetIntValue(key, 0);
        (void)PKWRemoteConfigManager::GetFloatValue(key, 0.0f);
        (void)PKWRemoteConfigManager::GetBoolValue(key, false);
    }
    // Written out again entry by entry, the text reads to the same settings (the blanks around the
    // whole text are trimmed, so an edge key or value holding them is left out of the comparison).
    std::string written;
    for (const auto& [key, value] : read) written += key + kValueSeparator + value + kEntrySeparator;
    using VESTRA::Internal::Utils::IsNumberWhiteSpace;
    const bool edgeBlank =
        !read.empty() && ((!read.begin()->first.empty() && IsNumberWhiteSpace(read.begin()->first.front())));
    PKWRemoteConfigManager::Reset();
    PKWRemoteConfigManager::InitFromText(written, nullptr);
    if (!edgeBlank)
        FuzzTargets::Check(PKWRemoteConfigManager::Defaults() == read, "written settings read back unchanged");
    PKWRemoteConfigManager::Reset();
}

}  // namespace

void RunSettings(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!text.empty() && text.front() == '{') RunSdkSettings(text);
    else RunRemoteDefaults(text);
}

void SeedSettings(const fs::path& folder) {
    const fs::path resources = FuzzTargets::Assets() / "Resources";
    FuzzTargets::WriteFile(folder / "RemoteDefaults.txt", FuzzTargets::ReadFile(resources / "RemoteDefaults.txt"));
    FuzzTargets::WriteFile(folder / "VESTRASettings.json", FuzzTargets::ReadFile(resources / "VESTRASettings.json"));
}

}  // namespace FuzzTargetsOf
