/*
 * Reads the build settings from a JSON resource once and hands out the same object afterwards.
 * Current fills the shared optional on its first call, and Reset empties it. Load returns a usable
 * object whatever happens, so callers have no failure to handle.
 */
#include "Project/Scripts/Utils/Services/Settings_Game_Services.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/json/Json.h"

namespace Vorn::Utils {
namespace {

// Constructed on the first call, so it is ready even for a caller that runs during static
// initialisation.
std::optional<Settings_Game_Services>& Loaded() {
    static std::optional<Settings_Game_Services> settings;
    return settings;
}

Settings_Game_Services Load() {
    Settings_Game_Services s;
    const auto text = Engine::Resources::LoadText(Settings_Game_Services::ResourceName);
    if (!text) {
        Engine::Log::Warning(std::string("The resource \"") + Settings_Game_Services::ResourceName +
                             "\" is missing; the outside services start without their build settings.");
        return s;
    }
    try {
        const Engine::JsonValue json = Engine::Json::Parse(*text);
        // A key that is absent or holds something other than a string, such as a number, leaves
        // its field empty.
        auto read = [&json](const char* key, std::string& field) {
            if (const auto it = json.find(key); it != json.end() && it->is_string()) field = it->get<std::string>();
        };
        read("EventAnalyticsAppId", s.EventAnalyticsAppId);
        read("EventAnalyticsServerUrl", s.EventAnalyticsServerUrl);
        read("NtpServer", s.NtpServer);
        read("AdMediationSdkKey", s.AdMediationSdkKey);
        read("LeaderboardId", s.LeaderboardId);
        read("GameUrl", s.GameUrl);
    } catch (const std::exception& e) {
        // The parse message may quote the text, and the text holds a key: only say where it failed.
        (void)e;
        Engine::Log::Error(std::string("The resource \"") + Settings_Game_Services::ResourceName +
                           "\" is not a JSON object; the outside services start without their build settings.");
        // A fresh object drops any fields filled before the exception.
        return Settings_Game_Services{};
    }
    return s;
}

}  // namespace

const Settings_Game_Services& Settings_Game_Services::Current() {
    // An empty result is kept too, so a missing resource is looked up and logged once, not on
    // every call.
    if (!Loaded()) Loaded() = Load();
    return *Loaded();
}

// This destroys the stored object, so a reference obtained from Current must not be kept across
// it.
void Settings_Game_Services::Reset() { Loaded().reset(); }

}  // namespace Vorn::Utils
