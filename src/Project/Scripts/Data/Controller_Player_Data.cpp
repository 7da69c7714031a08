/*
 * Carries progress from a legacy save file over to the current user record and the preferences, in
 * two steps. The constructor copies the plain values, saves them and then clears the old file.
 * Skins need the item services, so TryMigrateOldSkins is a separate call that works on the
 * customization list the first step put into the record. Copying overwrites rather than adds,
 * which is why the first step can be repeated with the same result.
 */
#include "Project/Scripts/Data/Controller_Player_Data.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Project/Scripts/Controllers/Controller_Items.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/Items/IProvider_Items.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace Vorn::Data {

namespace {

using Member = Data_Persistence_Core::Member;

/// Hands the member to `apply` when the file has it with the type T; a member of another type is
/// skipped with a warning that names it.
template <class T, class Apply>
void Copy(const Data_Persistence_Core& core, const char* key, Apply apply) {
    // Reaches `apply` only after a successful read, so this default never overwrites a current
    // value.
    T value{};
    std::string error;
    // Each member is judged on its own, so one of the wrong type costs only itself and the rest
    // are still copied.
    switch (core.TryGet(Controller_Player_Data::UnacceptedReleaseDataKey, key, value, &error)) {
        case Member::Read: apply(std::move(value)); break;
        case Member::WrongType:
            Engine::Log::Warning(std::string("[Controller_Player_Data] The legacy member \"") + key +
                                 "\" is skipped, it holds another type: " + error);
            break;
        // The current value stays as it is, and nothing is logged.
        case Member::Absent: break;
    }
}

void SetInt(const char* key, int value) { Engine::Prefs::SetInt(key, value); }

}  // namespace

Controller_Player_Data::Controller_Player_Data() : Controller_Player_Data(Data_Persistence_Core()) {}

Controller_Player_Data::Controller_Player_Data(Data_Persistence_Core persistenceCore)
    : _persistenceCoreData(std::move(persistenceCore)) {
    // Migration runs during construction, so Manager_Save's instance must already exist when there
    // is a legacy block to copy.
    TryMigrateOldData();
}

void Controller_Player_Data::TryMigrateOldData() {
    auto& core = _persistenceCoreData;
    if (!core.HasPersistenceSaveData) return;
    const std::string file = core.SaveFilePath().string();
    // A file without this block has nothing to copy and goes straight to ClearData.
    if (core.IsContainsDataBlock(UnacceptedReleaseDataKey)) {
        CopyPlayerData();
        // Saves the record once all its members are in. The loose values were already handed to
        // the preferences by CopyPlayerData, and the check below waits for both.
        Manager_Save::Instance()->SaveUserData();
        // Deleted only once the record and the values are on disk; else the next start migrates
        // again, to the same result.
        if (Engine::Runtime::Current().Preferences().HasPendingChanges()) {
            Engine::Log::Error("[Controller_Player_Data] The legacy save file '" + file +
                               "' stays until its values are on disk");
            return;
        }
        Engine::Log::Info("[Controller_Player_Data] The legacy save file '" + file + "' is migrated");
    }
    core.ClearData();
}

// Fills two places: the first group goes to fields of the user record, which the caller saves
// afterwards, and the second to separate preference keys. The quoted names in snake case are the
// legacy file's own keys; a changed one would count as absent and lose its value without a
// warning.
void Controller_Player_Data::CopyPlayerData() {
    const auto& core = _persistenceCoreData;
    auto& data = Manager_Save::Instance()->UserData();
    Copy<int>(core, "challenge_played_count", [&](int v) { data.ChallengePlayedCount = v; });
    Copy<int>(core, "arcade_played_count", [&](int v) { data.ArcadePlayedCount = v; });
    Copy<int>(core, "level_win_in_arcade_count", [&](int v) { data.LevelWinInArcadeCount = v; });
    // An empty optional that was read clears the saved id, while an absent member leaves it alone.
    Copy<std::optional<std::string>>(core, "last_saved_level_id",
                                     [&](std::optional<std::string> v) { data.LastSavedLevelId = std::move(v); });
    Copy<int>(core, "season_played_count", [&](int v) { data.SeasonPlayedCount = v; });
    Copy<int>(core, "space_played_count", [&](int v) { data.SpacePlayedCount = v; });
    Copy<int>(core, "current_arcade_level", [&](int v) { data.CurrentArcadeLevel = v; });
    Copy<int>(core, "current_season_level", [&](int v) { data.CurrentSeasonLevel = v; });
    Copy<int>(core, "current_space_level", [&](int v) { data.CurrentSpaceLevel = v; });
    Copy<int>(core, "wins_in_endless_mode", [&](int v) { data.WinsInEndlessMode = v; });
    Copy<std::vector<Tutorial::Configs::TutorialTrigger>>(
        core, "completed_tutorial_triggers", [&](auto v) { data.CompletedTutorialTriggers = std::move(v); });
    Copy<int>(core, "victories_count_in_arcade", [&](int v) { data.VictoriesCountInArcade = v; });
    Copy<int>(core, "victories_count_in_challenge", [&](int v) { data.VictoriesCountInChallenge = v; });
    Copy<bool>(core, "is_nickname_changed", [&](bool v) { data.IsNicknameChanged = v; });
    // Only parked in the record here; TryMigrateOldSkins turns the list into items and empties it.
    Copy<std::vector<CustomizationItemsData>>(core, "customizations",
                                              [&](auto v) { data.Customizations = std::move(v); });
    // The loose values' keys are a stored format ("crntChallange" included).
    Copy<int>(core, "attempt_count", [](int v) { SetInt(Manager_Save_Load::KEY_ATTEMPT, v); });
    Copy<int>(core, "best_score", [](int v) { SetInt(Manager_Save_Load::KEY_BEST, v); });
    // The file holds a whole number but the preference is a float, so 90 is stored as 90.0.
    Copy<int>(core, "gift_timer", [](int v) { Engine::Prefs::SetFloat("gift_timer", static_cast<float>(v)); });
    Copy<int>(core, "current_challenge", [](int v) { SetInt("crntChallange", v); });
    Copy<int>(core, "season_best", [](int v) { SetInt("SeasonBest", v); });
    Copy<int>(core, "space_best", [](int v) { SetInt("SpaceBest", v); });
    Copy<int>(core, "space_attempt", [](int v) { SetInt("SpaceAttempt", v); });
    Copy<int>(core, "season_attempt", [](int v) { SetInt("SeasonAttempt", v); });
    // The preference is a number, 1 for on and 0 for off.
    Copy<bool>(core, "vibration_enabled", [](bool v) { SetInt("vibration_status", v ? 1 : 0); });
}

// Gives the player the new item for each skin opened in the old format and carries over the
// selected ones. It needs the list from the constructor's migration, so it must be called after
// that.
void Controller_Player_Data::TryMigrateOldSkins(Items::IProvider_Items& itemsProvider,
                                                Controllers::Controller_Items& itemsController) {
    auto& userData = Manager_Save::Instance()->UserData();
    if (userData.Customizations.empty()) return;
    for (const auto& record : userData.Customizations) {
        const bool balloon = record.ItemsType == CustomizationItemsType::Balloon;
        for (int n : record.OpenItemIndexes) {
            // The new id is a prefix plus the old index: a Balloon record with index 3 gives
            // "balloon_3", and one of another type "protector_3".
            const std::string id = (balloon ? "balloon_" : "protector_") + std::to_string(n);
            // An id the provider does not know is neither given nor selected, and the loop goes on
            // with the next index.
            if (!itemsProvider.GetItem(id)) {
                Engine::Log::Warning("[Skins migrate] can't migrate skin " + id);
                continue;
            }
            itemsController.GiveItem(id);
            // Selection is checked only for opened indexes that became items, so a used id always
            // names an item handed to GiveItem just before. If none matches, the current used id
            // stays.
            if (n == record.SelectedObject) {
                if (balloon) userData.UsedBalloonId = id;
                else if (record.ItemsType == CustomizationItemsType::Protector) userData.UsedProtectorId = id;
            }
        }
    }
    // The empty list makes a later call return at once, so skins are not given again; skipped ones
    // are not retried from it either.
    userData.Customizations.clear();
}

}  // namespace Vorn::Data
