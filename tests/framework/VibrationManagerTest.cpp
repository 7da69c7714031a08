/*
 * Tests how vibration requests are merged, delayed and sent to the native side. Fake native
 * methods stand behind the bridge and store each call, so a test sends requests, runs frames and
 * then looks at what was played and when. Queued requests need frames to pass before they play,
 * while forced ones play at once. The manager and the bridge keep static state, so both are reset
 * before and after each test.
 */
#include "haptics/VibrationManager.h"

#include <gtest/gtest.h>

#include <mutex>
#include <variant>

#include "FrameworkFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/outside/NativeBridge.h"
#include "haptics/Vibrations.h"

using namespace Telm::Zintor;
using Outside::NativeBridge;

namespace {

// One native Vibrate call as the fake received it; the time is real time in seconds, taken when
// the call arrived.
struct Played {
    std::vector<std::int64_t> pattern;
    std::vector<std::int32_t> amplitude;  // empty: played without strength control
    double at = 0;
};

class VibrationManagerTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        NativeBridge::Reset();
        VibrationManager::ResetState();
        NativeBridge::DefineStatic(VibrationManager::NativeClass, "Vibrate", [this](const Outside::NativeArgs& args) {
            Played p;
            p.pattern = std::get<std::vector<std::int64_t>>(args.at(0));
            // Three arguments are pattern, amplitude and a closing number; two are pattern and
            // closing number only. That is why the last one is read with back(), and it must be -1
            // in both forms.
            if (args.size() == 3) p.amplitude = std::get<std::vector<std::int32_t>>(args.at(1));
            EXPECT_EQ(std::get<std::int32_t>(args.back()), -1);
            p.at = Engine::Time::RealtimeSinceStartup();
            played.push_back(p);
            return Outside::NativeValue{};
        });
        for (const char* m : {"Init", "InitWithAmplitude", "Stop"})
            NativeBridge::DefineStatic(VibrationManager::NativeClass, m, [this, m](const Outside::NativeArgs&) {
                // Init and Stop calls share one list, so a test can check both their order and
                // that a repeated call adds nothing.
                calls.push_back(m);
                return Outside::NativeValue{};
            });
        // The component handed to Init sits on its own scene object, which a test can switch off
        // without touching the rest of the scene.
        panel = &Engine::SceneObject::Create("Panel_Settings").AddComponent<Panel>();
    }
    void TearDown() override {
        VibrationManager::ResetState();
        // The fakes capture this fixture, so they must be gone from the bridge before it is
        // destroyed.
        NativeBridge::Reset();
        FrameworkFixture::TearDown();
    }
    void Frames(int n) { Runtime().RunFrames(n); }

    struct Panel : Engine::Component {};
    Panel* panel = nullptr;
    std::vector<Played> played;
    std::vector<std::string> calls;
};

}  // namespace

TEST(VibrationsTest, PresetsAndTheirTotals) {
    struct Case {
        const VibrationType& preset;
        std::vector<std::int64_t> pattern;
        std::vector<std::int32_t> amplitude;
        float rate, total;
    };
    const Case cases[] = {
        {Vibrations::LightImpact, {0, 20}, {0, 40}, 0.06f, 0.02f},
        {Vibrations::MediumImpact, {0, 40}, {0, 120}, 0.1f, 0.04f},
        {Vibrations::HeavyImpact, {0, 80}, {0, 255}, 1.0f, 0.08f},
        {Vibrations::Selection, {0, 40}, {0, 120}, 1.0f, 0.04f},
        {Vibrations::Success, {0, 20, 20, 80}, {0, 40, 0, 255}, 1.0f, 0.12f},
        {Vibrations::Warning, {0, 80, 20, 40}, {0, 255, 0, 120}, 1.0f, 0.14f},
        {Vibrations::Failure, {0, 40, 20, 40, 20, 80, 20, 20}, {0, 120, 0, 120, 0, 255, 0, 40}, 1.0f, 0.24f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.preset.Pattern, c.pattern);
        EXPECT_EQ(c.preset.Amplitude, c.amplitude);
        EXPECT_EQ(c.preset.AdditionRate, c.rate);
        EXPECT_EQ(c.preset.TotalDuration, c.total);
        // The stated total must equal the sum of the segments in milliseconds: Success is 0 + 20 +
        // 20 + 80 = 120, so 0.12 s. The wait before the next queued vibration depends on this
        // total.
        std::int64_t sum = 0;
        for (auto ms : c.pattern) sum += ms;
        EXPECT_FLOAT_EQ(static_cast<float>(sum) / 1000.0f, c.total);
        // Pattern and amplitude run in parallel, pause first and then pulse, so even indexes must
        // have no strength.
        for (size_t i = 0; i < c.amplitude.size(); i += 2) EXPECT_EQ(c.amplitude[i], 0) << "even segments pause";
    }
}

TEST_F(VibrationManagerTest, OffUntilInitAndAfterDeactivate) {
    VibrationManager::Vibrate(Vibrations::Selection);
    VibrationManager::ForceVibrate(Vibrations::Selection);
    Frames(30);
    EXPECT_TRUE(played.empty());

    VibrationManager::Init(panel);
    // The second Init, like the second Deactivate below, must not reach the native side again.
    VibrationManager::Init(panel);
    EXPECT_EQ(calls, std::vector<std::string>{"InitWithAmplitude"}) << "SDK level 33 has strength control";
    VibrationManager::Deactivate();
    VibrationManager::Deactivate();
    EXPECT_EQ(calls, (std::vector<std::string>{"InitWithAmplitude", "Stop"}));
    VibrationManager::Vibrate(Vibrations::Selection);
    VibrationManager::ForceVibrate(Vibrations::Selection);
    Frames(30);
    EXPECT_TRUE(played.empty());
}

TEST_F(VibrationManagerTest, MergesWithinTheWaitUnderTheCaps) {
    VibrationManager::Init(panel);
    struct Case {
        std::vector<const VibrationType*> requests;
        std::vector<std::int64_t> pattern;
        std::vector<std::int32_t> amplitude;
    };
    // A later request is scaled by its own rate and added segment by segment, with fractions
    // dropped. Two LightImpact give 20 + 20 * 0.06 = 21.2, so 21 ms, and 40 + 40 * 0.06 = 42.4, so
    // 42. A pulse stops at 80 ms and strength 255, as the HeavyImpact row shows. With patterns of
    // different length the longer one's extra segments are kept, in either order of the requests.
    const Case cases[] = {
        {{&Vibrations::LightImpact}, {0, 20}, {0, 40}},  // the first request counts in full
        {{&Vibrations::LightImpact, &Vibrations::LightImpact}, {0, 21}, {0, 42}},
        {{&Vibrations::Selection, &Vibrations::Selection}, {0, 80}, {0, 240}},
        {{&Vibrations::Selection, &Vibrations::Success}, {0, 60, 20, 80}, {0, 160, 0, 255}},
        {{&Vibrations::Success}, {0, 20, 20, 80}, {0, 40, 0, 255}},
        {{&Vibrations::HeavyImpact, &Vibrations::HeavyImpact, &Vibrations::Selection}, {0, 80}, {0, 255}},
        {{&Vibrations::Success, &Vibrations::Selection}, {0, 60, 20, 80}, {0, 160, 0, 255}},
    };
    for (const auto& c : cases) {
        played.clear();
        // Without this gap the wait after the previous row's vibration would delay the next one.
        Frames(60);  // well past the last vibration
        for (const VibrationType* r : c.requests) VibrationManager::Vibrate(*r);
        Frames(30);
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].pattern, c.pattern);
        EXPECT_EQ(played[0].amplitude, c.amplitude);
        // The queue must return to its empty form, or the next row would add to this row's sums.
        EXPECT_EQ(VibrationManager::Queued().Pattern, (std::vector<std::int64_t>{0, 0})) << "emptied after playing";
    }
    EXPECT_EQ(Vibrations::LightImpact.Pattern, (std::vector<std::int64_t>{0, 20})) << "presets stay unchanged";
}

TEST_F(VibrationManagerTest, QueuedPlaysFiftyMsAfterTheLastOne) {
    VibrationManager::Init(panel);
    Frames(60);
    const double start = Engine::Time::RealtimeSinceStartup();
    VibrationManager::Vibrate(Vibrations::LightImpact);
    Frames(30);
    ASSERT_EQ(played.size(), 1u);
    // The queue is looked at once a frame, so playing may come up to one frame, 1/60 s, after the
    // 50 ms.
    EXPECT_NEAR(played[0].at - start, 0.05, 1.0 / 60 + 1e-6);

    played.clear();
    Frames(60);
    const double forcedAt = Engine::Time::RealtimeSinceStartup();
    VibrationManager::ForceVibrate(Vibrations::Failure);
    // The forced vibration plays first and moves the queue back: 0.24 s of Failure plus the 0.05 s
    // gap puts the second one at 0.29 s.
    VibrationManager::Vibrate(Vibrations::LightImpact);
    Frames(60);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].pattern, Vibrations::Failure.Pattern);
    EXPECT_EQ(played[0].amplitude, Vibrations::Failure.Amplitude);
    EXPECT_NEAR(played[1].at - forcedAt, 0.24 + 0.05, 1.0 / 60 + 1e-6);
}

TEST_F(VibrationManagerTest, PendingVibrationSurvivesAHiddenPanel) {
    VibrationManager::Init(panel);
    Frames(10);
    VibrationManager::Vibrate(Vibrations::Selection);
    // The wait must not depend on the component being active, or closing the panel would lose the
    // request.
    panel->GetSceneObject().SetActive(false);  // the settings panel is closed
    Frames(30);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].pattern, Vibrations::Selection.Pattern);
}

TEST_F(VibrationManagerTest, DeactivateLetsThePendingOnePlay) {
    VibrationManager::Init(panel);
    Frames(10);
    VibrationManager::Vibrate(Vibrations::Selection);
    // Deactivate turns away new requests but leaves a request that is already queued to play.
    VibrationManager::Deactivate();
    Frames(30);
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(VibrationManagerTest, OldDevicesDropQueuedAndForceWithoutStrength) {
    // The level is set before Init, because Init picks the native method by it: Init here,
    // InitWithAmplitude at level 33.
    NativeBridge::Test::SetSdkLevel(25);
    VibrationManager::Init(panel);
    EXPECT_EQ(calls, std::vector<std::string>{"Init"});
    EXPECT_FALSE(VibrationManager::IsHapticAvailable());
    VibrationManager::Vibrate(Vibrations::Selection);
    Frames(30);
    EXPECT_TRUE(played.empty());
    VibrationManager::ForceVibrate(Vibrations::Success);
    // No frame runs between the call and this check: a forced vibration does not go through the
    // queue. Without strength control the native call has two arguments, so the amplitude stays
    // empty.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].pattern, Vibrations::Success.Pattern);
    EXPECT_TRUE(played[0].amplitude.empty());
}
