#pragma once

#include <vector>

#include "engine/core/Color.h"

namespace Engine {

/// A colour key of a Gradient: the colour (its alpha unused) at a position in [0, 1].
struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

/// An alpha key of a Gradient.
struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

/// Colours along [0, 1]: colour keys and alpha keys, each blended linearly between its
/// neighbours and held beyond the first and the last.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    /// From `from` to `to`, alpha included.
    static Gradient TwoColors(Color from, Color to);

    /// The colour at `time`; white without keys.
    Color Evaluate(float time) const;
    const std::vector<GradientColorKey>& ColorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return _alphaKeys; }
    /// Keys in any order; they are sorted by time.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
};

}  // namespace Engine
