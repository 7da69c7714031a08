/*
 * Slides the menu's parts vertically out of view and back by tweening their anchored y. Awake
 * records the rest heights; hiding moves relative to where a part is now, while showing returns to
 * the recorded height, so Awake has to run before EnableMainMenu.
 */
#include "Project/Scripts/UI/Handler_Main_Menu_Animation.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Vorn::UI {

// The order fixes which slot of _startHeights belongs to which rect, for Awake and EnableMainMenu
// alike.
std::array<Engine::Handle<Engine::RectTransform>*, 7> Handler_Main_Menu_Animation::Rects() {
    return {&_settingsRect, &_buttonsRect, &_logoRect, &_bottomPanelRect, &_bestScore, &_bestScoreWithLeaderboard,
            &_fameButton};
}

void Handler_Main_Menu_Animation::Awake() {
    auto rects = Rects();
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (auto* r = rects[i]->Get()) _startHeights[i] = r->AnchoredPosition().y;
}

void Handler_Main_Menu_Animation::DisableMainMenu() {
    // Up: settings, best score (both), fame button, logo; down: the button row and the bottom panel.
    for (auto* h : {&_settingsRect, &_bestScore, &_bestScoreWithLeaderboard, &_fameButton, &_logoRect})
        if (auto* r = h->Get())
            Engine::Tweens::AnchorPosY(*r, r->AnchoredPosition().y + _verticalItemsHidePos,
                                       _disableMenuAnimationLenght);
    for (auto* h : {&_buttonsRect, &_bottomPanelRect})
        if (auto* r = h->Get())
            Engine::Tweens::AnchorPosY(*r, r->AnchoredPosition().y - _verticalItemsHidePos,
                                       _disableMenuAnimationLenght);
}

void Handler_Main_Menu_Animation::EnableMainMenu() {
    auto rects = Rects();
    // The tween may finish after this component is gone, so its callback holds a handle instead of
    // `this`.
    Engine::Handle<Handler_Main_Menu_Animation> self(this);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        auto* r = rects[i]->Get();
        if (!r) continue;
        auto tween = Engine::Tweens::AnchorPosY(*r, _startHeights[i], _animationLenght);
        // One part alone reports completion, so the event fires once per showing rather than seven
        // times.
        if (rects[i] == &_bottomPanelRect)
            tween->OnComplete([self] {
                if (auto* h = self.Get()) h->_onMenuEnabled.Invoke();
            });
    }
}

}  // namespace Vorn::UI
