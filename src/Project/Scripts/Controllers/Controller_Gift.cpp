/*
 * Counts ended games towards a gift and, after a cleared chapter, passes an available item to the
 * gift screen. The count lives in a member and is mirrored in the user data, so both are written
 * together. TryGetGift doesn't look at the count: the chapter flag and an available item decide.
 */
#include "Project/Scripts/Controllers/Controller_Gift.h"

#include "Project/Scripts/Configs/IProvider_Level_Configs.h"
#include "Project/Scripts/Controllers/IController_Level.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/UI/IGiftScreen.h"
#include "engine/core/Numbers.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"

namespace Vorn::Controllers {

Controller_Gift::Controller_Gift(Controller_Items& itemsController, UI::IGiftScreen& giftScreen,
                                 IController_Level& levelController,
                                 Configs::IProvider_Level_Configs& providerLevelConfigs)
    : _itemsController(itemsController), _giftScreen(giftScreen), _providerLevelConfigs(providerLevelConfigs) {
    _gameEnd = levelController.OnGameEnd().Subscribe([this](bool isWin) { IncreaseGameCountToGift(isWin); });
    InitGiftValues();
}

void Controller_Gift::InitGiftValues() {
    // The saved count is loaded once; a second call would otherwise replace the running count.
    if (_isValuesInit) return;
    auto& userData = Data::Manager_Save::Instance()->UserData();
    // A count under the old key is moved to the user data as a whole number, so 3.7 becomes 3. The
    // key is then deleted, or the next start would overwrite the newer count with it.
    if (Engine::Prefs::HasKey(LegacyGiftTimerKey)) {
        userData.CurrentCountGameToGift =
            Engine::Numbers::SaturatingTruncate<int>(Engine::Prefs::GetFloat(LegacyGiftTimerKey));
        Engine::Prefs::DeleteKey(LegacyGiftTimerKey);
    }
    _currentEndGameToGift = userData.CurrentCountGameToGift;
    _isValuesInit = true;
}

bool Controller_Gift::HasGiftsToGive() const { return _itemsController.GetAnyAvailableItemToGift() != nullptr; }

void Controller_Gift::IncreaseGameCountToGift(bool /*isWin*/) {
    // While no item is left to give, the count stands still.
    if (!HasGiftsToGive()) return;
    _currentEndGameToGift += 1;
    Data::Manager_Save::Instance()->UserData().CurrentCountGameToGift = _currentEndGameToGift;
}

float Controller_Gift::GetGiftProgress() const {
    // Once every chapter is cleared the saved chapter lies past the table: the last one is shown.
    const int played = _providerLevelConfigs.PlayedChapterIndex();
    if (played < 0) return 0.0f;
    const auto& chapter = _providerLevelConfigs.GetChallengeConfig_Chapter(played);
    // Guards the division below against an empty chapter. With 12 levels and a saved level index
    // of 3, the progress is 0.25.
    if (chapter.Levels.empty()) return 0.0f;
    return static_cast<float>(Data::Manager_Save_Load::getCurrentChallenge_Level()) /
           static_cast<float>(chapter.Levels.size());
}

void Controller_Gift::TryGetGift() {
    // When no item is available, the method leaves before the flag is cleared, so the cleared
    // chapter still counts at a later call.
    if (!HasGiftsToGive() || !_isClearChapter) return;
    _isClearChapter = false;
    auto gift = _itemsController.GetAnyAvailableItemToGift();
    if (!gift) return;
    _giftScreen.SetGift(gift);
    _currentEndGameToGift = 0;
    Data::Manager_Save::Instance()->UserData().CurrentCountGameToGift = 0;
}

}  // namespace Vorn::Controllers
