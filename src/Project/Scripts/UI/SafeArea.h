#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace Engine {
class RectTransform;
}

namespace Vorn::UI {

/// Fits its rectangle's anchors to the screen's safe area, once when created and whenever both
/// screen sides and the safe area have changed.
class SafeArea : public Engine::Clonable<SafeArea> {
public:
    SafeArea() = default;

    Engine::Vector2 AnchorMin() const;
    Engine::Vector2 AnchorMax() const;
    Engine::Event<>& OnAreaChanged() { return _onAreaChanged; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Refresh();
    void ApplySafeArea(Engine::Rect area, int width, int height);

    Engine::Handle<Engine::RectTransform> _rectTransform;
    Engine::Rect _lastSafeArea{};
    int _lastScreenWidth = 0;
    int _lastScreenHeight = 0;
    Engine::Event<> _onAreaChanged;

    VORN_SCENE_FIELDS()
};

}  // namespace Vorn::UI
