/*
 * Shows the rating prompt, paints its stars and passes its two buttons on as events; these carry
 * no star count, so a listener has to ask CurrentStarsCount.
 */
#include "Project/Scripts/UI/Panel_Rate_Us.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace Vorn::UI {

void Panel_Rate_Us::Show() { GetSceneObject().SetActive(true); }
void Panel_Rate_Us::Hide() { GetSceneObject().SetActive(false); }

void Panel_Rate_Us::OnStarClicked(int starIndex) {
    // Index 2, the third star, gives a count of 3.
    _currentStarsCount = starIndex + 1;
    for (int i = 0; i < static_cast<int>(_stars.size()); ++i)
        if (auto* star = _stars[static_cast<std::size_t>(i)].Get())
            star->SetSprite(i <= starIndex ? redIcon : _grayIcon);
}

void Panel_Rate_Us::OnRateClickedHandler() {
    OnRateClicked.Invoke();
    Hide();
}

void Panel_Rate_Us::OnCloseClickHandler() {
    OnCloseClicked.Invoke();
    Hide();
}

}  // namespace Vorn::UI
