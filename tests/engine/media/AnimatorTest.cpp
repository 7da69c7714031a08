/*
 * Drives an animator with named states through simulated frames and checks its normalised time,
 * its behaviour callbacks and its default state. The fixture builds a fresh animator for a test,
 * and the expected numbers follow from frames of 1/60 s. Play acts at once, while time moves on
 * through Frames, so a test can look at the state between the two.
 */
#include "engine/media/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/engine/core/RuntimeFixture.h"

namespace Engine {
namespace {

struct Recorder : StateMachineBehaviour {
    std::vector<std::string> log;
    void OnStateUpdate(Animator&, const AnimatorStateInfo& s, int) override { log.push_back("update " + s.name); }
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override {
        // std::to_string gives six decimals and the cut keeps four characters, so 0.050000 is
        // logged as "0.05" and tiny float errors do not show.
        log.push_back("exit " + s.name + " at " + std::to_string(s.normalizedTime).substr(0, 4));
    }
};

class AnimatorTest : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        animator = &SceneObject::Create("Cover").AddComponent<Animator>();
        // Added first, so it is the state the animator starts in and returns to when enabled.
        animator->AddState("ShowLoading", 1.0f);
        animator->AddState("HideLoading", 0.5f);
        animator->AddState("Spin", 2.0f, /*loop*/ true, /*speed*/ 2.0f);
        // The test shares ownership of the behaviour so it can read the log while the animator
        // calls it.
        recorder = std::make_shared<Recorder>();
        animator->AddBehaviour("ShowLoading", recorder);
    }
    void TearDown() override {
        // One test stops time; the scale goes back to 1 before the base class tears the runtime
        // down.
        if (runtime) Time::SetTimeScale(1.0);
        RuntimeFixture::TearDown();
    }
    Animator* animator = nullptr;
    std::shared_ptr<Recorder> recorder;
};

TEST_F(AnimatorTest, ReportsTheNormalisedTimeOfItsState) {
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("ShowLoading"));  // the default state
    Frames(30);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4);
    Frames(45);  // past the end: a state that does not loop keeps counting past 1
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f, 1e-4);
    animator->Play("Spin");
    Frames(60);  // 1 s at speed 2 over a 2 s clip
    // Looping does not wrap the value: a full pass reads 1, not 0.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 1e-4);
    animator->Play("HideLoading", 0, 0.5f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-6);
}

TEST_F(AnimatorTest, FiresExitWhenTheStateChangesAndUpdatesWhilePlaying) {
    Frames(3);
    EXPECT_EQ(recorder->log.size(), 3u);
    EXPECT_EQ(recorder->log.back(), "update ShowLoading");
    recorder->log.clear();
    animator->Play("HideLoading");
    // The exit comes from inside Play, with the old state's time: 3 frames / 60 = 0.05.
    EXPECT_EQ(recorder->log, std::vector<std::string>{"exit ShowLoading at 0.05"});
    Frames(3);
    EXPECT_EQ(recorder->log.size(), 1u);  // no updates for a state without the behaviour
    animator->Play("HideLoading");        // the same state again: no exit
    EXPECT_EQ(recorder->log.size(), 1u);
}

TEST_F(AnimatorTest, UnscaledAnimatorRunsWhileTimeStandsStill) {
    Time::SetTimeScale(0.0);
    Frames(30);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    animator->SetUpdateMode(Animator::UpdateMode::UnscaledTime);
    Frames(30);
    // The 30 frames spent at scale 0 are not caught up, or this would read 1.0.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4);
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsAndEnablingReturnsToTheDefaultState) {
    animator->Play("Spin");
    animator->SetEnabled(false);
    Frames(10);
    // Had it run, Spin would stand near 0.17 after 10 frames.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("ShowLoading"));
}

TEST_F(AnimatorTest, UnknownStateIsAnErrorAndChangesNothing) {
    LogCapture log;
    animator->Play("Nope");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no state 'Nope'"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("ShowLoading"));
    EXPECT_EQ(animator->Clips().front().name, "ShowLoading");
    EXPECT_FLOAT_EQ(animator->Clips()[1].length, 0.5f);
}

}  // namespace
}  // namespace Engine
