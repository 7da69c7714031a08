/*
 * Plays generated sounds through a mixer device on SDL's dummy audio driver and checks the result
 * by asking the device how many channels a source holds and how loud its main clip is. The fixture
 * opens the device on its runtime and writes a long and a short clip; the tests then act on audio
 * sources and the runtime, and the device must follow. Opening is checked apart, with a runtime
 * for each driver. Counts can be read right after a call, but the end of a clip has to be waited
 * for in real time.
 */
#include "engine/audio/MixerDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "tests/engine/media/AudioFixture.h"

namespace Engine {
namespace {

class MixerDeviceTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        // Must come before Open, because SDL reads the variable when its audio starts. The 1
        // overwrites a value that the environment or another test has left.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        device = MixerDevice::Open(*runtime);
        // If this fails, gtest skips the test body, so the tests can use the device without a null
        // check.
        ASSERT_TRUE(device);
        WriteWav("long", 5.0);
        // Long enough that a start in a paused game, which sounds until its channel is paused
        // a moment later, cannot reach the clip's end on a loaded machine.
        WriteWav("short", 0.3);
    }
    void TearDown() override {
        // The device was opened on the base fixture's runtime, so it is closed before the base
        // tears down.
        device.reset();
        AudioFixture::TearDown();
    }
    AudioSource& Source(const char* name) { return SceneObject::Create(name).AddComponent<AudioSource>(); }
    /// Waits in real time (the device plays in real time) until `done`, at most two seconds.
    static bool WaitFor(const std::function<bool()>& done) {
        for (int i = 0; i < 200 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Asks once more, so a condition that came true during the last sleep still counts.
        return done();
    }

    std::unique_ptr<MixerDevice> device;
};

TEST(MixerDeviceOpen, OpensWhereThereIsADeviceAndElseLeavesTheGameSilent) {
    struct Case {
        const char* driver;
        bool opens;
        const char* logged;
    };
    for (const Case& c : {Case{"dummy", true, "sound: the audio device is open (dummy"},
                          Case{"no-such-driver", false, "the game plays silently"}}) {
        SCOPED_TRACE(c.driver);
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        RuntimeOptions options;
        options.clock = std::make_unique<VirtualClock>(1.0 / 60.0);
        options.dataDirectory = testing::TempDir();
        Runtime runtime(std::move(options));
        LogCapture log;
        auto device = MixerDevice::Open(runtime);
        EXPECT_EQ(device != nullptr, c.opens);
        // When the open fails both sides are null, so one comparison serves both rows.
        EXPECT_EQ(AudioSource::Output(), device.get());
        EXPECT_TRUE(log.Contains(c.opens ? LogLevel::Info : LogLevel::Warning, c.logged));
        device.reset();
        EXPECT_EQ(AudioSource::Output(), nullptr) << "a closed device is no longer the output";
    }
}

TEST_F(MixerDeviceTest, TheMainClipAndEachOneShotHoldAChannelAndFollowTheSourcesVolume) {
    AudioSource& music = Source("BGM");
    AudioSource& sfx = Source("SFX");
    music.SetClip(AudioClip::Load("long"));
    music.SetLoop(true);
    music.SetVolume(0.5f);
    music.Play();
    EXPECT_EQ(device->Sounding(&music), 1);
    EXPECT_NEAR(device->MainVolume(music), 0.5f, 0.01f);
    music.PlayOneShot(AudioClip::Load("long"), 0.5f);
    sfx.PlayOneShot(AudioClip::Load("long"));
    EXPECT_EQ(device->Sounding(&music), 2);
    EXPECT_EQ(device->Sounding(), 3);

    music.Play();  // a new start replaces the main clip, the one-shot goes on
    EXPECT_EQ(device->Sounding(&music), 2);
    music.SetVolume(1.0f);
    EXPECT_NEAR(device->MainVolume(music), 1.0f, 0.01f);
    music.SetMute(true);
    // A muted main clip keeps its channel and reads 0, while a source with no main clip sounding
    // reads -1, as below.
    EXPECT_EQ(device->MainVolume(music), 0.0f);

    music.SetClip(AudioClip::Load("short"));  // stops the main clip only
    EXPECT_EQ(device->MainVolume(music), -1.0f);
    EXPECT_EQ(device->Sounding(&music), 1);
    // Unlike SetClip, Stop ends the one-shots as well, which takes the count from 1 to 0.
    music.Stop();
    EXPECT_EQ(device->Sounding(&music), 0);
    EXPECT_EQ(device->Sounding(&sfx), 1) << "another source's sound is its own";
    sfx.GetSceneObject().SetActive(false);
    EXPECT_EQ(device->Sounding(), 0) << "a disabled source falls silent";
}

TEST_F(MixerDeviceTest, AClipEndsByItselfALoopDoesNotAndAPausedGameHoldsBoth) {
    AudioSource& once = Source("Once");
    AudioSource& loop = Source("Loop");
    loop.SetClip(AudioClip::Load("short"));
    loop.SetLoop(true);
    loop.Play();
    runtime->SetPaused(true);
    EXPECT_TRUE(device->IsPaused());
    once.PlayOneShot(AudioClip::Load("short"));
    // As long as the short clip itself, so a clip that ran on during the pause would be at or near
    // its end.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(device->Sounding(&once), 1) << "paused, the clip stays where it was";
    runtime->SetPaused(false);
    EXPECT_TRUE(WaitFor([&] { return device->Sounding(&once) == 0; }));
    EXPECT_EQ(device->Sounding(&loop), 1);
}

TEST_F(MixerDeviceTest, SoundsPastTheLastFreeChannelAreDropped) {
    AudioSource& sfx = Source("SFX");
    // The long clip keeps an early sound from ending and freeing a channel while the later ones
    // are started.
    for (int i = 0; i < MixerDevice::kChannels + 3; ++i) sfx.PlayOneShot(AudioClip::Load("long"));
    EXPECT_EQ(device->Sounding(&sfx), MixerDevice::kChannels);
    EXPECT_EQ(AudioSource::PlayLog().size(), static_cast<std::size_t>(MixerDevice::kChannels + 3));
    sfx.Stop();
    EXPECT_EQ(device->Sounding(), 0);
}

TEST_F(MixerDeviceTest, AFileThatCannotBeDecodedIsToldOnceAndStaysSilent) {
    // The temporary stream closes at the end of this statement, so the four bytes are on disk
    // before Load looks for the file.
    std::ofstream(dataDir / "assets" / "Resources" / "Audio" / "broken.wav") << "RIFF";
    LogCapture log;
    AudioSource& sfx = Source("SFX");
    sfx.PlayOneShot(AudioClip::Load("broken"));
    sfx.PlayOneShot(AudioClip::Load("broken"));
    EXPECT_EQ(device->Sounding(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "sound: cannot decode"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(AudioSource::PlayLog().size(), 2u) << "what would play is still recorded";
}

}  // namespace
}  // namespace Engine
