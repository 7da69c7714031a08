/*
 * Loads the build record when the component wakes and answers questions about it through static
 * calls. These go through Data, which obtains the component first, and they fall back to "" or
 * false when no record was read. Waking also replaces the stored build number with the current
 * one, keeping the earlier value in LastRunBuildNumber for comparison.
 */
#include "Builder/BuildInfo.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"

namespace Builder {

void BuildInfo::Awake() {
    AutoCreateManager::Awake();
    auto text = Engine::Resources::LoadText(ResourceName);
    if (!text) return;
    try {
        BuildInfoData data(*text);
        _data = data;
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("BuildInfo: the resource \"BuildInfo\" cannot be read: ") + e.what());
        return;
    }
    Engine::Log::Info(_data->ToString());
    // Must be read before the new number is stored below, or the two would always match.
    LastRunBuildNumber = Engine::Prefs::GetString(LastRunBuildNumberKey, "");
    Engine::Log::Info("Last run build number: " + LastRunBuildNumber);
    Engine::Prefs::SetString(LastRunBuildNumberKey, _data->BuildNumber.value_or(""));
    Engine::Prefs::Save();
}

const BuildInfoData* BuildInfo::Data() {
    BuildInfo* info = Instance();
    return info && info->_data ? &*info->_data : nullptr;
}

std::string BuildInfo::BuildNumber() {
    const auto* data = Data();
    return data ? data->BuildNumber.value_or("") : "";
}

std::string BuildInfo::AppVersion() {
    const auto* data = Data();
    return data ? data->AppVersion.value_or("") : "";
}

bool BuildInfo::HasBuildNumberChanged() {
    const auto* data = Data();
    // Data is called first because it may wake the component, which fills LastRunBuildNumber.
    // After a first launch that is "", so any non-empty number counts as changed.
    return data && data->BuildNumber.value_or("") != LastRunBuildNumber;
}

}  // namespace Builder
