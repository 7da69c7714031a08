/*
 * Checks the settings panel by calling its click handlers and comparing the stored preferences,
 * texts and active objects that result. BuildScreens creates the panel; a preference written
 * before that call plays the part of a choice saved by an earlier process. The vibration and sound
 * switches also log "settings" events, and the tests let one frame run before reading those. The
 * version text is checked without a fixture, since it depends on its three arguments alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Plugins/KQ/Runtime/Expansion_Scene.h"
#include "Project/Scripts/Controllers/Controller_Sound.h"
#include "Project/Scripts/Controllers/TipsPopup.h"
#include "Project/Scripts/Data/UserData.h"
#include "Settings_Fixture.h"
#include "engine/core/Prefs.h"
#include "engine/media/AudioSource.h"
#include "engine/outside/Clipboard.h"
#include "engine/outside/UrlOpener.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichText.h"
#include "haptics/Vibrations.h"

namespace {

using Vorn::UI::Panel_Settings;
namespace Haptics = Telm::Zintor;

class Panel_Settings_test : public Settings_Fixture {
protected:
    // An empty handle counts as not shown, so a missing object is reported as a failed check and
    // is not dereferenced.
    bool Shown(const Engine::Handle<Engine::SceneObject>& object) const { return object && object->ActiveSelf(); }
    /// The "action" of each "settings" event so far.
    std::vector<std::string> SettingsActions() const {
        std::vector<std::string> actions;
        for (const auto& entry : EventLogEntries("settings")) {
            const auto at = entry.find("action : ");
            // 9 is the length of "action : ", so an entry holding "action : sound_off" and a
            // newline gives "sound_off". Without a newline the length becomes huge and substr
            // stops at the end of the entry. An entry with no action still adds an empty string,
            // so the number of events stays visible.
            actions.push_back(at == std::string::npos ? "" : entry.substr(at + 9, entry.find('\n', at) - at - 9));
        }
        return actions;
    }
};

TEST(Panel_Settings_Version, TextOfVersionBuildAndDevelopmentBuild) {
    struct Case {
        const char* version;
        const char* build;
        bool isDevelopment;
        const char* shown;
    };
    // An empty build drops the parentheses as well as the number, and the development suffix is
    // added independently of that: "2.0" with no build gives "V2.0, Dev Build".
    for (const Case& c : {Case{"1.4.2", "57", false, "V1.4.2(57)"}, Case{"1.4.2", "", false, "V1.4.2"},
                          Case{"1.4.2", "57", true, "V1.4.2(57), Dev Build"}, Case{"2.0", "", true, "V2.0, Dev Build"}})
        EXPECT_EQ(Panel_Settings::VersionText(c.version, c.build, c.isDevelopment), c.shown) << c.version << c.build;
}

TEST_F(Panel_Settings_test, CreationRegistersTheIdAndHidesTheInvisiblePanelForGood) {
    BuildScreens();
    EXPECT_EQ(Panel_Settings::Instance(), settings);
    EXPECT_EQ(settings->_uid->Text(), Vorn::Data::Manager_Save::Instance()->UserData().UserId);
    EXPECT_FALSE(settings->_uid->Text().empty());
    EXPECT_EQ(settings->_version->Text(), Panel_Settings::BuildVersion());
    // Read before any time passes. The object is expected to be inactive only half a second later,
    // so until then it has to be fully transparent.
    EXPECT_FALSE(settings->canvasGroup->Alpha() > 0.0f) << "nobody sees the creation's hide";
    Seconds(0.5);
    EXPECT_FALSE(settings->GetSceneObject().ActiveSelf());
    // Shown and closed again and again, it never becomes a pooled popup.
    for (int i = 0; i < 3; ++i) {
        settings->Show(true);
        Seconds(0.5);
        EXPECT_TRUE(settings->GetSceneObject().ActiveInHierarchy());
        settings->OnClickClose();
        // The second close arrives while the first is still under way. It must neither put the
        // panel into the pool nor leave it among the active popups.
        settings->OnClickClose();
        Seconds(0.5);
        EXPECT_FALSE(settings->GetSceneObject().ActiveSelf());
        EXPECT_EQ(popups->PoolCount<Panel_Settings>(), 0);
        EXPECT_TRUE(popups->ActivePopups().empty());
    }
    EXPECT_EQ(EventLogEntries("open_window").size(), 3u) << "one per opening, none at creation";
}

TEST_F(Panel_Settings_test, VibrationSwitchWritesOneOrZeroAtOnceAndDrivesTheHaptics) {
    struct Case {
        // No value means the key is absent, which differs from a stored 0.
        std::optional<int> saved;  // before the process starts
        bool onAtStart;
        int afterClick;
        const char* action;
    };
    // An absent key and 1 both start with vibration on; 0 and any other number, here 7, start with
    // it off. A click then stores plain 0 or 1, so 7 becomes 1.
    for (const Case& c : {Case{std::nullopt, true, 0, "Off_vibration"}, Case{1, true, 0, "Off_vibration"},
                          Case{0, false, 1, "vibration_on"}, Case{7, false, 1, "vibration_on"}}) {
        SCOPED_TRACE(c.saved ? std::to_string(*c.saved) : "absent");
        // Every case starts a new process, which is why exactly one action is expected at the end
        // of each round.
        StartProcess();
        // Has to come after the process starts and before BuildScreens, because the panel takes
        // its starting state while it is being created.
        if (c.saved) Engine::Prefs::SetInt(Panel_Settings::VibrationPrefKey, *c.saved);
        BuildScreens();
        EXPECT_EQ(settings->IsVibrationEnabled(), c.onAtStart);
        EXPECT_EQ(Haptics::VibrationManager::IsInitialized(), c.onAtStart);
        EXPECT_EQ(Shown(settings->vibrationOn), c.onAtStart);
        EXPECT_EQ(Shown(settings->vibrationOff), !c.onAtStart);

        settings->OnVibrationButtonClick();
        // The fallback -5 is neither 0 nor 1, so a click that stored nothing cannot pass for one
        // that did.
        EXPECT_EQ(Engine::Prefs::GetInt(Panel_Settings::VibrationPrefKey, -5), c.afterClick);
        EXPECT_TRUE(Flushed());
        EXPECT_EQ(Haptics::VibrationManager::IsInitialized(), c.afterClick == 1);
        EXPECT_EQ(Shown(settings->vibrationOn), c.afterClick == 1);
        EXPECT_EQ(settings->IsVibrationEnabled(), c.afterClick == 1);
        Frames(1);
        EXPECT_EQ(SettingsActions(), std::vector<std::string>{c.action});
    }
}

TEST_F(Panel_Settings_test, VibrationOffThenOnPlaysTheSelectionPresetAndLogsBoth) {
    BuildScreens();
    settings->OnVibrationButtonClick();
    // No preference is stored, so the panel starts with vibration on: the first click turns it off
    // and this one turns it on again, queuing the preset compared below.
    settings->OnVibrationButtonClick();
    const auto& queued = Haptics::VibrationManager::Queued();
    EXPECT_EQ(queued.Pattern, Haptics::Vibrations::Selection.Pattern);
    EXPECT_EQ(queued.Amplitude, Haptics::Vibrations::Selection.Amplitude);
    Frames(1);
    EXPECT_EQ(SettingsActions(), (std::vector<std::string>{"Off_vibration", "vibration_on"}));
}

TEST_F(Panel_Settings_test, SoundSwitchGoesThroughTheSoundControllerBothWays) {
    // The panel's sound switch works on a real controller here, so one is put together with its
    // two audio sources before the panel is built.
    auto& player = Engine::SceneObject::Create("Controller_Sound");
    auto& sound = player.AddComponent<Vorn::Controllers::Controller_Sound>();
    sound.bgmAudioSource =
        &Engine::SceneObject::Create("Bgm", &player.GetTransform()).AddComponent<Engine::AudioSource>();
    sound.sfxAudioSource =
        &Engine::SceneObject::Create("Sfx", &player.GetTransform()).AddComponent<Engine::AudioSource>();
    BuildScreens();
    settings->OnSoundButtonClick();
    // Sound off is stored as -1 and on as 1, unlike vibration's 0 and 1. The fallback 0 therefore
    // stands for a key that was never written.
    EXPECT_EQ(Engine::Prefs::GetInt(Vorn::Controllers::Controller_Sound::SoundPrefKey, 0), -1);
    EXPECT_FALSE(settings->IsSoundEnabled());
    EXPECT_TRUE(Shown(settings->soundOff));
    EXPECT_FALSE(Shown(settings->soundOn));
    // An effect requested while the sound is off; the test goes straight on to switch it back on
    // and asserts nothing about the effect itself.
    sound.PlaySfx("sfx_Click", 1.0f);
    settings->OnSoundButtonClick();
    EXPECT_EQ(Engine::Prefs::GetInt(Vorn::Controllers::Controller_Sound::SoundPrefKey, 0), 1);
    EXPECT_TRUE(settings->IsSoundEnabled());
    EXPECT_TRUE(Shown(settings->soundOn));
    Frames(1);
    EXPECT_EQ(SettingsActions(), (std::vector<std::string>{"sound_off", "sound_on"}));
}

TEST_F(Panel_Settings_test, PickingALanguageTranslatesAtOnceSavesItAndTellsTheListeners) {
    BuildScreens();
    ASSERT_EQ(settings->_languageList.size(), Engine::Localization::Table().Languages().size());
    // The checks below use rows 0 and 1 directly, so the test stops here if the table has any
    // other number of languages.
    ASSERT_EQ(settings->_languageList.size(), 2u);
    int raised = 0;
    auto sub = settings->ChangeLanguageEvent().Subscribe([&] { ++raised; });
    settings->Show(false);
    settings->OnClickLanguage();
    ASSERT_TRUE(settings->IsLanguageListOpen());

    // Languages are chosen and saved by their English id, while the two labels checked below show
    // the language's own name.
    settings->OnClickLanguageItem("Chinese (Simplified)");
    EXPECT_EQ(Engine::Localization::CurrentLanguage(), "Chinese (Simplified)");
    EXPECT_EQ(Engine::Prefs::GetString(Panel_Settings::LanguagePrefKey, ""), "Chinese (Simplified)");
    EXPECT_TRUE(Flushed()) << "the choice survives a crash";
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(settings->IsLanguageListOpen()) << "the list closes with the pick";
    EXPECT_FALSE(Shown(settings->_languagePanel));
    EXPECT_EQ(settings->_languageText->Text(), "简体中文");
    EXPECT_EQ(settings->_languageText_Select->Text(), "简体中文");
    struct Entry {
        std::size_t index;
        bool chosen;
        const char* color;
        float fontSizeMax;
    };
    for (const Entry& e : {Entry{0, false, "#4b4a55", 50.0f}, Entry{1, true, "#098b44", 56.0f}}) {
        const auto& item = settings->_languageList[e.index];
        EXPECT_EQ(Shown(item.selected), e.chosen) << item.id;
        const auto want = KQ::Expansion::HexToColor(e.color);
        const auto got = item.language->GetColor();
        // The tolerance absorbs float rounding but is far below one step of an 8-bit colour
        // channel, about 0.0039, so a neighbouring colour still fails.
        EXPECT_NEAR(got.r, want.r, 1e-4) << item.id;
        EXPECT_NEAR(got.g, want.g, 1e-4) << item.id;
        EXPECT_NEAR(got.b, want.b, 1e-4) << item.id;
        EXPECT_EQ(item.language->FontSizeMax(), e.fontSizeMax) << item.id;
    }
    // The row names each language in that language, so switching to Chinese leaves this one as it
    // was.
    EXPECT_EQ(settings->_languageList[0].language->Text(), "English");
}

TEST_F(Panel_Settings_test, TheSavedLanguageIsTheOneANewProcessShows) {
    // Stored before the screens are built, as if chosen in an earlier process; no click follows,
    // so creation alone has to apply it.
    Engine::Prefs::SetString(Panel_Settings::LanguagePrefKey, "Chinese (Simplified)");
    BuildScreens();
    EXPECT_EQ(Engine::Localization::CurrentLanguage(), "Chinese (Simplified)");
    EXPECT_EQ(settings->_languageText->Text(), "简体中文");
    EXPECT_TRUE(Shown(settings->_languageList[1].selected));
}

TEST_F(Panel_Settings_test, ClosingOrReopeningClosesAnOpenLanguageList) {
    BuildScreens();
    settings->Show(true);
    settings->OnClickLanguage();
    ASSERT_TRUE(Shown(settings->_languagePanel));
    settings->Hide(true);
    // Checked with no time passed since Hide, so the list has to close at once and not at the end
    // of the panel's own fade.
    EXPECT_FALSE(settings->IsLanguageListOpen());
    EXPECT_FALSE(Shown(settings->_languagePanel));
    Seconds(0.5);
    settings->Show(true);
    settings->OnClickLanguage();
    settings->Show(true);  // opened again while shown
    EXPECT_FALSE(Shown(settings->_languagePanel));
}

TEST_F(Panel_Settings_test, CopyPutsTheIdOnTheClipboardWithTheCopiedToast) {
    BuildScreens();
    settings->Show(false);
    settings->OnClickCopyUid();
    EXPECT_EQ(Outside::Clipboard::GetText(), Vorn::Data::Manager_Save::Instance()->UserData().UserId);
    // The settings panel is shown but is not itself an active popup, so the toast is the single
    // entry.
    ASSERT_EQ(popups->ActivePopups().size(), 1u);
    auto* toast = dynamic_cast<Vorn::Controllers::TipsPopup*>(popups->ActivePopups().front().Get());
    // The cast gives null if the popup is of another type, and stopping here keeps the next line
    // from dereferencing it.
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->tipText->Text(), "Copied");
}

TEST_F(Panel_Settings_test, ThePagesOpenTheirOwnAddresses) {
    BuildScreens();
    settings->OnClickContactUs();
    settings->OnClickPrivacyPolicy();
    settings->OnClickTermsOfService();
    const std::vector<std::string> opened = Outside::UrlOpener::OpenedUrls();
    EXPECT_EQ(opened, (std::vector<std::string>{settings->ContactUsUrl(), settings->PrivacyPolicyUrl(),
                                                settings->TermsOfServiceUrl()}));
    // The comparison above proves that each click opens the address its getter returns, in click
    // order; this checks how each address begins.
    for (const auto& url : opened) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
}

}  // namespace
