/*
 * Evaluates piecewise-linear colour ramps. SetKeys sorts the colour and alpha tracks independently
 * and Evaluate samples each on its own, so the two may differ in key count and positions. The
 * sampling relies on that sorted order, which the key constructor and TwoColors get by going
 * through SetKeys.
 */
#include "engine/ui/Gradient.h"

#include <algorithm>

namespace Engine {

namespace {

// Expects keys sorted by time and a time that is a number. Past the early returns, time lies
// strictly between the first and last key, so both neighbours exist. With keys at 0.2 and 0.6,
// time 0.3 gives t = 0.1 / 0.4 = 0.25.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float time, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return get(keys.front());
    if (time >= keys.back().time) return get(keys.back());
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
    const Value va = get(a);
    return va + (get(b) - va) * t;
}

struct Rgb {
    float r, g, b;
    Rgb operator+(const Rgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator-(const Rgb& o) const { return {r - o.r, g - o.g, b - o.b}; }
    Rgb operator*(float k) const { return {r * k, g * k, b * k}; }
};

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

Gradient Gradient::TwoColors(Color from, Color to) {
    // Evaluate takes no alpha from colour keys, so it has to be passed again as the second track.
    return Gradient({{from, 0.0f}, {to, 1.0f}}, {{from.a, 0.0f}, {to.a, 1.0f}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
    // Stability settles ties: of two inner keys at 0.5, the one given later wins at exactly 0.5,
    // making a hard step there.
    std::stable_sort(_colorKeys.begin(), _colorKeys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(_alphaKeys.begin(), _alphaKeys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    const Rgb rgb = Sample(_colorKeys, time, Rgb{1, 1, 1}, [](const GradientColorKey& k) {
        return Rgb{k.color.r, k.color.g, k.color.b};
    });
    const float alpha = Sample(_alphaKeys, time, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace Engine
