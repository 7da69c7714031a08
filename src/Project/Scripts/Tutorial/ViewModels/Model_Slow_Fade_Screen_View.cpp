/*
 * Darkens the screen and keeps one target pressable by laying a button of its own over the
 * target's place. Awake wires that catcher; Init starts the fade, finds the target and fits the
 * click area, the catcher and the ring to it. A press then runs through OnClickHandler to the
 * listeners and on to the target's button. The target itself is not changed by the placing: its
 * place, size, colour and label are copied.
 */
#include "Project/Scripts/Tutorial/ViewModels/Model_Slow_Fade_Screen_View.h"

#include <algorithm>

#include "Project/Scripts/Tutorial/ViewModels/Target_Tutorial_View.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace Vorn::Tutorial::ViewModels {

void Model_Slow_Fade_Screen_View::Awake() {
    // A copy's button comes without listeners; the catcher is wired here.
    if (auto* catcher = _button.Get())
        if (auto* button = catcher->GetComponent<Engine::Button>())
            button->OnClick().AddListener(
                Engine::Delegate<void()>::Bind(this, &Model_Slow_Fade_Screen_View::OnClickHandler));
}

void Model_Slow_Fade_Screen_View::OnDestroy() {
    // The tween drives the background's colour and must not run on after the view is gone.
    if (auto t = std::exchange(_fade, nullptr)) t->Kill();
}

bool Model_Slow_Fade_Screen_View::Init(float fadeDuration, const std::string& objectToClickName, bool isCircle) {
    _fadeDuration = fadeDuration;
    auto* area = _screenAreaToClick.Get();
    auto* circle = _screenAreaToClckCircle.Get();
    // One shape shows at a time, but the rectangle is placed and sized even when hidden, because
    // the ring and the catcher take their place from it.
    if (area) area->GetSceneObject().SetActive(!isCircle);
    if (circle) circle->GetSceneObject().SetActive(isCircle);
    if (auto* background = _background.Get()) {
        // Setting the start colour here makes a repeated Init fade from the beginning again.
        background->SetColor(_alphaColor);
        if (auto t = std::exchange(_fade, nullptr)) t->Kill();
        _fade = Engine::Tweens::ColorTo(*background, _colorToFade, fadeDuration);
    }

    // The fade is already running at this point, so false means that there is nothing to press,
    // not that nothing is shown.
    Engine::SceneObject* target = Target_Tutorial_View::Find(objectToClickName, "Model_Slow_Fade_Screen_View");
    if (!target) return false;
    _objectButton = target->GetComponent<Engine::Button>();
    auto* targetRect = target->GetComponent<Engine::RectTransform>();
    auto* areaRect = area ? area->GetRectTransform() : nullptr;
    if (!areaRect) return true;
    Target_Tutorial_View::PlaceOn(*areaRect, *target);
    if (targetRect) areaRect->SetSizeDelta({targetRect->GetRect().width, targetRect->GetRect().height});
    const Engine::Vector3 at = areaRect->GetTransform().Position();
    // Read back from the area, so a target without a RectTransform leaves the area's own size in
    // force for the catcher and the ring.
    const Engine::Vector2 size = areaRect->SizeDelta();
    if (auto* catcher = _button.Get()) {
        catcher->GetTransform().SetPosition(at);
        catcher->SetSizeDelta(size);
    }
    if (isCircle)
        if (auto* circleRect = circle ? circle->GetRectTransform() : nullptr) {
            circleRect->GetTransform().SetPosition(at);
            // The longer side keeps the ring round: a 200 by 80 button gets a 200 by 200 ring.
            const float side = std::max(size.x, size.y);
            circleRect->SetSizeDelta({side, side});
        }
    ShowTargetThrough(*target);
    return true;
}

void Model_Slow_Fade_Screen_View::ShowTargetThrough(const Engine::SceneObject& target) {
    if (auto* area = _screenAreaToClick.Get())
        if (auto* face = target.GetComponent<Engine::Image>()) area->SetColor(face->GetColor());
    auto* label = _targetLabel.Get();
    if (!label) return;
    // The first text that is drawn and not empty wins; with none, the label keeps what it had.
    for (const Engine::RichText* shown : target.GetComponentsInChildren<Engine::RichText>()) {
        if (!shown->IsDrawn() || shown->ShownText().empty()) continue;
        label->SetText(shown->ShownText());
        label->SetFontSize(shown->FontSize());
        label->SetColor(shown->GetColor());
        return;
    }
}

void Model_Slow_Fade_Screen_View::OnClickHandler() {
    // Listeners come first, so the step is marked completed before the target's own action runs. A
    // target without a button gets no second press.
    OnClick.Invoke();
    if (auto* button = _objectButton.Get()) button->OnClick().Invoke();
}

}  // namespace Vorn::Tutorial::ViewModels
