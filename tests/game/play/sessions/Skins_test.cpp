#include <gtest/gtest.h>

#include <algorithm>

#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "engine/core/Prefs.h"
#include "tests/game/play/PlayedSession.h"

namespace {

TEST(Skins, ASkinUnlockedAtTheEndOfARunIsToldToTheEventLog) {
    PlayedSession s;
    // Ten attempts: the attempts balloon of threshold 10 opens when the next lost run is left.
    s.Prepare([] {
        Engine::Prefs::SetInt("attempt", 10);
        Vorn::Data::Manager_Save_Load::setBest(100000);
    });
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.Tap("Endless"));
    ASSERT_TRUE(s.Tap("Start"));
    ASSERT_TRUE(s.Tap("Start"));
    ASSERT_TRUE(s.WaitForScreen("continue offer", 60.0)) << s.Summary();
    s.Log().Clear();
    ASSERT_TRUE(s.Tap("No, thanks"));
    ASSERT_TRUE(s.WaitForScreen("menu", 5.0)) << s.Summary();
    s.RunFrames(2);  // the event log writes on the next frame

    const auto& owned = s.Record().ItemsIds;
    EXPECT_NE(std::find(owned.begin(), owned.end(), "balloon_4"), owned.end());
    bool told = false;
    for (const auto& line : s.Log().Lines())
        told = told || (line.message.find("Event name: customize") != std::string::npos &&
                        line.message.find("item_id : balloon_4") != std::string::npos &&
                        line.message.find("reason : attempts_more_10") != std::string::npos &&
                        line.message.find("action : unlock") != std::string::npos);
    EXPECT_TRUE(told) << "no \"customize\" event for the unlocked balloon";
}

}  // namespace
