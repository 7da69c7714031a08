#pragma once

#include <memory>

#include "Project/Scripts/Utils/Constants_Predefined.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/di/Inject.h"

namespace Engine {
class Collision2D;
class DiContainer;
}  // namespace Engine
namespace Vorn::UI {
class UIManager;
}
namespace Vorn::Items::Skins {
class Item_Protector_Skin;
class View_Protector;
}  // namespace Vorn::Items::Skins

namespace Vorn::Controllers {

class IController_Level;
class Controller_Camera;
class Controller_Skins;

/// The drag input: turns one finger's movement relative to the camera into a target for the
/// protector, pulls the protector toward it in every physics step, and owns the protector view of
/// the equipped protector skin. Its object keeps to the camera, so the protector's local position
/// is its place in the view.
class Controller_Touch : public Engine::Clonable<Controller_Touch>, public Engine::IInjectable {
public:
    /// Protector speed per unit of gap, per fixed step: with a 0.02 s step a step closes about
    /// half (0.48) of the remaining gap.
    static constexpr float kPullStrength = Utils::Constants_Predefined::ProtectorSpeed;
    /// Seconds of the protector's fade in and out.
    static constexpr float kFadeSeconds = 0.2f;
    /// Depths of the protector when it is made and when it is reset.
    static constexpr float kViewDepth = 10.0f;
    static constexpr float kResetDepth = 20.0f;

    Controller_Touch() = default;

    void Construct(IController_Level& levelController, Controller_Camera& cameraController, UI::UIManager& uiManager,
                   Controller_Skins& skinsController);
    void InjectDependencies(Engine::DiContainer& container) override;

    // the touch area (bound in the scene); OnDown also starts the run from the level-ready popup
    void OnDown();
    void OnDrag();
    void OnUp();

    void SetProtectorActive(bool isActive);
    /// The protector back to (0, camera height, 20).
    void ResetPosition();

    /// Input is blocked during the revive countdown.
    bool IsReviveUe() const { return isReviveUe; }
    void SetIsReviveUe(bool value) { isReviveUe = value; }

    Items::Skins::View_Protector* ProtectorView() const;
    Engine::Vector3 Target() const { return original_pos; }

protected:
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    bool IsInputIgnored() const;
    void CreateProtectorView(const std::shared_ptr<Items::Skins::Item_Protector_Skin>& skin);
    /// The touch object to the camera's place, the protector left where it is.
    void FollowCamera();
    Engine::Vector3 FingerRelativeToCamera() const;
    Engine::Vector3 ProtectorLocalPosition() const;
    void OnProtectorContact(Engine::Collision2D& collision);

    Engine::Vector3 original_pos{0.0f, 0.0f, 10.0f};
    Engine::Vector3 firsTouch_Pos{};
    Engine::Vector3 m_offset{};
    Engine::Vector3 dist{};
    Engine::Vector3 lastTouch_Pos{};
    bool isReviveUe = false;
    Engine::Handle<Items::Skins::View_Protector> _protectorView;

    IController_Level* _levelController = nullptr;
    Controller_Camera* _cameraController = nullptr;
    UI::UIManager* _uiManager = nullptr;
    Controller_Skins* _skinsController = nullptr;
    Engine::Subscription _skinChanged;

    VORN_SCENE_FIELDS()
};

}  // namespace Vorn::Controllers
