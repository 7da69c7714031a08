#pragma once

#include <limits>

#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;

/// The result of a ray query; false when nothing was hit.
struct RaycastHit2D {
    Handle<Collider2D> collider;
    Vector2 point{};
    Vector2 normal{};
    /// From the origin to the point, in units.
    float distance = 0.0f;
    /// distance / the query's length.
    float fraction = 0.0f;

    explicit operator bool() const;
    Rigidbody2D* rigidbody() const;
};

/// World-wide physics settings and queries of the current runtime.
class Physics2D {
public:
    /// Units per second squared; (0, -9.81) unless changed. Kept across runtimes.
    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);
    /// Whether queries report triggers (default true).
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    /// The first collider the ray from `origin` along `direction` meets within `distance`.
    /// Sees transforms moved since the last step. Colliders that contain the origin are not hit.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity());
};

}  // namespace Engine
