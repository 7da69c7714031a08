/*
 * Works the settings panel as a player would and checks that each choice takes effect, is saved
 * and is still there after a restart. The tests look at both sides of a choice: what the panel
 * shows, and what the preferences, the clipboard, the play log or the opened pages hold. The
 * rating test belongs here through its saved answer, which must keep a second won run from asking
 * again. Two helpers read a switch row and play an Endless run to its end, and another tells
 * whether the preferences still have unwritten changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Project/Scripts/Controllers/Controller_Rate_Us.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/UI/Panel_Settings.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioSource.h"
#include "engine/outside/Clipboard.h"
#include "engine/outside/ReviewManager.h"
#include "engine/outside/UrlOpener.h"
#include "haptics/VibrationManager.h"
#include "tests/game/play/PlayedSession.h"

namespace {

using Vorn::Controllers::Controller_Rate_Us;
using Vorn::UI::Panel_Settings;

// The path down to the rows, ending in a slash so that a row's name can follow directly: "Sound"
// gives "SettingsLayer/Panel_Settings/Content/Sound/On/Text".
constexpr const char* kSettingsRows = "SettingsLayer/Panel_Settings/Content/";

/// What a switch row of the settings panel shows: "On" or "Off" (in English).
std::string SwitchShows(const PlayedSession& s, const std::string& row) {
    // An empty text is taken to mean that the On label is not showing, and the Off label is read
    // instead. If neither can be read the result is empty, which fails a comparison with "On" as
    // well as with "Off".
    const std::string on = s.TextAt(kSettingsRows + row + "/On/Text");
    return on.empty() ? s.TextAt(kSettingsRows + row + "/Off/Text") : on;
}

/// A Normal run from the menu that ends at the first obstacle, its continue offer declined.
void PlayANormalRunToItsEnd(PlayedSession& s) {
    ASSERT_TRUE(s.Tap("Endless"));
    ASSERT_TRUE(s.Tap("Start"));
    ASSERT_TRUE(s.Tap("Start"));
    // Nothing steers the balloon while this waits. The screen that follows the declined offer
    // differs between the tests, so each caller waits for its own.
    ASSERT_TRUE(s.WaitForScreen("continue offer", 300.0)) << s.Summary();
    ASSERT_TRUE(s.Tap("No, thanks"));
}

// Checked right after a choice, before anything else could cause a write: a pending change here
// would be lost if the process were killed.
bool AllOnDisk() { return !Engine::Runtime::Current().Preferences().HasPendingChanges(); }

TEST(Settings, ALanguagePickedInTheSettingsTranslatesTheMenuAndStaysAfterARestart) {
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.Shows("Endless"));
    ASSERT_TRUE(s.Tap("Settings"));
    ASSERT_EQ(s.Screen(), "settings");
    ASSERT_TRUE(s.Tap("Language"));
    ASSERT_TRUE(s.Tap("简体中文"));
    EXPECT_TRUE(s.Shows("设置")) << "the panel itself reads in Chinese at once";
    EXPECT_TRUE(AllOnDisk());
    // The list closed with the pick: the copy button it covered answers again.
    EXPECT_EQ(s.TextAt(kSettingsRows + std::string("LanguageList/Chosen")), "");
    // Emptied first, so that the id found afterwards can only have come from the tap. From here on
    // the buttons have to be tapped by their Chinese labels.
    Outside::Clipboard::SetText("");
    ASSERT_TRUE(s.Tap("复制"));
    EXPECT_EQ(Outside::Clipboard::GetText(), s.Record().UserId);
    ASSERT_TRUE(s.Tap("关闭"));
    ASSERT_EQ(s.Screen(), "menu");

    for (const char* text : {"无尽", "挑战", "设置", "游戏"}) EXPECT_TRUE(s.Shows(text)) << text;
    EXPECT_FALSE(s.Shows("Endless"));
    const std::string opponent = s.TextAt("MainMenu/Content/Opponent");
    // Searching backwards from position 0 can match nowhere but at the start, so this asks whether
    // the text begins with the Chinese label.
    EXPECT_EQ(opponent.rfind("对手：", 0), 0u) << opponent;
    EXPECT_EQ(opponent.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"), std::string::npos)
        << "the opponent's name is translated too: " << opponent;

    ASSERT_TRUE(s.Restart());
    EXPECT_TRUE(s.Shows("无尽")) << "the next launch opens in the chosen language";
    // The preference holds the language's English name, not the label that was tapped in the list.
    EXPECT_EQ(Engine::Prefs::GetString(Panel_Settings::LanguagePrefKey, ""), "Chinese (Simplified)");
}

TEST(Settings, TheSoundSwitchDecidesWhetherARunPlaysAnyClip) {
    struct Case {
        bool switchedOff;
        bool anyClip;
    };
    // The run with sound left on is the control: it shows that clips do reach the log, without
    // which an empty log would prove nothing about the switch.
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.switchedOff ? "sound switched off" : "sound left on");
        PlayedSession s;
        ASSERT_TRUE(s.Launch());
        ASSERT_TRUE(s.Tap("Settings"));
        EXPECT_EQ(SwitchShows(s, "Sound"), "On");
        if (c.switchedOff) {
            ASSERT_TRUE(s.Tap("Sound"));
            EXPECT_EQ(SwitchShows(s, "Sound"), "Off");
        }
        ASSERT_TRUE(s.Tap("Close"));
        // Cleared after the panel has closed, so that clips from the launch or from the taps in
        // the settings do not count as the run's.
        Engine::AudioSource::ClearPlayLog();

        PlayANormalRunToItsEnd(s);
        ASSERT_TRUE(s.WaitForScreen("menu", 10.0)) << s.Summary();
        std::vector<std::string> clips;
        for (const auto& played : Engine::AudioSource::PlayLog()) clips.push_back(played.clip);
        if (c.anyClip) {
            EXPECT_NE(std::find(clips.begin(), clips.end(), "PlaySong"), clips.end());
            EXPECT_NE(std::find(clips.begin(), clips.end(), "sfx_dead"), clips.end());
        } else {
            // The message is built just when the check fails, which means there is at least one
            // clip, so front() has something to return.
            EXPECT_TRUE(clips.empty()) << clips.size() << " clips, the first " << clips.front();
        }
    }
}

TEST(Settings, BothSwitchesAreSavedAndShowTheirStateAfterARestart) {
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(Telm::Zintor::VibrationManager::IsInitialized()) << "haptics on by default";
    ASSERT_TRUE(s.Tap("Settings"));
    ASSERT_TRUE(s.Tap("Vibration"));
    // The default of -1 tells a switch saved as off, which is 0, from one that was never saved.
    EXPECT_EQ(Engine::Prefs::GetInt(Panel_Settings::VibrationPrefKey, -1), 0);
    EXPECT_TRUE(AllOnDisk());
    ASSERT_TRUE(s.Tap("Sound"));
    ASSERT_TRUE(s.Tap("Close"));

    ASSERT_TRUE(s.Restart());
    EXPECT_FALSE(Telm::Zintor::VibrationManager::IsInitialized());
    ASSERT_TRUE(s.Tap("Settings"));
    EXPECT_EQ(SwitchShows(s, "Vibration"), "Off");
    EXPECT_EQ(SwitchShows(s, "Sound"), "Off");
    // Switching back on in the restarted game shows that the saved off state does not lock the
    // rows, and that haptics start again without another restart.
    ASSERT_TRUE(s.Tap("Vibration"));
    ASSERT_TRUE(s.Tap("Sound"));
    EXPECT_EQ(SwitchShows(s, "Vibration"), "On");
    EXPECT_EQ(SwitchShows(s, "Sound"), "On");
    EXPECT_TRUE(Telm::Zintor::VibrationManager::IsInitialized());
}

TEST(Settings, ThePlayersIdIsCopiedWithAToastAndThePagesOpen) {
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.Tap("Settings"));
    const std::string id = s.Record().UserId;
    ASSERT_FALSE(id.empty());
    EXPECT_TRUE(s.Shows(id));
    EXPECT_TRUE(s.Shows(Panel_Settings::BuildVersion()));
    ASSERT_TRUE(s.Tap("Copy"));
    EXPECT_EQ(Outside::Clipboard::GetText(), id);
    EXPECT_TRUE(s.Shows("Copied"));
    EXPECT_EQ(s.Screen(), "settings") << "the toast is no screen of its own";
    for (const char* page : {"Contact us", "Privacy policy", "Terms of service"}) ASSERT_TRUE(s.Tap(page)) << page;
    auto* panel = Panel_Settings::Instance();
    ASSERT_NE(panel, nullptr);
    // Comparing whole vectors also checks the order of the pages and that each was opened once.
    EXPECT_EQ(Outside::UrlOpener::OpenedUrls(),
              (std::vector<std::string>{panel->ContactUsUrl(), panel->PrivacyPolicyUrl(), panel->TermsOfServiceUrl()}));
}

TEST(Settings, AWonRunAsksForARatingAndFiveStarsOpenTheStoreReviewOnce) {
    PlayedSession::Options options;
    // With these two values the question comes up after the first won run of the first session.
    options.settings = {{"rate_us_show_session", "0"}, {"rate_us_show_level", "1"}};
    PlayedSession s(options);
    ASSERT_TRUE(s.Launch());
    PlayANormalRunToItsEnd(s);  // the first run beats the best of 0: a win
    ASSERT_TRUE(s.WaitForScreen("rate us", 10.0)) << s.Summary();
    EXPECT_EQ(Engine::Prefs::GetInt(Controller_Rate_Us::RateUsShowedKey, 0), 1);
    ASSERT_TRUE(s.Tap("Star_5"));
    ASSERT_TRUE(s.Tap("Rate now"));
    EXPECT_EQ(s.Screen(), "menu");
    // The review may be launched some frames after the tap, so the session runs until the count is
    // 1, for 5 seconds at most.
    EXPECT_TRUE(s.RunUntil([] { return Outside::ReviewManager::Test::LaunchCount() == 1; }, 5.0));
    EXPECT_EQ(Engine::Prefs::GetInt(Controller_Rate_Us::IsPlayerSendRateKey, 0), 1);

    ASSERT_TRUE(s.Restart());
    // The first run left its score as the best, and a second run might not beat it. Without a win
    // the missing question would say nothing about the saved rating.
    Vorn::Data::Manager_Save_Load::setBest(0);  // a won run again
    PlayANormalRunToItsEnd(s);
    ASSERT_TRUE(s.WaitForScreen("menu", 10.0)) << s.Summary();
    // Gives a late question a second to appear before its absence is checked.
    s.RunSeconds(1.0);
    EXPECT_NE(s.Screen(), "rate us") << "a player who gave five stars is not asked again";
    EXPECT_EQ(Outside::ReviewManager::Test::LaunchCount(), 0) << "this process launched none";
}

}  // namespace
