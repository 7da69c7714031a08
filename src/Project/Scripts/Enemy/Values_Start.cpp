/*
 * Launches a physics piece when it is enabled, then changes its mass, gravity and velocity as it
 * comes down towards the main camera's height. OnEnable caches the component handles that Update
 * and the contact handler rely on, and colours the piece. Update compares one relative height with
 * the authored thresholds. A contact frees the piece from its hinge, unless `locked` still holds,
 * which Update clears at massHeight.
 */
#include "Project/Scripts/Enemy/Values_Start.h"

#include "Project/Scripts/Controllers/IController_Level.h"
#include "Project/Scripts/Enemy/TurnAround.h"
#include "Project/Scripts/StagesColors/Controller_Stages_Colors.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Camera.h"

namespace Vorn::Enemy {

void Values_Start::OnEnable() {
    _gravityScale = gravityScale;
    _isGravityChanged = false;
    _isVelocityChanged = false;
    _hingeJoint = GetComponent<Engine::HingeJoint2D>();
    _rigidbody = GetComponent<Engine::Rigidbody2D>();
    if (auto* body = _rigidbody.Get()) {
        body->SetCollisionDetectionMode(Engine::CollisionDetectionMode2D::Discrete);
        // The lift is added before the scaling: an authored (0, 0) starts at (0, 2.01), and (2, 1)
        // starts at (3, 3.51).
        body->SetVelocity({velocity.x * kVelocityScale, (velocity.y + kVelocityLift) * kVelocityScale});
        body->SetAngularVelocity(angularVelocity);
        body->SetInterpolation(Engine::RigidbodyInterpolation2D::Interpolate);
    }
    _meshRenderer = GetComponent<Engine::MeshRenderer>();
    // Comes after both handles are set, because the colour depends on the body's mass at this
    // moment, not on the `mass` field that Update applies later.
    ApplyPaletteColor();
}

float Values_Start::RelativeHeight() const {
    const Engine::Camera* camera = Engine::Camera::Main();
    const float cameraY = camera ? camera->GetTransform().Position().y : 0.0f;
    return GetTransform().Position().y - cameraY;
}

void Values_Start::Update() {
    const float h = RelativeHeight();
    Engine::Rigidbody2D* body = _rigidbody.Get();
    // No flag guards this step, so the mass is set again on each frame spent at or below
    // massHeight.
    if (massHeight != 0.0f && h <= massHeight) {
        if (body) body->SetMass(mass);
        locked = false;
    }
    // Happens once per enabling, so the lower gravity a later contact sets is not overwritten by
    // the next frame.
    if (h <= gravityHeight && !_isGravityChanged) {
        _isGravityChanged = true;
        if (body) body->SetGravityScale(_gravityScale);
    }
    if (h <= velocityHeight && !_isVelocityChanged) {
        _isVelocityChanged = true;
        if (body) {
            body->SetVelocity(body->Velocity() + additionalVelocity);
            body->SetAngularVelocity(body->AngularVelocity() + additionalAngular);
        }
        // The flag is cleared by the next OnEnable but these stay zero, so enabling the piece
        // again does not add the boost twice.
        additionalVelocity = {};
        additionalAngular = 0.0f;
    }
    if (h <= 0.0f) Controllers::IController_Level::IsCollider = true;
}

void Values_Start::OnCollisionEnter2D(Engine::Collision2D& /*collision*/) {
    if (locked) return;
    Engine::Rigidbody2D* body = _rigidbody.Get();
    if (auto* hinge = _hingeJoint.Get()) {
        if (body) body->SetMass(1.0f);
        hinge->SetConnectedBody(nullptr);
        hinge->SetEnabled(false);
    }
    if (body) body->SetGravityScale(kReleasedGravityScale);
    if (auto* turn = GetComponent<TurnAround>()) turn->SetEnabled(false);
}

void Values_Start::ApplyPaletteColor() {
    StagesColors::Palette_Stage_Color palette;
    auto* colors = StagesColors::Controller_Stages_Colors::Instance;
    if (!colors || !_meshRenderer || !colors->TryGetCurrentColorPalette(palette, false)) return;
    // A piece without a body counts as mass 0 and gets the dynamic colour, as does one of exactly
    // 100.
    const float bodyMass = _rigidbody ? _rigidbody->Mass() : 0.0f;
    SetMaterialColor(*_meshRenderer,
                     bodyMass > kStaticColorMass ? palette.StaticObstacleColor : palette.DynamicObstacleColor);
}

void Values_Start::SetMaterialColor(Engine::MeshRenderer& renderer, Engine::Color color) {
    const Engine::MaterialPtr& shared = renderer.SharedMaterial();
    auto own =
        shared ? std::make_shared<Engine::Material>(*shared) : std::make_shared<Engine::Material>("Sprites/Default");
    own->SetColor("_Color", color);
    renderer.SetSharedMaterial(std::move(own));
}

}  // namespace Vorn::Enemy
