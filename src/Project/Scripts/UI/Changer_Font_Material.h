#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace Engine {
class LocalizedText;
class RichText;
}  // namespace Engine

namespace Vorn::UI {

/// Gives a localised label a shadow underlay that survives font changes: after every translation
/// it makes the label its own copy of the font material with the underlay switched on. A label
/// whose font is not loaded yet is retried each frame.
class Changer_Font_Material : public Engine::Clonable<Changer_Font_Material> {
public:
    Changer_Font_Material() = default;

    /// Re-applies at once.
    void RefreshMaterial();
    bool NeedsUpdate() const { return _needUpdateMaterial; }

    float _underlayOffsetY = -1.0f;
    float _underlayOffsetX = 0.0f;
    float _underlayDilate = 0.6f;
    Engine::Color _underlayColor{0.0f, 0.0f, 0.0f, 0.4f};
    float _faceDilate = 0.03f;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine Reapply();
    void Apply();

    Engine::Handle<Engine::RichText> _textMeshProUGUI;
    Engine::Handle<Engine::LocalizedText> _localize;
    Engine::Subscription _localized;
    bool _needUpdateMaterial = false;

    VORN_SCENE_FIELDS(_underlayOffsetY, _underlayOffsetX, _underlayDilate, _underlayColor, _faceDilate)
};

}  // namespace Vorn::UI
