#pragma once

#include "Project/Scripts/Stages/BaseStage.h"
#include "engine/text/TextMesh.h"

namespace Vorn::Stages {

/// The stage form every level plays: a background sprite two units tall whose vertical scale s
/// makes the stage 2 x s tall, centred on the stage's position.
class OldStage : public Engine::Clonable<OldStage, BaseStage> {
public:
    OldStage() = default;

    Engine::Handle<Engine::SpriteRenderer> bg;
    Engine::Handle<Engine::TextMesh> txt_level;

    /// The number is not shown on this form.
    void SetStageDependency(const std::string& stageText) override;
    /// Own y + background scale - camera size: the camera height at which the top of its view
    /// reaches the top of the stage.
    float GetWaitUntilHeight() const override;
    float GetBackHeight() const override;
    void SetBorderActive(bool isActive) override;

protected:
    void OnEnable() override;

    VORN_SCENE_FIELDS(bg, txt_level)
};

}  // namespace Vorn::Stages
