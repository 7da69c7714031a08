/*
 * Checks how the challenge map displays progress and when its start event fires. Road condenses
 * the row of markers into short strings, so a test compares the whole map at once, and it also
 * checks that each marker's visuals agree with its status. The tests set the row through the debug
 * index, the saved level or the road's own bulk calls, then read it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlowFixture.h"
#include "Project/Scripts/GameCore/SROptions.h"
#include "Project/Scripts/UI/Challenge_Screen.h"
#include "Project/Scripts/UI/Challenge_Screen_Builder.h"
#include "Project/Scripts/UI/Mission_Marker.h"
#include "Project/Scripts/UI/Road_Challenge.h"
#include "engine/ui/RichText.h"

namespace {

using Vorn::UI::Challenge::Mission_Marker;
using Status = Mission_Marker::Mission_MarkerStatus;

/// The map on the real scene: eight markers on a road over chapters of five levels.
class Challenge_Screen_test : public FlowFixture {
protected:
    void TearDown() override {
        // The index is static and outlives the fixture, so a leftover value would reach the next
        // test.
        SROptions::ChallengeMapCheatIndex = 0;
        FlowFixture::TearDown();
    }
    /// Each marker as "C3" (completed, number 3), "E3" (open), "L" (locked, no number) or "-"
    /// (deactivated, then its state).
    std::vector<std::string> Road() {
        std::vector<std::string> out;
        for (const auto& h : ui.challengeScreen->_Road->Markers()) {
            auto* m = h.Get();
            std::string s = m->GetSceneObject().ActiveSelf() ? "" : "-";
            // Indexed by the numeric status, so the letters must keep the enum's order.
            const char kinds[] = {'E', 'L', 'C'};
            s += kinds[static_cast<int>(m->Status())];
            auto* label = m->_labelLevel.Get();
            if (label->GetSceneObject().ActiveSelf()) s += label->Text();
            EXPECT_EQ(label->EnableVertexGradient(), m->Status() == Status::Completed) << s;
            // Exactly the object belonging to the current status may be active. These are EXPECT
            // checks because ASSERT cannot be used in a function that returns a value.
            for (auto [state, object] :
                 {std::pair{Status::Completed, m->_completed.Get()}, std::pair{Status::Enabled, m->_enabled.Get()},
                  std::pair{Status::Locked, m->_locked.Get()}})
                EXPECT_EQ(object->ActiveSelf(), m->Status() == state) << s;
            out.push_back(s);
        }
        return out;
    }
};

TEST_F(Challenge_Screen_test, TheDebugIndexMarksTheLevelsBeforeItDoneAndTheLaterOnesLocked) {
    ASSERT_EQ(Vorn::UI::Challenge_Screen_Builder::kMarkers, 8);
    struct Case {
        int index;
        std::vector<std::string> road;
    };
    // The index counts from zero: with 2, markers 1 and 2 are completed, 3 is open and the rest
    // are locked. A negative index locks everything, and one past the end completes everything.
    // The last three markers are deactivated because a chapter has five levels, yet they still
    // receive a status.
    const Case cases[] = {
        {2, {"C1", "C2", "E3", "L", "L", "-L", "-L", "-L"}},
        {0, {"E1", "L", "L", "L", "L", "-L", "-L", "-L"}},
        {-1, {"L", "L", "L", "L", "L", "-L", "-L", "-L"}},
        {8, {"C1", "C2", "C3", "C4", "C5", "-C6", "-C7", "-C8"}},
        {12, {"C1", "C2", "C3", "C4", "C5", "-C6", "-C7", "-C8"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        SROptions::ChallengeMapCheatIndex = c.index;
        ui.challengeScreen->SimulateCheatMap(true);
        EXPECT_EQ(Road(), c.road);
    }
}

TEST_F(Challenge_Screen_test, EnableShowsTheSavedLevelAndTheRoadCanBeLockedOrCompletedWhole) {
    Vorn::Data::Manager_Save_Load::SetCurrentChallenge_Level(3);
    // The two sources differ on purpose: the saved 3 opens marker 4, whereas the debug index 1
    // would open marker 2.
    SROptions::ChallengeMapCheatIndex = 1;
    ui.challengeScreen->Enable();
    EXPECT_EQ(ui.challengeScreen->CurrentChallengeIndex(), 3) << "the saved level, not the debug index";
    EXPECT_EQ(Road(), (std::vector<std::string>{"C1", "C2", "C3", "E4", "L", "-L", "-L", "-L"}));

    auto& road = *ui.challengeScreen->_Road;
    // The number given is the highest level shown. With false the first marker takes 20 and the
    // eighth 20 - 7 = 13; with true the same range runs upwards, from 13 to 20.
    road.CompleteAllMarkers(20, false);
    EXPECT_EQ(Road(), (std::vector<std::string>{"C20", "C19", "C18", "C17", "C16", "-C15", "-C14", "-C13"}));
    road.CompleteAllMarkers(20, true);
    EXPECT_EQ(Road(), (std::vector<std::string>{"C13", "C14", "C15", "C16", "C17", "-C18", "-C19", "-C20"}));
    road.LockAllMarkers();
    EXPECT_EQ(Road(), (std::vector<std::string>{"L", "L", "L", "L", "L", "-L", "-L", "-L"}));
    // Positions outside 0 to 7 give null rather than the nearest marker.
    EXPECT_EQ(road.GetMarkerAtIndex(-1), nullptr);
    EXPECT_EQ(road.GetMarkerAtIndex(8), nullptr);
    EXPECT_EQ(road.GetMarkerAtIndex(7), road.GetLastMarker());
    EXPECT_FLOAT_EQ(road.GetMarkerAtIndex(1)->GetXPosition(), 110.0f);
}

TEST_F(Challenge_Screen_test, StartGameRaisesItsEventOnlyWhenSomebodyListens) {
    EXPECT_TRUE(ui.challengeScreen->IsOnStartGameClickedEmpty());
    // With nobody subscribed this call has to pass quietly. It is not replayed to a later
    // subscriber either, which is why the count below is 1 and not 2.
    ui.challengeScreen->StartGame();
    int started = 0;
    auto listening = ui.challengeScreen->OnStartGameClicked.Subscribe([&] { ++started; });
    EXPECT_FALSE(ui.challengeScreen->IsOnStartGameClickedEmpty());
    ui.challengeScreen->StartGame();
    EXPECT_EQ(started, 1);
}

}  // namespace
