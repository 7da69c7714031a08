#pragma once

#include "Project/Scripts/Controllers/Controller_Items.h"
#include "engine/core/Event.h"
#include "engine/di/Inject.h"

namespace Vorn::UI {
class IGiftScreen;
}
namespace Vorn::Configs {
class IProvider_Level_Configs;
}

namespace Vorn::Controllers {

class IController_Level;

/// The gift of a cleared Challenge chapter: one unowned gift item chosen at random, handed to the
/// gift screen; also the gift bar's progress and the count of games since the last gift.
class Controller_Gift {
public:
    static constexpr const char* LegacyGiftTimerKey = "gift_timer";
    using Dependencies = Engine::Dependencies<Controller_Items&, UI::IGiftScreen&, IController_Level&,
                                              Configs::IProvider_Level_Configs&>;

    Controller_Gift(Controller_Items& itemsController, UI::IGiftScreen& giftScreen, IController_Level& levelController,
                    Configs::IProvider_Level_Configs& providerLevelConfigs);

    /// Once per launch: takes over the legacy games counter, then loads the counter.
    void InitGiftValues();
    /// Some gift item is not owned yet.
    bool HasGiftsToGive() const;
    void IncreaseGameCountToGift(bool isWin);
    void SetClearChapter(bool isClear) { _isClearChapter = isClear; }
    bool IsClearChapter() const { return _isClearChapter; }
    /// The share of the current chapter already won: level index / the chapter's level count.
    float GetGiftProgress() const;
    /// Hands a gift to the gift screen when a chapter was cleared and an unowned gift item is left.
    void TryGetGift();
    int CurrentEndGameToGift() const { return _currentEndGameToGift; }

private:
    Controller_Items& _itemsController;
    UI::IGiftScreen& _giftScreen;
    Configs::IProvider_Level_Configs& _providerLevelConfigs;
    int _currentEndGameToGift = 0;
    bool _isValuesInit = false;
    bool _isClearChapter = false;
    Engine::Subscription _gameEnd;
};

}  // namespace Vorn::Controllers
