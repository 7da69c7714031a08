#pragma once

#include <vector>

namespace Engine {

/// One key of an AnimationCurve: a value at a time, with the slopes the curve leaves it with
/// (`outTangent`) and arrives at it with (`inTangent`).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

/// A keyframed curve as the engine's animations use it: cubic Hermite segments between keys
/// sorted by time; before the first key and after the last the curve holds their values.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; they are sorted by time (equal times keep their order).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// From (t0, v0) to (t1, v1), flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    /// The curve's value at `time`; 0 without keys.
    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }
    int Length() const { return static_cast<int>(_keys.size()); }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace Engine
