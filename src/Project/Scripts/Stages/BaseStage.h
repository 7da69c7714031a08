#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/media/SpriteRenderer.h"

namespace Vorn::Stages {

/// A stage template's component: its id in the stage catalogue and the heights the level runner
/// stacks and waits by. Two forms exist: OldStage (every stage a level plays) and Stage.
class BaseStage : public Engine::Clonable<BaseStage> {
public:
    const std::string& Id() const { return _id; }
    /// Kept for the authoring tools; the id is fixed when the template is built.
    void SetId(const std::string& /*id*/) {}

    // what the level runner uses
    /// Shows the stage number (or nothing, as the form decides).
    virtual void SetStageDependency(const std::string& stageText) = 0;
    /// Camera height at which the stage counts as passed.
    virtual float GetWaitUntilHeight() const = 0;
    /// Height of the stage: twice the background's vertical scale.
    virtual float GetBackHeight() const = 0;
    /// Shows or hides the border drawn at the stage's top.
    virtual void SetBorderActive(bool isActive) = 0;

    // authored references (set by the stage file loader)
    Engine::Handle<Engine::SpriteRenderer> Background;
    Engine::Handle<Engine::SceneObject> TopBorder;
    void SetIdForTemplate(std::string id) { _id = std::move(id); }

protected:
    BaseStage() = default;
    /// Half the main camera's view height; 0 when the scene has no main camera.
    static float MainCameraOrthographicSize();

private:
    std::string _id;

    VORN_SCENE_FIELDS(Background, TopBorder, _id)
};

}  // namespace Vorn::Stages
