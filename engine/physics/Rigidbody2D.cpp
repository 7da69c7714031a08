/*
 * Keeps a body's settings and motion, and passes them to a Box2D body while one exists. Setters
 * store a value and forward it; the motion getters read the live body when there is one, else the
 * stored value or the transform. The shared physics world is acquired in Awake and told of enable,
 * disable and destruction.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsSettings2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace Engine {

namespace {
constexpr float kDegrees = 57.29578f;

// Values the simulation cannot hold are refused where they come in, with the object named.
bool Accepts(const Rigidbody2D& body, const char* what, std::initializer_list<float> values) {
    // Callers run this before they write anything, so a velocity of (1, NaN) is refused whole.
    for (float v : values)
        if (!std::isfinite(v)) {
            Log::Error(std::string("physics: the body of '") + body.GetSceneObject().Name() + "' refused the " + what +
                       " " + std::to_string(v));
            return false;
        }
    return true;
}

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}
}  // namespace

// Velocities come through the getters, so a clone of a moving body starts with its live motion.
// The world, body and registry index keep their defaults, because two components must not own one
// body.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Clonable<Rigidbody2D>(other),
      _bodyType(other._bodyType),
      _interpolation(other._interpolation),
      _detection(other._detection),
      _mass(other._mass),
      _gravityScale(other._gravityScale),
      _freezeRotation(other._freezeRotation),
      _velocity(other.Velocity()),
      _angularVelocity(other.AngularVelocity()) {}

Rigidbody2D::~Rigidbody2D() {
    // OnDestroy resets _world, so this runs only if the world is still held.
    if (_world) _world->DestroyBody(*this);
}

void Rigidbody2D::Awake() { _world = PhysicsWorld2D::Acquire(); }
void Rigidbody2D::OnEnable() {
    if (_world) _world->Add(*this);
}
void Rigidbody2D::OnDisable() {
    if (!_world) return;
    if (_body) {
        // Kept for the next enable: the body leaves the simulation with its motion.
        _velocity = Velocity();
        _angularVelocity = AngularVelocity();
    }
    _world->Remove(*this);
}
void Rigidbody2D::OnDestroy() {
    if (_world) _world->DestroyBody(*this);
    _world.reset();
}

// The order matters: Box2D ignores velocities given to a static body, so the type goes first. A
// change of type or of fixed rotation recomputes the mass from the fixtures, so ApplyMass comes
// last.
void Rigidbody2D::ApplySettings() {
    if (!_body) return;
    _body->SetType(ToB2(_bodyType));
    _body->SetGravityScale(_gravityScale);
    _body->SetBullet(_detection == CollisionDetectionMode2D::Continuous);
    _body->SetFixedRotation(_freezeRotation);
    _body->SetLinearVelocity({_velocity.x, _velocity.y});
    _body->SetAngularVelocity(_angularVelocity / kDegrees);
    ApplyMass();
}

void Rigidbody2D::ApplyMass() {
    if (!_body || _body->GetType() != b2_dynamicBody) return;
    // Box2D spreads a mass from the fixtures' densities; keep that shape, rescaled to _mass.
    _body->ResetMassData();
    b2MassData data;
    _body->GetMassData(&data);
    const float centreTerm = b2Dot(data.center, data.center);
    if (data.mass > 0.0f) {
        // GetMassData gives the inertia about the body's origin, so the share of the offset centre
        // comes off, the rest scales with the mass and the new share is added. With mass 4, centre
        // (1, 0), I 6 and _mass 2: 6 - 4 = 2, then 2 * 2/4 + 2 = 3.
        const float inertiaAboutCentre = data.I - data.mass * centreTerm;
        data.I = inertiaAboutCentre * (_mass / data.mass) + _mass * centreTerm;
    } else {
        data.center = {0.0f, 0.0f};
        data.I = 0.0f;  // no area: the body does not turn by contacts
    }
    data.mass = _mass;
    // Box2D asserts a positive inertia about the centre, computed as below; shapes far off the
    // body's origin can round it to zero or less, and such a body does not turn by contacts.
    if (!std::isfinite(data.I) || !(data.I - data.mass * b2Dot(data.center, data.center) > 0.0f)) data.I = 0.0f;
    _body->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    _bodyType = type;
    if (_body) {
        _body->SetType(ToB2(type));
        // A change of type makes Box2D derive the mass from the fixtures again; this puts _mass
        // back on a dynamic body.
        ApplyMass();
    }
}

Vector2 Rigidbody2D::Velocity() const {
    // The simulation does not update _velocity, so the live body wins.
    if (!_body) return _velocity;
    const b2Vec2 v = _body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (!Accepts(*this, "velocity", {velocity.x, velocity.y})) return;
    _velocity = velocity;
    if (_body) _body->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::AngularVelocity() const { return _body ? _body->GetAngularVelocity() * kDegrees : _angularVelocity; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!Accepts(*this, "angular velocity", {degreesPerSecond})) return;
    _angularVelocity = degreesPerSecond;
    if (_body) _body->SetAngularVelocity(degreesPerSecond / kDegrees);
}

Vector2 Rigidbody2D::Position() const {
    if (_body) return {_body->GetPosition().x, _body->GetPosition().y};
    const Vector3 p = GetTransform().Position();
    return {p.x, p.y};
}

float Rigidbody2D::Rotation() const { return _body ? _body->GetAngle() * kDegrees : GetTransform().WorldRotationZ(); }

void Rigidbody2D::AddForce(Vector2 force, bool isImpulse) {
    if (!Accepts(*this, isImpulse ? "impulse" : "force", {force.x, force.y})) return;
    // An impulse of 10 on a mass of 2 adds 5 units per second to the stored velocity.
    if (!_body) {
        // Before the body exists an impulse is a change of velocity; a force has no time to act.
        if (isImpulse) _velocity += force / _mass;
        return;
    }
    if (isImpulse) _body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else _body->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::SetMass(float mass) {
    if (!Accepts(*this, "mass", {mass})) return;
    // The finite check has to come first: std::max(NaN, minimum) would return the NaN.
    _mass = std::max(mass, PhysicsSettings2D::kMinimumMass);
    ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!Accepts(*this, "gravity scale", {scale})) return;
    _gravityScale = scale;
    if (_body) {
        _body->SetGravityScale(scale);
        // Box2D does not integrate a sleeping body, so without this the new scale would have no
        // effect until something else woke it.
        _body->SetAwake(true);
    }
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    _detection = mode;
    if (_body) _body->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    if (_body) _body->SetFixedRotation(freeze);
}

bool Rigidbody2D::IsAwake() const { return _body && _body->IsAwake(); }

}  // namespace Engine
