/*
 * Turns a name into a shape and a colour, with no state kept between calls. ForName scans the name
 * for word starts to pick the shape, then hashes the whole name into a hue for FromHsv. Letter
 * case leaves the hue alone but can move word starts, and so change the shape.
 */
#include "engine/render/SpriteLook.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace Engine {

namespace {

// Must stay in small letters: ForName lowers only the name's side of the comparison.
constexpr std::array<std::string_view, 6> kRoundWords = {"ball", "circle", "round", "dot", "ring", "coin"};
constexpr float kSaturation = 0.5f;
constexpr float kValue = 0.92f;

// Expects h from 0 up to 1. For h 0.25, s 0.5, v 0.92: c 0.46, x 0.23, m 0.46, sector 1, giving
// (0.69, 0.92, 0.46).
Color FromHsv(float h, float s, float v) {
    float c = v * s, x = c * (1.0f - std::abs(std::fmod(h * 6.0f, 2.0f) - 1.0f)), m = v - c;
    int sector = static_cast<int>(h * 6.0f) % 6;
    float r = 0, g = 0, b = 0;
    switch (sector) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    return {r + m, g + m, b + m, 1.0f};
}

}  // namespace

SpriteLook SpriteLook::ForName(std::string_view name) {
    SpriteLook look;
    if (name.empty()) return look;
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (char ch : name)
        hash = (hash ^ static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(ch)))) * 16777619u;
    // Words start after a separator or at a capital after a small letter ("RoundIcon", "coin_2"),
    // and count when they begin with a round word: "Balloon" does, "Background" does not.
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // A capital after a capital starts nothing, so "UIBall" stays a rectangle.
        const bool starts =
            std::isalpha(c) && (i == 0 || !std::isalpha(static_cast<unsigned char>(name[i - 1])) ||
                                (std::isupper(c) && std::islower(static_cast<unsigned char>(name[i - 1]))));
        if (!starts) continue;
        for (std::string_view word : kRoundWords) {
            // Keeps name[i + k] below within the name.
            if (name.size() - i < word.size()) continue;
            bool same = true;
            for (std::size_t k = 0; k < word.size() && same; ++k)
                same = std::tolower(static_cast<unsigned char>(name[i + k])) == word[k];
            if (same) look.shape = Shape::Ellipse;
        }
    }
    // The remainder keeps the hue below 1; names whose remainders match share a colour.
    look.colour = FromHsv(static_cast<float>(hash % 360u) / 360.0f, kSaturation, kValue);
    return look;
}

Color SpriteLook::Tinted(Color look, Color tint) {
    return {look.r * tint.r, look.g * tint.g, look.b * tint.b, look.a * tint.a};
}

}  // namespace Engine
