#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

class b2Body;
class b2Fixture;

namespace Engine {

class PhysicsWorld2D;
class Rigidbody2D;

/// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on its object or
/// above it; without one it is a static collider that follows its transform. Disabling the
/// component (or deactivating its object) takes it out of the simulation until re-enabled.
/// Shapes are in the object's local space: scaled, rotated and moved with its transform.
class Collider2D : public Clonable<Collider2D> {
public:
    ~Collider2D() override;

    /// A trigger reports OnTriggerEnter2D and pushes nothing.
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    /// Local offset of the shape.
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset);

    /// The body this collider is part of, or null for a static collider without one.
    Rigidbody2D* AttachedRigidbody() const;
    /// Whether a world point (x, y) lies inside the shape; false before the collider is simulated.
    bool OverlapPoint(Vector2 point) const;

protected:
    Collider2D() = default;

    /// Fills the shape's outline in local space; called when the fixtures are (re)built.
    struct ShapeSink;
    virtual void BuildShapes(ShapeSink& sink) const = 0;
    /// Marks the shapes for rebuilding before the next step (after a size change).
    void ShapeChanged();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld2D;

    bool _isTrigger = false;
    Vector2 _offset{};

    std::shared_ptr<PhysicsWorld2D> _world;
    std::vector<b2Fixture*> _fixtures;
    b2Body* _ownBody = nullptr;       // the static body of a collider without a Rigidbody2D
    b2Body* _attachedBody = nullptr;  // the body the fixtures are on
    bool _isDirty = true;
    int _registryIndex = -1;
    Vector2 _builtScale{};  // the transform's scale the shapes were built for
    Vector2 _ownSyncedPosition{};
    float _ownSyncedAngle = 0.0f;

    VORN_SCENE_FIELDS(_isTrigger, _offset)
};

/// What BuildShapes produces, in the collider's local space before scaling and offset.
struct Collider2D::ShapeSink {
    struct Shape {
        enum class Kind { Circle, Polygon, Edge } kind;
        std::vector<Vector2> points;  // circle: centre; polygon: outline in order; edge: a chain
        float radius = 0.0f;
    };
    std::vector<Shape> shapes;
    void Circle(Vector2 centre, float radius) { shapes.push_back({Shape::Kind::Circle, {centre}, radius}); }
    void Polygon(std::vector<Vector2> outline) { shapes.push_back({Shape::Kind::Polygon, std::move(outline), 0.0f}); }
    void Edge(std::vector<Vector2> chain) { shapes.push_back({Shape::Kind::Edge, std::move(chain), 0.0f}); }
};

}  // namespace Engine
