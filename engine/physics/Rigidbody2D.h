#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

class b2Body;

namespace Engine {

class PhysicsWorld2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class RigidbodyInterpolation2D { None, Interpolate };
enum class CollisionDetectionMode2D { Discrete, Continuous };

/// Puts its scene object under the 2D simulation. The body starts from the object's transform,
/// follows moves of the transform made between steps and writes its pose back after each step.
/// Colliders on the object and its children without a body of their own belong to it.
/// Values set before the body exists (first step after Awake) are kept and applied then.
class Rigidbody2D : public Clonable<Rigidbody2D> {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    // kind
    RigidbodyType2D BodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }

    // motion
    /// Units per second.
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// World position of the body (the transform's x, y after a step).
    Vector2 Position() const;
    /// Degrees.
    float Rotation() const;
    /// Applies at the centre of mass; `force` in newtons, or an impulse in newton-seconds.
    void AddForce(Vector2 force, bool isImpulse = false);

    // mass and gravity
    /// Kilograms; raised to PhysicsSettings2D::kMinimumMass. Like every setter of the body, it
    /// refuses a value that is not finite with a logged error and keeps the one it had.
    float Mass() const { return _mass; }
    void SetMass(float mass);
    /// Multiplies world gravity for this body (0: floats).
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);

    // simulation options
    RigidbodyInterpolation2D Interpolation() const { return _interpolation; }
    /// Interpolated bodies show a pose blended between the last two steps once per frame.
    void SetInterpolation(RigidbodyInterpolation2D mode) { _interpolation = mode; }
    CollisionDetectionMode2D CollisionDetectionMode() const { return _detection; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);
    bool IsAwake() const;

    /// The physics world's body; null until the first step after Awake. Physics area only.
    b2Body* Body() const { return _body; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld2D;

    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    RigidbodyInterpolation2D _interpolation = RigidbodyInterpolation2D::None;
    CollisionDetectionMode2D _detection = CollisionDetectionMode2D::Discrete;
    float _mass = 1.0f;
    float _gravityScale = 1.0f;
    bool _freezeRotation = false;
    Vector2 _velocity{};
    float _angularVelocity = 0.0f;  // degrees per second

    /// Mass and inertia from _mass and the attached fixtures' shapes.
    void ApplyMass();
    void ApplySettings();

    std::shared_ptr<PhysicsWorld2D> _world;
    b2Body* _body = nullptr;
    int _registryIndex = -1;
    // the pose last written to (or read from) the transform, and the one before, for interpolation
    Vector2 _syncedPosition{};
    float _syncedAngle = 0.0f;
    Vector2 _previousPosition{};
    float _previousAngle = 0.0f;
};

}  // namespace Engine
