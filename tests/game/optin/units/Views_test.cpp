// The opt-in popup views as the controller opens them on the canvas template: their pages,
// captions, colours, decorations, timers and meters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "sdk/Scripts/Internal/Keys_IDFA_Optin.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType1.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType10.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType11.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType12.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType14.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType2.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType4.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType5.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType6.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType7.h"
#include "tests/game/optin/units/OptinFixture.h"

namespace {

using namespace VESTRA::UI::IDFAOptin;
using Keys = VESTRA::Internal::Keys_IDFA_Optin;
using Strings = std::vector<std::string>;

// A part that was never set counts as hidden, so EXPECT_FALSE(Shown(...)) also passes for an empty
// handle. The check asks about the hierarchy, so a part can be active itself and still not count
// as shown.
template <class T>
bool Shown(const Engine::Handle<T>& part) {
    return part && part->GetSceneObject().ActiveInHierarchy();
}
template <class T>
std::string TextOf(const Engine::Handle<T>& label) {
    return label ? label->Text() : "<none>";
}

// The tolerance of 0.001 is smaller than one 8-bit colour step (1/255 is about 0.0039), so
// rounding passes but a channel that is off by one still fails. The non-fatal checks report every
// wrong channel in one run.
void ExpectColor(Engine::Color actual, Engine::Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-3f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-3f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-3f) << what;
}

// The three colour channels are given as 0 to 255, but alpha is already a fraction from 0 to 1.
// Rgb(255, 255, 255, 0.3f) is white at 30 %, and an 8-bit alpha has to be divided by the caller,
// as with 160 / 255.0f below.
Engine::Color Rgb(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

// The tests share one order: configure the popup and its extras, call ShowNow, then take the view
// from the controller. View references must be fetched again after a new SetUp. The popup number
// in the configuration is not the number in the member name: 6 opens Type4, 9 Type5, 11 Type7, 14
// Type10, 15 Type11, 16 Type12, 18 Type13 and 19 Type14.
class OptinViewsTest : public OptinFixture {
protected:
    /// The last warm-up click's option, or "none".
    std::string LastWarmupOption() const {
        // Searches from the newest event backwards, so later events of other types do not matter
        // and an older click cannot hide a newer one.
        for (auto it = _events.rbegin(); it != _events.rend(); ++it)
            if (it->type == "warmup_click") return (*it)["option"];
        return "none";
    }
};

TEST_F(OptinViewsTest, TheXButtonShowsAfterItsDelay) {
    struct Case {
        int popupType;
        std::vector<const char*> extras;
        std::int64_t afterSeconds;
        double hiddenAt;  // seconds from the opening: still hidden
        double shownAt;   // < 0: never shown within 10 s
    };
    // A configured delay of 5 is taken as it is, while 0 still means a wait of about three
    // seconds: hidden at 2.9, visible at 3.05. The row without extras proves that the button needs
    // its extra and does not come from the popup type alone.
    const Case cases[] = {
        {2, {"x_button"}, 5, 4.9, 5.05},
        {2, {}, 5, 9.9, -1},
        {1, {"x_button"}, 0, 2.9, 3.05},
        {6, {"x_button"}, 0, 2.9, 3.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popupType);
        // gtest has already called SetUp before the test body and will call TearDown after it.
        // Tearing down first and then setting up again keeps the calls paired, gives each row a
        // fresh controller state, and stays balanced when a row leaves early through continue.
        TearDown();
        SetUp();
        auto& config = Configure(c.popupType);
        for (const char* extra : c.extras) AddExtra(config, extra).set_after_seconds(c.afterSeconds);
        ShowNow();
        Engine::SceneObject* x = nullptr;
        if (c.popupType == 1) x = &Controller()->Type1->XButton->GetSceneObject();
        if (c.popupType == 2) x = &Controller()->Type2->XButton->GetSceneObject();
        if (c.popupType == 6) {
            // The card of popup type 6 sets itself up only on its own refresh.
            Controller()->Type4->Refresh();
            x = &Controller()->Type4->XButton->GetSceneObject();
        }
        // This check is fatal because the pointer is dereferenced right after it. A new row with a
        // popup type not handled above stops here.
        ASSERT_NE(x, nullptr);
        RunSeconds(c.hiddenAt);
        EXPECT_FALSE(x->ActiveSelf());
        if (c.shownAt < 0) continue;
        // Time adds up across calls, so only the difference is run: 4.9 and then 0.15 seconds make
        // 5.05 since the opening.
        RunSeconds(c.shownAt - c.hiddenAt);
        EXPECT_TRUE(x->ActiveSelf());
    }
}

TEST_F(OptinViewsTest, TypeOneTakesTheControllersColours) {
    Configure(1);
    ShowNow();
    auto& v = *Controller()->Type1;
    ExpectColor(v.TitleText->GetColor(), Rgb(255, 255, 255), "dark title");
    ExpectColor(v.PopupBackgroundImage->GetColor(), Rgb(45, 46, 47), "dark background");
    ExpectColor(v.Seperator1->GetColor(), Rgb(255, 255, 255, 0.3f), "dark separator");
    ExpectColor(v.XButtonText->GetColor(), Rgb(255, 255, 255), "dark X");
    ExpectColor(v.YesButton->GetColor(), Rgb(48, 123, 246), "caption");
    ExpectColor(v.YesButtonOverlay->GetColor(), Rgb(0, 0, 0, 0), "no highlight");

    // No Refresh follows this call, so changing the mode must recolour the open view by itself.
    Controller()->SetColorMode(false);
    ExpectColor(v.DescText->GetColor(), Rgb(0, 0, 0), "light text");
    ExpectColor(v.PopupBackgroundImage->GetColor(), Rgb(215, 211, 215), "light background");
    ExpectColor(v.Seperator2->GetColor(), Rgb(0, 0, 0, 0.3f), "light separator");
    ExpectColor(v.XButtonText->GetColor(), Rgb(0, 0, 0), "light X");

    // The extra is added while the popup is already open, and the view is then refreshed to pick
    // it up. Only the yes side changes: its caption turns white on the blue overlay while the no
    // caption keeps its blue.
    AddExtra(*Set().mutable_configs(0), "highlighted_yes");
    v.Refresh();
    ExpectColor(v.YesButtonOverlay->GetColor(), Rgb(75, 163, 252), "highlight");
    ExpectColor(v.YesButton->GetColor(), Rgb(255, 255, 255), "highlighted caption");
    ExpectColor(v.NoButton->GetColor(), Rgb(48, 123, 246), "the other caption");
}

TEST_F(OptinViewsTest, TypeOneSubliminalColoursLastExtraWins) {
    struct Case {
        std::vector<const char*> extras;
        float alpha;
        bool full;
        Engine::Color fullColor;
    };
    // The first two rows hold the same extras in opposite order: ending on the small one gives
    // alpha 1.0, ending on the full one 0.8. The background_subliminal rows use the single full
    // image instead and leave the top and bottom halves transparent.
    const Case cases[] = {
        {{"full_subliminal_colors", "small_subliminal_colors"}, 1.0f, false, {}},
        {{"small_subliminal_colors", "full_subliminal_colors"}, 0.8f, false, {}},
        {{"full_subliminal_colors_no_transparency"}, 1.0f, false, {}},
        {{}, 0.0f, false, {}},
        {{"background_subliminal"}, 0.0f, true, Rgb(255, 255, 255, 160 / 255.0f)},
        {{"background_subliminal_full"}, 0.0f, true, Rgb(180, 180, 180)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extras.empty() ? "none" : c.extras.front());
        TearDown();
        SetUp();
        auto& config = Configure(1);
        for (const char* extra : c.extras) AddExtra(config, extra);
        ShowNow();
        auto& v = *Controller()->Type1;
        EXPECT_FLOAT_EQ(v.BackgroundTop->GetColor().a, c.alpha);
        EXPECT_FLOAT_EQ(v.BackgroundBottom->GetColor().a, c.alpha);
        EXPECT_EQ(Shown(v.BackgroundFull), c.full);
        // The colour is compared only when the image is expected, because the other rows leave
        // fullColor at its default.
        if (c.full) ExpectColor(v.BackgroundFull->GetColor(), c.fullColor, "full background");
    }
}

TEST_F(OptinViewsTest, TypeOneIconTokensReplaceTheDescription) {
    const std::pair<const char*, const char*> tokens[] = {
        {"$ICON_SUGAR", "Optin_IconSugar"},   {"$ICON_USAFLAG", "Optin_IconFlag"},
        {"$ICON_ROSE", "Optin_IconRose"},     {"$ICON_EARTH", "Optin_IconEarth"},
        {"$ICON_VIOLET", "Optin_IconViolet"}, {"$ICON_APPLEVSANDROID", "Optin_IconAppleVAndroid"},
        {"$ICON_HEART", "Optin_IconHeart"},   {"$ICON_COW", "Optin_IconCow"},
    };
    for (const auto& [token, sprite] : tokens) {
        SCOPED_TRACE(token);
        TearDown();
        SetUp();
        Configure(1);
        Set().mutable_texts(0)->set_desc(token);
        ShowNow();
        auto& v = *Controller()->Type1;
        EXPECT_TRUE(Shown(v.QuestionIcon));
        EXPECT_EQ(v.QuestionIcon->SpriteName(), sprite);
        EXPECT_FALSE(Shown(v.DescText));
        EXPECT_FLOAT_EQ(v.TitleText->GetRectTransform()->OffsetMax().y, 170.0f);
    }
    // The fixture is not restarted here. The view from the last token is still open with its icon
    // visible, so Refresh must also hide the icon again and bring the description back.
    Configure(1);
    Set().mutable_texts(0)->set_desc("$icon_cow");
    Controller()->Type1->Refresh();
    EXPECT_FALSE(Shown(Controller()->Type1->QuestionIcon)) << "another letter case is text";
    EXPECT_EQ(TextOf(Controller()->Type1->DescText), "$icon_cow");
}

TEST_F(OptinViewsTest, TypeOneCaptionsFollowTheButtonsAndTheQuestionPages) {
    auto& config = Configure(1);
    ShowNow();
    auto& v = *Controller()->Type1;
    EXPECT_EQ(TextOf(v.TitleText), "Let \"Vorn\" know you") << "configured texts are translated";
    EXPECT_EQ(TextOf(v.YesButton), "Allow");
    EXPECT_EQ(TextOf(v.NoButton), "Not now");

    // Removes the button at index 1, the "Not now" one, so that only the yes button is left.
    config.mutable_data()->mutable_buttons()->DeleteSubrange(1, 1);
    v.Refresh();
    EXPECT_TRUE(Shown(v.YesButton));
    EXPECT_FALSE(Shown(v.NoButton)) << "one button: one caption";
    EXPECT_TRUE(Shown(v.Seperator1));
    EXPECT_FALSE(Shown(v.Seperator2));

    // Question pages: six buttons in pairs, a yes moves to the next pair.
    config.mutable_data()->clear_buttons();
    // The buttons end up as Yes 1, No 1, Yes 2, No 2, Yes 3, No 3. A page with zero-based index n
    // shows buttons 2n and 2n + 1, so the second page takes indices 2 and 3. The order of adding
    // therefore decides the pairs.
    for (int i = 1; i <= 3; ++i) {
        AddButton(config, 1, "Yes " + std::to_string(i));
        AddButton(config, 0, "No " + std::to_string(i));
    }
    AddExtra(config, "question_multiple", 0, 7);
    AddExtra(config, "question_multiple", 1, 7);
    v.Refresh();
    EXPECT_EQ(TextOf(v.YesButton), "Yes 1");
    EXPECT_EQ(TextOf(v.NoButton), "No 1");
    v.OnOptionYes();
    EXPECT_EQ(TextOf(v.YesButton), "Yes 2");
    EXPECT_EQ(TextOf(v.NoButton), "No 2");
    // The only event is the impression from the opening. Moving to the next page must not record a
    // click.
    EXPECT_TRUE(EventTypes() == Strings{"warmup_impression"}) << "a page is no answer";
}

TEST_F(OptinViewsTest, TypeOneParticlesAnswerWhenTheirAnimationEnds) {
    struct Case {
        const char* extra;
        bool yes;
        const char* option;
    };
    // A decline with the pensive emoji stays a decline.
    const Case cases[] = {
        {"sad_face_particle", false, "0"}, {"confetti_particle", true, "1"}, {"happy_face_particle", true, "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        TearDown();
        SetUp();
        AddExtra(Configure(1), c.extra);
        ShowNow();
        auto& v = *Controller()->Type1;
        if (c.yes) v.OnOptionYes();
        else v.OnPopupNo();
        EXPECT_EQ(LastWarmupOption(), "none") << "the emoji plays first";
        EXPECT_TRUE(Shown(c.yes ? v.EmojiYes : v.EmojiNo));
        // Lets the emoji animation run to its end. The answer is recorded by that end and not by
        // the press, so a check before this point still finds no click.
        RunSeconds(2.1);
        EXPECT_EQ(LastWarmupOption(), c.option);
        EXPECT_EQ(Controller()->WarmupChoice(), c.yes ? 1 : 0);
    }
}

TEST_F(OptinViewsTest, TypeOneEmojiSitRightOfTheirCaptions) {
    AddExtra(Configure(1), "emoji");
    ShowNow();
    auto& v = *Controller()->Type1;
    EXPECT_TRUE(Shown(v.EmojiYes));
    EXPECT_TRUE(Shown(v.EmojiNo));
    // The positions come from the laid-out captions and are compared with each other, so changing
    // the button texts in the fixture can change the outcome.
    const float yesX = v.EmojiYes->GetRectTransform()->AnchoredPosition().x;
    const float noX = v.EmojiNo->GetRectTransform()->AnchoredPosition().x;
    EXPECT_GT(yesX, 60.0f);
    EXPECT_GT(noX, yesX) << "\"Not now\" is longer than \"Allow\"";
}

TEST_F(OptinViewsTest, TypeTwoMoreInfoPageAndItsWayBack) {
    auto& config = Configure(2);
    AddExtra(config, "more_info_transition").set_text("We never sell your data.");
    ShowNow();
    auto& v = *Controller()->Type2;
    // With the more_info_transition extra, a decline opens the information page instead of
    // answering. From then on OnOptionYes depends on the page: the first call below is "Back", the
    // second is the real accept, which also closes the view.
    v.OnOptionNo();
    EXPECT_EQ(TextOf(v.YesButton), "Back");
    EXPECT_EQ(TextOf(v.DescText), "We never sell your data.") << "shown as it stands";
    EXPECT_FALSE(Shown(v.NoButton));
    EXPECT_EQ(LastWarmupOption(), "none");
    v.OnOptionYes();
    EXPECT_EQ(TextOf(v.YesButton), "Allow");
    EXPECT_EQ(TextOf(v.DescText), "We show ads that fit you.");
    EXPECT_EQ(LastWarmupOption(), "none") << "Back is no answer";
    v.OnOptionYes();
    EXPECT_EQ(LastWarmupOption(), "1");
    EXPECT_FALSE(v.GetSceneObject().ActiveSelf());
}

// The toggle starts off and each OnToggle call flips it. The rule is checked on the button's
// interactable state, without pressing the button.
TEST_F(OptinViewsTest, TypeFiveAcceptsOnlyWithTheToggleOn) {
    Configure(9);
    ShowNow();
    auto& v = *Controller()->Type5;
    EXPECT_FALSE(v.OptionButton->Interactable());
    v.OnToggle();
    EXPECT_TRUE(v.OptionButton->Interactable());
    v.OnToggle();
    EXPECT_FALSE(v.OptionButton->Interactable());
}

TEST_F(OptinViewsTest, TypeElevenConfirmationSteps) {
    Configure(11);
    ShowNow();
    auto& v = *Controller()->Type7;
    v.OnOptionNo();
    v.OnOptionYes();
    EXPECT_TRUE(EventTypes() == Strings{"warmup_impression"}) << "without steps both buttons do nothing";

    TearDown();
    SetUp();
    auto& config = Configure(11);
    // The copies keep the remaining fields of text 0 and change only the id and the description.
    // The ids 8 and 9 are what the "multiple" extras below refer to.
    Set().add_texts()->CopyFrom(Set().texts(0));
    Set().mutable_texts(1)->set_id(8);
    Set().mutable_texts(1)->set_desc("Second step");
    Set().add_texts()->CopyFrom(Set().texts(0));
    Set().mutable_texts(2)->set_id(9);
    Set().mutable_texts(2)->set_desc("First step");
    // The step with number 1 is added first and is also expected first, so a lower number does not
    // mean an earlier step. The descriptions "Second step" and "First step" follow these numbers,
    // not the order on screen.
    AddExtra(config, "multiple", 1, 8);
    AddExtra(config, "multiple", 0, 9);
    ShowNow();
    auto& w = *Controller()->Type7;
    const std::string firstPage = TextOf(w.DescText);
    w.OnOptionNo();
    EXPECT_EQ(TextOf(w.TitleText), "Are you sure?");
    EXPECT_EQ(TextOf(w.DescText), "Second step");
    EXPECT_EQ(TextOf(w.OptionYesText), "OK");
    EXPECT_EQ(TextOf(w.OptionNoText), "More Info");
    w.OnOptionNo();  // "More Info"
    EXPECT_EQ(TextOf(w.DescText), "First step");
    EXPECT_EQ(TextOf(w.OptionYesText), "Back");
    EXPECT_EQ(TextOf(w.OptionNoText), "I understand and confirm");
    // "Back" on the last step returns to the first page, not to the step before it, and the index
    // starts again at 0.
    w.OnOptionYes();  // "Back"
    EXPECT_EQ(TextOf(w.DescText), firstPage);
    EXPECT_EQ(w.CurrentIndex(), 0);
    // Walks the whole way again after the reset: the first decline opens text 8, the second opens
    // text 9, and the third confirms. That last press is on the no button, yet it is recorded as
    // option 1.
    w.OnOptionNo();
    w.OnOptionNo();
    EXPECT_EQ(LastWarmupOption(), "none");
    w.OnOptionNo();  // "I understand and confirm"
    EXPECT_EQ(LastWarmupOption(), "1") << "every path ends in an accept";
}

TEST_F(OptinViewsTest, TypeFourteenAggressiveAcceptsEitherWayAfterTheFirstDecline) {
    for (bool aggressive : {true, false}) {
        SCOPED_TRACE(aggressive);
        TearDown();
        SetUp();
        auto& config = Configure(14);
        AddExtra(config, "multiple", 0, 7);
        AddExtra(config, "emoji");
        if (aggressive) AddExtra(config, "aggressive_optin");
        ShowNow();
        auto& v = *Controller()->Type10;
        // The first decline opens the confirmation step in both variants and does not answer yet.
        // What differs is the step itself: the aggressive one keeps the usual captions and emoji,
        // and its yes accepts, while the plain one offers "Back" and hides the emoji although the
        // extra is set.
        v.OnOptionNo();
        EXPECT_EQ(TextOf(v.TitleText), "Are you sure?");
        EXPECT_EQ(TextOf(v.OptionYesText), aggressive ? "Allow" : "Back");
        EXPECT_EQ(TextOf(v.OptionNoText), aggressive ? "Not now" : "I understand and confirm");
        EXPECT_EQ(Shown(v.EmojiYes), aggressive);
        v.OnOptionYes();
        EXPECT_EQ(LastWarmupOption(), aggressive ? "1" : "none");
        if (!aggressive) {
            EXPECT_EQ(TextOf(v.OptionYesText), "Allow") << "Back leads to the first page";
        }
    }
}

TEST_F(OptinViewsTest, TapMeterFillsByQuartersAndAccepts) {
    auto& config = Configure(15);
    // Four taps of 25 reach 100 % on exactly the tap that also completes tap_count, so both limits
    // are met together. Changing one number without the other changes what this test covers.
    AddExtra(config, "progress_amount", 25);
    AddExtra(config, "tap_count", 4);
    ShowNow();
    auto& v = *Controller()->Type11;
    for (const char* shown : {"25%", "50%", "75%"}) {
        v.OnButtonClick();
        EXPECT_EQ(TextOf(v.ProgressBarText), shown);
        EXPECT_EQ(LastWarmupOption(), "none");
    }
    v.OnButtonClick();
    EXPECT_EQ(TextOf(v.ProgressBarText), "100%");
    EXPECT_EQ(LastWarmupOption(), "1");
    EXPECT_TRUE(v.GetSceneObject().ActiveSelf()) << "the accept keeps the view until the real dialog";
    // The caption is right immediately after the tap, but the bar's fill is read only after a
    // short run, which gives it time to catch up.
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(v.ProgressBarImage->FillAmount(), 1.0f);
}

TEST_F(OptinViewsTest, KillProgressDrainsElevenHundredthsPerSecondAndStopsAtZero) {
    auto& config = Configure(15);
    AddExtra(config, "progress_amount", 25);
    AddExtra(config, "tap_count", 4);
    AddExtra(config, "kill_progress");
    ShowNow();
    auto& v = *Controller()->Type11;
    v.OnButtonClick();
    v.OnButtonClick();
    // Both taps come before any time passes, so the drain starts from 0.50. One second takes 0.11
    // and leaves 0.39. The tolerance of 0.005 equals about 0.045 seconds of draining, which leaves
    // room for the frame steps.
    RunSeconds(1);
    EXPECT_NEAR(v.CurrentProgress(), 0.50f - 0.11f, 0.005f);
    EXPECT_EQ(TextOf(v.ProgressBarText), "39%");
    // The remaining 0.39 is used up after about 3.5 seconds, so four seconds run past zero and
    // show that the value does not go negative.
    RunSeconds(4);
    EXPECT_FLOAT_EQ(v.CurrentProgress(), 0.0f) << "it stays at 0";
    const std::string last = TextOf(v.ProgressBarText);
    const float fill = v.ProgressBarImage->FillAmount();
    EXPECT_GT(fill, 0.0f) << "at 0 the bar is not drawn again: it keeps the last, small value";
    EXPECT_LT(fill, 0.01f);
    RunSeconds(1);
    EXPECT_EQ(TextOf(v.ProgressBarText), last);
    EXPECT_FLOAT_EQ(v.ProgressBarImage->FillAmount(), fill);
}

TEST_F(OptinViewsTest, TypeSixteenKeepsItsTapsBetweenOpenings) {
    auto& config = Configure(16, "even_no");
    // Three taps of 20 make only 60 %, so the accept at the end comes from the tap count and not
    // from a full meter.
    AddExtra(config, "progress_amount", 20);
    AddExtra(config, "tap_count", 3);
    ShowNow();
    Controller()->Type12->OnButtonClick();
    Controller()->Type12->OnButtonClick();
    // Closes and reopens the popup within the same fixture, with no TearDown in between, since the
    // count has to survive exactly this step.
    Controller()->DisableAll();
    ShowNow();
    EXPECT_EQ(Controller()->Type12->ClickCount(), 2);
    Controller()->Type12->OnButtonClick();
    EXPECT_EQ(LastWarmupOption(), "1") << "the third tap of both openings accepts";
    EXPECT_FALSE(Controller()->Type12->GetSceneObject().ActiveSelf()) << "and closes at once";
}

TEST_F(OptinViewsTest, IconDialogsPreferTheWarningIcon) {
    struct Case {
        std::vector<const char*> extras;
        int shown;  // default, warning, games
    };
    // Both orders of the two extras give the warning icon, so here a fixed priority decides and
    // not the last extra, unlike the subliminal colours of type 1.
    const Case cases[] = {
        {{"warning_icon", "games_icon"}, 1}, {{"games_icon", "warning_icon"}, 1}, {{"games_icon"}, 2}, {{}, 0}};
    for (int type : {18, 19}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(type) + " " + std::to_string(c.shown));
            TearDown();
            SetUp();
            auto& config = Configure(type);
            for (const char* extra : c.extras) AddExtra(config, extra);
            ShowNow();
            // The pictures are listed in the order that Case::shown counts: default, warning,
            // games. For type 18 the default is CatIcon; for type 19 the games place is held by
            // OldImage.
            std::vector<bool> pictures;
            if (type == 18) {
                auto& v = *Controller()->Type13;
                pictures = {Shown(v.CatIcon), Shown(v.WarningIcon), Shown(v.GamesIcon)};
            } else {
                auto& v = *Controller()->Type14;
                pictures = {Shown(v.DefaultTopImage), Shown(v.WarningImage), Shown(v.OldImage)};
            }
            // Checks all three places, so exactly one picture may be visible and the other two
            // must be hidden.
            for (int i = 0; i < 3; ++i) EXPECT_EQ(pictures[static_cast<std::size_t>(i)], i == c.shown) << i;
        }
    }
}

}  // namespace
