#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Project/Scripts/Controllers/Controller_Sound.h"
#include "engine/media/AudioSource.h"
#include "tests/game/play/PlayedSession.h"

namespace {

using Engine::AudioSource;
using Vorn::Controllers::Controller_Sound;

/// A clip heard, and the source it sounds on: "BGM" (music, looping) or "SFX" (effects).
struct Heard {
    std::string clip;
    std::string source;
};

std::string Listing(const std::vector<AudioSource::Played>& log) {
    std::ostringstream out;
    for (const auto& p : log) out << "\n  frame " << p.frame << ' ' << p.source << ' ' << p.clip;
    return out.str();
}

/// Whether `wanted` was heard in this order (other sounds may come between), each one a later or
/// the same frame than the one before, music looping and effects not.
::testing::AssertionResult HeardInOrder(const std::vector<Heard>& wanted) {
    const auto& log = AudioSource::PlayLog();
    std::size_t next = 0;
    std::int64_t lastFrame = 0;
    double lastTime = 0.0;
    for (const auto& p : log) {
        if (p.frame < lastFrame || p.time < lastTime)
            return ::testing::AssertionFailure() << p.clip << " is recorded before an earlier sound" << Listing(log);
        lastFrame = p.frame;
        lastTime = p.time;
        if (next < wanted.size() && p.clip == wanted[next].clip && p.source == wanted[next].source) {
            if (p.loop != (p.source == "BGM"))
                return ::testing::AssertionFailure() << p.clip << (p.loop ? " loops" : " does not loop");
            ++next;
        }
    }
    if (next == wanted.size()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "never heard " << wanted[next].clip << " on " << wanted[next].source
                                         << " after the ones before it; heard:" << Listing(log);
}

/// A Normal run: two tab buttons, the start flow, a push of the protector, then the death
/// declined back to the menu.
void PlayANormalRun(PlayedSession& s) {
    ASSERT_TRUE(s.Tap("Shop"));
    ASSERT_TRUE(s.Tap("Play"));
    ASSERT_TRUE(s.StartNormalRun());
    s.Drag({270, 300}, {400, 500});
    ASSERT_TRUE(s.WaitForScreen("continue offer", 300.0)) << s.Summary();
    ASSERT_TRUE(s.Tap("No, thanks"));
    ASSERT_TRUE(s.WaitForScreen("menu", 10.0)) << s.Summary();
}

/// A Challenge level played to its win by a balloon that cannot die, then Next.
void WinAChallengeLevel(PlayedSession& s) {
    ASSERT_TRUE(s.StartChallengeLevel()) << s.Summary();
    ASSERT_TRUE(s.WaitForScreen("reward panel", 120.0)) << s.Summary();
    ASSERT_TRUE(s.Tap("Next"));
    s.RunSeconds(1.0);
}

TEST(Sound, ARunPlaysItsClipsInOrderWithTheSoundOnAndNoneWithItOff) {
    struct Case {
        const char* name;
        bool immortal;
        void (*play)(PlayedSession&);
        std::vector<Heard> inOrder;
    };
    const Case cases[] = {
        {"a Normal run lost",
         false,
         PlayANormalRun,
         {{"VornThemeSong", "BGM"},  // the menu, from the scene's start
          {"sfx_Click", "SFX"},
          {"sfx_Click", "SFX"},
          {"PlaySong", "BGM"},
          {"sfx_defenden", "SFX"},
          {"sfx_dead", "SFX"},
          {"VornThemeSong", "BGM"}}},
        {"a Challenge level won",
         true,
         WinAChallengeLevel,
         {{"VornThemeSong", "BGM"},
          {"PlaySong", "BGM"},
          {"sfx_vorn", "SFX"},
          {"sfx_success", "SFX"},
          {"VornThemeSong", "BGM"}}},
    };
    for (const Case& c : cases) {
        for (const bool soundOn : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (soundOn ? ", sound on" : ", sound off"));
            PlayedSession::Options options;
            if (c.immortal) options.settings["god_mode"] = "1";
            PlayedSession s(options);
            if (!soundOn) s.Prepare([] { Controller_Sound::SetSoundActivity(false); });
            AudioSource::ClearPlayLog();
            ASSERT_TRUE(s.Launch());
            c.play(s);
            if (soundOn) {
                EXPECT_TRUE(HeardInOrder(c.inOrder));
            } else {
                EXPECT_TRUE(AudioSource::PlayLog().empty()) << "heard:" << Listing(AudioSource::PlayLog());
            }
        }
    }
}

TEST(Sound, SwitchingSoundOnInTheSettingsStartsTheMenuMusic) {
    PlayedSession s;
    s.Prepare([] { Controller_Sound::SetSoundActivity(false); });
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.Tap("Settings"));
    AudioSource::ClearPlayLog();
    ASSERT_TRUE(s.Tap("Sound"));
    EXPECT_TRUE(HeardInOrder({{"VornThemeSong", "BGM"}}));
}

}  // namespace
