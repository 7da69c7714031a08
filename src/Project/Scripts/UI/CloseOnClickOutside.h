#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class RectTransform;
}

namespace Vorn::UI {

/// Deactivates its object when the pointer goes down outside its rectangle.
class CloseOnClickOutside : public Engine::Clonable<CloseOnClickOutside> {
public:
    CloseOnClickOutside() = default;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Handle<Engine::RectTransform> _rectTransform;

    VORN_SCENE_FIELDS()
};

}  // namespace Vorn::UI
