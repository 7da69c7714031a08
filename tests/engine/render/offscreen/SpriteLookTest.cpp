/*
 * Looks up a drawing style by name and compares it with fixed expectations: shape by whole words,
 * colour by repeatability, and tinting by hand-worked numbers. Nothing is drawn here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteLook.h"

namespace Engine {
namespace {

TEST(SpriteLookTest, RoundThingsAreEllipsesByWordNotBySubstring) {
    struct Case {
        const char* name;
        SpriteLook::Shape shape;
    };
    using S = SpriteLook::Shape;
    // An underscore or a capital starts a new word, so icon_round and RoundIcon both match, while
    // Background merely contains "round" and Football merely contains "ball".
    const std::vector<Case> cases = {
        {"Balloon_Red", S::Ellipse}, {"RoundIcon", S::Ellipse},     {"icon_round", S::Ellipse},
        {"Coin", S::Ellipse},        {"circle", S::Ellipse},        {"Background", S::Rectangle},
        {"Football", S::Rectangle},  {"ButtonGreen", S::Rectangle}, {"", S::Rectangle},
    };
    for (const Case& c : cases) EXPECT_EQ(SpriteLook::ForName(c.name).shape, c.shape) << c.name;
}

TEST(SpriteLookTest, ColoursAreStablePerNameAndDifferBetweenNames) {
    EXPECT_EQ(SpriteLook::ForName("Block").colour, SpriteLook::ForName("Block").colour);
    EXPECT_EQ(SpriteLook::ForName("Block").colour, SpriteLook::ForName("block").colour) << "case does not matter";
    EXPECT_NE(SpriteLook::ForName("Block").colour, SpriteLook::ForName("Protector").colour);
    EXPECT_EQ(SpriteLook::ForName("").colour, Color::White());
    // Tinting multiplies channel by channel, alpha included: 1 × 0.5, 0.5 × 1, 1 × 0, 1 × 0.5.
    EXPECT_EQ(SpriteLook::Tinted({1, 0.5f, 1, 1}, {0.5f, 1, 0, 0.5f}), (Color{0.5f, 0.5f, 0, 0.5f}));
}

}  // namespace
}  // namespace Engine
