/*
 * Float arithmetic on three components, each operation returning a new value except the compound
 * assignments, which store the plain operator's result. Lengths and distances go through
 * Magnitude, and interpolation is built from the component-wise operators. Values convert
 * implicitly to and from Vector2.
 */
#pragma once

#include <cmath>

#include "engine/core/Vector2.h"

namespace Engine {

/// A 3D vector; the 2D engine uses z for depth order and for rotation about the view axis.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit like the 2D use expects
    // Drops z, so a trip through Vector2 and back returns with z at 0: (1, 2, 5) becomes (1, 2,
    // 0).
    constexpr operator Vector2() const { return {x, y}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector3&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 Normalized() const {
        float m = Magnitude();
        // The threshold avoids dividing by zero or a tiny length. (0, 3, 4) has length 5 and gives
        // (0, 0.6, 0.8).
        return m > 1e-5f ? *this / m : Vector3{};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    /// t is clamped to [0, 1].
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        // Out-of-range t lands on an endpoint: from (0, 0, 0) to (10, 0, 4), 0.25 gives (2.5, 0,
        // 1) and 1.5 gives (10, 0, 4).
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return a + (b - a) * t;
    }
    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace Engine
