#pragma once

#include <string_view>

#include "engine/core/Color.h"

namespace Engine {

/// How a picture known only by name is drawn: a plain shape in a colour of its own. The same
/// name always gives the same look, so screens stay recognisable from frame to frame.
struct SpriteLook {
    enum class Shape { Rectangle, Ellipse };

    Shape shape = Shape::Rectangle;
    Color colour = Color::White();

    /// Empty name: a white rectangle (a plain panel). Names with a word that begins like a round
    /// thing ("ball", "circle", "round", "dot", "ring", "coin") are ellipses; the colour comes from a hash of the
    /// name, bright and half saturated, so that neighbours differ.
    static SpriteLook ForName(std::string_view name);
    /// The look multiplied by a tint (channel by channel, alpha included).
    static Color Tinted(Color look, Color tint);
};

}  // namespace Engine
