#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"

class b2Joint;

namespace Engine {

class PhysicsWorld2D;
class Rigidbody2D;

/// Base of the joints. A joint ties the Rigidbody2D of its own object to `ConnectedBody`, or to
/// a fixed point of the world when there is none. It holds while the component is enabled; it is
/// (re)built before the next step after any change, once both bodies exist.
class Joint2D : public Clonable<Joint2D> {
public:
    ~Joint2D() override;

    Rigidbody2D* ConnectedBody() const;
    /// Null ties the joint to the world.
    void SetConnectedBody(Rigidbody2D* body);
    /// Local point of this object's body.
    Vector2 Anchor() const { return _anchor; }
    void SetAnchor(Vector2 anchor);
    /// Local point of the connected body (world point without one).
    Vector2 ConnectedAnchor() const { return _connectedAnchor; }
    void SetConnectedAnchor(Vector2 anchor);
    /// When true (the default), the connected anchor is taken from where the anchor lies when the
    /// joint is built, so the joint starts without tension.
    bool AutoConfigureConnectedAnchor() const { return _autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool value);

    /// Whether the joint is part of the simulation now.
    bool IsBuilt() const { return _joint != nullptr; }

protected:
    Joint2D() = default;

    struct BuildContext;
    /// Creates the physics joint between the two bodies.
    virtual b2Joint* Build(const BuildContext& context) = 0;
    void Changed();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld2D;

    Handle<Rigidbody2D> _connectedBody;
    Vector2 _anchor{};
    Vector2 _connectedAnchor{};
    bool _autoConfigureConnectedAnchor = true;

    std::shared_ptr<PhysicsWorld2D> _world;
    b2Joint* _joint = nullptr;
    bool _isDirty = true;
    int _registryIndex = -1;

    VORN_SCENE_FIELDS(_connectedBody, _anchor, _connectedAnchor, _autoConfigureConnectedAnchor)
};

}  // namespace Engine
