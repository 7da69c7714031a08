#pragma once

#include "engine/core/Vector2.h"

namespace Engine {

/// Every physics tunable, in world units (1 unit = 1 metre), seconds and kilograms.
struct PhysicsSettings2D {
    /// Smallest mass of a dynamic body; smaller masses (0 included) are raised to it.
    static constexpr float kMinimumMass = 0.0001f;
    /// World gravity until Physics2D::SetGravity changes it (units per second squared).
    static constexpr Vector2 kDefaultGravity{0.0f, -9.81f};
    /// Solver iterations per step (Box2D's recommended values).
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    /// Surface friction of every collider (there are no physics materials).
    static constexpr float kFriction = 0.4f;
    /// Moves of a transform smaller than this (units, degrees) are not pushed to its body.
    static constexpr float kSyncTolerance = 1e-5f;
    /// Farthest from the origin a body, a shape's point or a shape's size may reach. Poses and
    /// shapes beyond it, or not finite, are refused with a logged error before they reach the
    /// simulation (whose float arithmetic breaks down there).
    static constexpr float kMaxCoordinate = 1.0e7f;
};

}  // namespace Engine
