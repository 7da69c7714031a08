/*
 * Checks how integers are grouped into thousands and pins fixed names and numbers by value. The
 * expected texts are built from the raw bytes of the separator, not from the constant under test,
 * so a changed constant fails here. The last test sets the screen size before it first reads the
 * positions derived from it, because they are computed once.
 */
#include "Project/Scripts/Utils/Utility_String.h"

#include <gtest/gtest.h>

#include <clocale>

#include "Project/Scripts/Utils/Constants_Ads_Placements.h"
#include "Project/Scripts/Utils/Constants_Predefined.h"
#include "Project/Scripts/Utils/Terms_Script.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"

using Vorn::Utils::Utility_String;

TEST(UtilityStringTest, GroupsWithNarrowNoBreakSpace) {
    const std::string s = "\xE2\x80\xAF";  // U+202F
    EXPECT_EQ(Utility_String::HalfSpace, s);
    struct Case {
        int value;
        std::string text;
    };
    // Groups of three count from the right and the sign stays outside them: 1234567 gives 1, 234,
    // 567 and -1234 gives -1, 234. The last row is the smallest int, written as a subtraction
    // because 2147483648 does not fit an int.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1" + s + "000"},
        {-999, "-999"},
        {-1234, "-1" + s + "234"},
        {1234567, "1" + s + "234" + s + "567"},
        {100000, "100" + s + "000"},
        {2147483647, "2" + s + "147" + s + "483" + s + "647"},
        {-2147483647 - 1, "-2" + s + "147" + s + "483" + s + "648"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utility_String::IntToStringWithHalfSpaces(c.value), c.text) << c.value;
}

TEST(UtilityStringTest, DeviceCultureDoesNotMatter) {
    for (const char* locale : {"de_DE.UTF-8", "en_US.UTF-8", "fr_FR.UTF-8"}) {
        std::setlocale(LC_ALL, locale);
        // The literal is split because a hex escape swallows the hex digits after it: unsplit,
        // AF000 would be read as one character.
        EXPECT_EQ(Utility_String::IntToStringWithHalfSpaces(1000),
                  "1\xE2\x80\xAF"
                  "000")
            << locale;
    }
    // The locale belongs to the whole process, so it is put back for later tests.
    std::setlocale(LC_ALL, "C");
}

TEST(ConstantsTest, PlacementAndTermNames) {
    using P = Vorn::Utils::Constants_Ads_Placements;
    EXPECT_STREQ(P::LevelReplay, "level_replay");
    EXPECT_STREQ(P::TakeGift, "take_gift");
    EXPECT_STREQ(P::SrOptions, "sr_options");
    EXPECT_STREQ(P::Leaderboard, "leaderboard");
    EXPECT_STREQ(P::AfterBecomingActive, "AfterBecomingActive");
    using T = Vorn::Utils::Terms_Script;
    EXPECT_STREQ(T::continue_, "continue");
    EXPECT_STREQ(T::complete_x_challenge_level, "complete_x_challenge_level");
    EXPECT_STREQ(T::Fonts, "Fonts");
}

TEST(ConstantsTest, PredefinedValuesAndTheScreenHeightOfTheFirstUse) {
    using C = Vorn::Utils::Constants_Predefined;
    EXPECT_FLOAT_EQ(C::PlayerSpeed, 1.809f);
    EXPECT_FLOAT_EQ(C::ProtectorSpeed, 1200.0f);
    EXPECT_STREQ(C::LeaderboardStorageId, "leaderboard");
    EXPECT_FLOAT_EQ(C::LeaderboardAnimationSpeed, 2.0f);
    Engine::Runtime runtime;
    // The first read doubles this height: 2 * 1920 = 3840, negative for the out position.
    Engine::Screen::SetSize(1080, 1920);
    EXPECT_EQ(C::LeaderboardAnimationOutYPos(), -3840);
    EXPECT_EQ(C::AnimationStartPos(), (Engine::Vector2{0.0f, 3840.0f}));
    Engine::Screen::SetSize(540, 960);  // taken once: a new resolution changes neither
    EXPECT_EQ(C::LeaderboardAnimationOutYPos(), -3840);
    EXPECT_EQ(C::AnimationStartPos(), (Engine::Vector2{0.0f, 3840.0f}));
    Engine::Screen::Reset();
}
