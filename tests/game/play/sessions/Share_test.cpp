/*
 * Taps the menu's share button with a saved best of 321 and checks the one request that reaches
 * the share sheet, its text and its picture.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "engine/outside/ShareSheet.h"
#include "tests/game/play/PlayedSession.h"

namespace {

TEST(ShareSession, TheMenusShareButtonSharesAScreenshotWithTheBestScore) {
    PlayedSession s;
    s.Prepare([] { Vorn::Data::Manager_Save_Load::setBest(321); });
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.Tap("Share"));
    const auto requests = Outside::ShareSheet::Test::Requests();
    ASSERT_EQ(requests.size(), 1u);
    // Just the beginning is compared; what the text holds after the score is left open.
    EXPECT_EQ(requests[0].Text.rfind("I have made 321 score can u pass me? ", 0), 0u) << requests[0].Text;
    ASSERT_EQ(requests[0].Files.size(), 1u);
    EXPECT_EQ(std::filesystem::path(requests[0].Files[0]).filename(), "shared img.png");
    EXPECT_TRUE(std::filesystem::exists(requests[0].Files[0]));
    EXPECT_EQ(s.Screen(), "menu");
}

}  // namespace
