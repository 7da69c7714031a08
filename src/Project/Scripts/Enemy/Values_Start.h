#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/media/MeshRenderer.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Vorn::Enemy {

/// An obstacle piece with a start velocity and spin, and changes triggered as it comes down
/// towards the camera. Its relative height is its y minus the main camera's y, taken each frame.
class Values_Start : public Engine::Clonable<Values_Start> {
public:
    /// Start velocities are scaled by this and lifted by kVelocityLift first, so that a piece
    /// authored as still keeps pace with the climbing camera.
    static constexpr float kVelocityScale = 1.5f;
    static constexpr float kVelocityLift = 1.34f;
    /// Mass above which a piece takes the palette's static colour.
    static constexpr float kStaticColorMass = 100.0f;
    /// Gravity of a piece a contact has knocked off its hinge.
    static constexpr float kReleasedGravityScale = 0.2f;

    Values_Start() = default;

    // authored settings, in declaration order
    Engine::Vector3 velocity{};
    Engine::Vector2 additionalVelocity{};
    float angularVelocity = 0.0f;
    float additionalAngular = 0.0f;
    float gravityScale = 0.0f;
    float gravityHeight = 0.0f;
    float velocityHeight = 0.0f;
    float mass = 1.0f;
    /// 0 = never.
    float massHeight = 0.0f;
    bool locked = false;

    /// Gives the renderer its own copy of its material (so copies of one template colour apart)
    /// and sets the material's "_Color".
    static void SetMaterialColor(Engine::MeshRenderer& renderer, Engine::Color color);

    bool IsGravityChanged() const { return _isGravityChanged; }
    bool IsVelocityChanged() const { return _isVelocityChanged; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter2D(Engine::Collision2D& collision) override;

private:
    void ApplyPaletteColor();
    float RelativeHeight() const;

    Engine::Handle<Engine::HingeJoint2D> _hingeJoint;
    Engine::Handle<Engine::Rigidbody2D> _rigidbody;
    Engine::Handle<Engine::MeshRenderer> _meshRenderer;
    float _gravityScale = 0.0f;
    bool _isGravityChanged = false;
    bool _isVelocityChanged = false;

    VORN_SCENE_FIELDS(velocity, additionalVelocity, angularVelocity, additionalAngular, gravityScale, gravityHeight,
                      velocityHeight, mass, massHeight, locked)
};

}  // namespace Vorn::Enemy
