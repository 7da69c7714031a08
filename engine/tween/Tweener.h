#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

namespace Engine {

/// How a value type is interpolated: `Lerp` without clamping (the Back and Elastic eases
/// overshoot), and `Distance` for speed-based tweens. Specialised for the engine's vector and
/// colour types beside them.
template <class T>
struct TweenValue {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static float Distance(const T& a, const T& b) { return std::fabs(static_cast<float>(b - a)); }
};

template <>
struct TweenValue<int> {
    /// Rounds to the nearest whole number, halves away from zero.
    static int Lerp(int a, int b, float t) {
        return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
    }
    static float Distance(int a, int b) { return std::fabs(static_cast<float>(b - a)); }
};

template <>
struct TweenValue<Vector2> {
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static float Distance(Vector2 a, Vector2 b) { return (b - a).Magnitude(); }
};

template <>
struct TweenValue<Vector3> {
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static float Distance(Vector3 a, Vector3 b) { return (b - a).Magnitude(); }
};

template <>
struct TweenValue<Color> {
    static Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static float Distance(Color a, Color b) {
        Color d{b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a};
        return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
    }
};

/// A tween of one value read through a getter and written through a setter. The start value is
/// read when the tween starts (after its delay), so a tween placed later in a sequence starts from
/// whatever the earlier ones left.
template <class T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    /// Maps the eased progress to the value, for tweens that are not a plain lerp (punches).
    using Shape = std::function<T(const T& start, const T& end, float easedProgress)>;

    /// Use Tweens::To or a shortcut; they register the tween with the manager.
    Tweener(Getter getter, Setter setter, T endValue, float duration)
        : _getter(std::move(getter)),
          _setter(std::move(setter)),
          _end(std::move(endValue)),
          _duration(duration > 0.0f ? duration : 0.0) {}

    /// Starts from `value` instead of the value read at the start.
    std::shared_ptr<Tweener> From(T value) {
        _from = std::move(value);
        _hasFrom = true;
        return Self();
    }
    /// The duration given was a speed in units per second; the time follows from the distance.
    std::shared_ptr<Tweener> SetSpeedBased() {
        _speedBased = true;
        return Self();
    }
    /// Replaces the lerp between start and end.
    std::shared_ptr<Tweener> SetShape(Shape shape) {
        _shape = std::move(shape);
        return Self();
    }
    /// A check run before each write; when it fails (the target is gone) the tween is killed.
    std::shared_ptr<Tweener> SetAliveCheck(std::function<bool()> isAlive) {
        _isAlive = std::move(isAlive);
        return Self();
    }

    const T& StartValue() const { return _start; }
    const T& EndValue() const { return _end; }

protected:
    void Startup() override {
        if (!CheckAlive()) return;
        _start = _hasFrom ? _from : _getter();
        if (_speedBased) {
            double speed = _duration;
            _duration = speed > 0.0 ? TweenValue<T>::Distance(_start, _end) / speed : 0.0;
            _speedBased = false;
        }
    }

    void Apply(int loop, double position, bool backward) override {
        if (!CheckAlive()) return;
        float linear = _duration > 0.0 ? static_cast<float>(position / _duration) : 1.0f;
        if (backward) linear = 1.0f - linear;
        float eased = Easing::Evaluate(GetEase(), linear);
        T from = _start;
        T to = _end;
        if (GetLoopType() == LoopType::Incremental && loop > 0) {
            // Each run goes on from where the last one ended.
            from = Shift(_start, _end, loop);
            to = Shift(_start, _end, loop + 1);
        }
        _setter(_shape ? _shape(from, to, eased) : TweenValue<T>::Lerp(from, to, eased));
    }

    double LoopDuration() const override { return _duration; }

private:
    std::shared_ptr<Tweener> Self() { return std::static_pointer_cast<Tweener>(shared_from_this()); }
    bool CheckAlive() {
        if (!_isAlive || _isAlive()) return true;
        Kill();
        return false;
    }
    /// start + n * (end - start), through lerp so any value type works.
    static T Shift(const T& start, const T& end, int n) {
        return TweenValue<T>::Lerp(start, end, static_cast<float>(n));
    }

    Getter _getter;
    Setter _setter;
    T _start{};
    T _end;
    T _from{};
    bool _hasFrom = false;
    bool _speedBased = false;
    double _duration;
    Shape _shape;
    std::function<bool()> _isAlive;
};

}  // namespace Engine
