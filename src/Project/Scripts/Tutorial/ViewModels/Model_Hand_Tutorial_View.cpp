/*
 * Places a hand view on its target and loops its animation. Init finds and places through
 * Target_Tutorial_View, then builds one endless sequence of tweens. The view owns that sequence,
 * and both a further Init and OnDestroy kill it.
 */
#include "Project/Scripts/Tutorial/ViewModels/Model_Hand_Tutorial_View.h"

#include "Project/Scripts/Tutorial/ViewModels/Target_Tutorial_View.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace Vorn::Tutorial::ViewModels {

Engine::RectTransform* Model_Hand_Tutorial_View::RectTransform() {
    if (!_rectTransform) _rectTransform = GetComponent<Engine::RectTransform>();
    return _rectTransform.Get();
}

bool Model_Hand_Tutorial_View::Init(const std::string& objectToClickName, Engine::Vector3 offset) {
    Engine::SceneObject* target = Target_Tutorial_View::Find(objectToClickName, "Model_Hand_Tutorial_View");
    Engine::RectTransform* own = RectTransform();
    if (!target || !own) return false;
    Target_Tutorial_View::PlaceOn(*own, *target);
    Engine::Transform& t = own->GetTransform();
    t.SetLocalPosition(t.LocalPosition() + offset);
    // Read after the offset is applied, so the nudge is measured from the final place: with the
    // view at (200, 300), the move ends at (210, 280).
    const Engine::Vector3 base = t.Position();

    if (auto s = std::exchange(_sequence, nullptr)) s->Kill();
    _sequence = Engine::Tweens::NewSequence();
    if (auto* hand = _hand.Get()) {
        // Two yoyo loops of 1.5 s go there and back, so one pass of the sequence lasts 3 s. The
        // tweens are all inserted at 0, which keeps pulse and nudge in step.
        _sequence->Insert(0.0f, Engine::Tweens::Scale(hand->GetTransform(), ScaleValue, AnimationDuration)
                                    ->SetLoops(2, Engine::LoopType::Yoyo));
        _sequence->Insert(0.0f, Engine::Tweens::Move(hand->GetTransform(), base + kNudge, AnimationDuration)
                                    ->SetLoops(2, Engine::LoopType::Yoyo));
    }
    if (auto* circle = _circle.Get())
        _sequence->Insert(0.0f, Engine::Tweens::Scale(circle->GetTransform(), ScaleValue, AnimationDuration)
                                    ->SetLoops(2, Engine::LoopType::Yoyo));
    _sequence->SetLoops(-1);
    return true;
}

void Model_Hand_Tutorial_View::OnDestroy() {
    if (auto s = std::exchange(_sequence, nullptr)) s->Kill();
}

}  // namespace Vorn::Tutorial::ViewModels
