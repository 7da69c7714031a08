#pragma once

#include "Project/Scripts/Stages/BaseStage.h"
#include "Project/Scripts/StagesColors/Palette_Stage_Color.h"
#include "engine/text/TextMesh.h"

namespace Vorn::Stages {

/// The newer stage form: it shows its number and measures itself by `Background` alone (its own
/// position is not added), so the level runner can play it only as the first stage of a run.
class Stage : public Engine::Clonable<Stage, BaseStage> {
public:
    Stage() = default;

    Engine::Handle<Engine::TextMesh> _textMesh;
    Engine::Handle<Engine::SceneObject> _clouds;
    /// Authoring reference; nothing reads it.
    StagesColors::Palette_Stage_Color ColorPalette;

    Engine::Transform* Clouds() const { return _clouds ? &_clouds->GetTransform() : nullptr; }

    void SetStageDependency(const std::string& stageText) override;
    float GetWaitUntilHeight() const override;
    float GetBackHeight() const override;
    void SetBorderActive(bool isActive) override;

protected:
    void Awake() override;

    VORN_SCENE_FIELDS(_textMesh, _clouds, ColorPalette)
};

}  // namespace Vorn::Stages
