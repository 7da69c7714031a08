#include "Project/Scripts/UI/CloseOnClickOutside.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace Vorn::UI {

void CloseOnClickOutside::Awake() { _rectTransform = GetComponent<Engine::RectTransform>(); }

void CloseOnClickOutside::Update() {
    auto* rect = _rectTransform.Get();
    // One primary pointer stands for both the mouse and the first touch.
    if (!rect || !Engine::Input::WasPressedThisFrame()) return;
    if (!rect->ContainsWorldPoint(Engine::Input::PointerPosition())) GetSceneObject().SetActive(false);
}

}  // namespace Vorn::UI
