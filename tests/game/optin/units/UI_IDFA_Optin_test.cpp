// The opt-in controller: placements, the occurrence rules, refusals, the saved keys and the four
// events, on a canvas made as a process makes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "sdk/Scripts/Internal/Keys_IDFA_Optin.h"
#include "sdk/Scripts/UI/Constants_IDFA_Optin.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType17.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType6.h"
#include "sdk/Scripts/UI/Popup_IDFA_Optin.h"
#include "tests/game/optin/units/OptinFixture.h"

namespace {

using namespace VESTRA::UI::IDFAOptin;
using Keys = VESTRA::Internal::Keys_IDFA_Optin;
using Strings = std::vector<std::string>;

// The numbers and texts are what configurations are written in: a placement arrives as a number,
// so "4" has to stay FirstWin, and occurrences and extras arrive as text. Renumbering or renaming
// one would change what an existing configuration means.
TEST(OptinEnums, ValuesAndConfigurationNames) {
    const std::pair<OptinPlace, int> places[] = {
        {OptinPlace::Off, 0},        {OptinPlace::SessionStart, 1},
        {OptinPlace::Level1, 2},     {OptinPlace::Level2, 3},
        {OptinPlace::FirstWin, 4},   {OptinPlace::DebugPanel, 5},
        {OptinPlace::SRDebugger, 6}, {OptinPlace::Banner, 7},
        {OptinPlace::Custom, 8},     {OptinPlace::SecondLevelInSession, 9},
    };
    for (const auto& [place, value] : places) EXPECT_EQ(static_cast<int>(place), value) << NameOf(place);
    EXPECT_EQ(NameOf(OptinPlace::SecondLevelInSession), "SecondLevelInSession");

    // Each row gives the configuration text, the value, its number and its display name. The
    // display name is the one that appears in log lines, as in "t1, FirstWin, EveryTime".
    const std::tuple<const char*, Occurence, int, const char*> occurences[] = {
        {"every_time", Occurence::EveryTime, 0, "EveryTime"},
        {"once", Occurence::Once, 1, "Once"},
        {"every_level_until_5", Occurence::EveryLevel5, 2, "EveryLevel5"},
        {"every_level_until_3", Occurence::EveryLevel3, 3, "EveryLevel3"},
        {"even_no", Occurence::EvenNo, 4, "EvenNo"},
    };
    for (const auto& [text, occurence, value, name] : occurences) {
        EXPECT_EQ(Constants_IDFA_Optin::OccurenceOf(text), occurence) << text;
        EXPECT_EQ(static_cast<int>(occurence), value) << text;
        EXPECT_EQ(NameOf(occurence), name);
    }
    EXPECT_FALSE(Constants_IDFA_Optin::OccurenceOf("Once").has_value()) << "names are matched exactly";

    const std::pair<int, const char*> extras[] = {
        {0, "full_subliminal_colors"},
        {1, "full_subliminal_colors_no_transparency"},
        {2, "background_subliminal"},
        {3, "background_subliminal_full"},
        {4, "arrows_left_right"},
        {5, "emoji"},
        {6, "small_subliminal_colors"},
        {7, "highlighted_yes"},
        {8, "x_button"},
        {9, "more_info_transition"},
        {10, "stylized"},
        {11, "hand_gif"},
        {12, "disabled_no"},
        {13, "play_icon_next_to_yes"},
        {14, "multiple"},
        {15, "question_multiple"},
        {16, "question_multiple_single_button"},
        {17, "confetti_particle"},
        {18, "happy_face_particle"},
        {19, "sad_face_particle"},
        {20, "happy_thumbsup_face"},
        {21, "reversed_options"},
        {22, "aggressive_optin"},
        {23, "diamond_icon"},
        {24, "progress_amount"},
        {25, "kill_progress"},
        {26, "youtube_icon"},
        {27, "tap_count"},
        {28, "endless_multiple"},
        {29, "multiple_switch"},
        {30, "warning_icon"},
        {31, "games_icon"},
        {32, "vertical_native_buttons"},
    };
    // Both directions are checked, so 5 must give "emoji" and "emoji" must give 5; a slip in one
    // of the two tables cannot hide behind the other.
    for (const auto& [value, text] : extras) {
        EXPECT_STREQ(Constants_IDFA_Optin::TextOf(static_cast<Extras>(value)), text);
        EXPECT_EQ(Constants_IDFA_Optin::ExtraOf(text), static_cast<Extras>(value));
    }
    EXPECT_STREQ(Constants_IDFA_Optin::ButtonWideSubliminalColors, "small_subliminal_colors");
}

class OptinControllerTest : public OptinFixture {};

TEST_F(OptinControllerTest, RefusalsWarnByteForByteAndEndTheFlow) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and work through the fixture's
        // static helpers and the singletons.
        void (*arrange)();
        const char* warning;
        bool exits;
    };
    const Case cases[] = {
        {"no opt-in set", [] {}, "Invalid data", true},
        {"no configuration for the test",
         [] {
             Configure(1);
             // The set now holds a configuration, but not one for t1, so the lookup by id fails
             // and not the check for missing data.
             Set().mutable_configs(0)->set_identifier("other");
         },
         "Could not find test id t1", true},
        {"an answer is saved",
         [] {
             Configure(1);
             // A saved refusal counts as an answer just as consent does: it is the key's presence
             // that matters, so 0 is enough.
             Engine::Prefs::SetInt(Keys::Response, 0);
         },
         "This user already answered the optin", true},
        {"another place",
         [] {
             Configure(1);
             // The placement is FirstWin while the request below comes from Level1; the warning
             // names the configured place first.
             SetPlace(OptinPlace::FirstWin);
         },
         "Cant show popup because FirstWin != Level1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The refusal in the case before removed the canvas and may have left saved keys, so each
        // case gets a new start. TearDown comes first because gtest has already run SetUp once.
        TearDown();
        SetUp();
        c.arrange();
        Controller()->EnablePopup(kTest, OptinPlace::Level1);
        EXPECT_TRUE(Wrote("WARN", "EnablePopup", c.warning));
        // The exit sequence gets a frame to run before the canvas is looked for.
        _runtime->RunFrames(1);
        EXPECT_EQ(Controller() == nullptr, c.exits) << "the exit sequence removes the canvas";
        EXPECT_TRUE(EventTypes().empty());
        // A refused request must not count as a showing, or it would use up the occurrence limit.
        EXPECT_FALSE(Engine::Prefs::HasKey(Keys::ShownAmount(kTest)));
    }
}

TEST_F(OptinControllerTest, PlacementsDecideWhetherAPopupShows) {
    Configure(1);
    // No placement has been set, which reads as Off, so a win shows nothing even though a
    // configuration is there.
    EXPECT_FALSE(UI_IDFA_Optin::OnLevelWin(2)) << "\"optin_where\" 0: nothing shows";
    EXPECT_FALSE(Controller()->IsShowing());

    SetPlace(OptinPlace::FirstWin);
    // FirstWin is met by a call with 2 and not by one with 3. The return value tells whether a
    // popup was shown.
    EXPECT_FALSE(UI_IDFA_Optin::OnLevelWin(3));
    EXPECT_FALSE(Controller()->IsShowing());
    EXPECT_TRUE(UI_IDFA_Optin::OnLevelWin(2));
    EXPECT_TRUE(Controller()->IsShowing());
    EXPECT_TRUE(Wrote("INFO", "EnablePopup", "Trying to show warmup/optin: t1, FirstWin, EveryTime"));

    // Unlike the refusals of the test above, a request during a showing warns and leaves the flow
    // alive.
    Controller()->EnablePopup(kTest, OptinPlace::FirstWin);
    EXPECT_TRUE(Wrote("WARN", "EnablePopup", "IDFA Optin is already showing"));
    EXPECT_NE(Controller(), nullptr) << "nothing changes";

    // A debug request shows whatever the placement says.
    Controller()->DisableAll();
    // The placement now differs from the request, which would be a refusal for a game placement
    // such as Level1.
    SetPlace(OptinPlace::Level2);
    Controller()->EnablePopup(kTest, OptinPlace::SRDebugger);
    EXPECT_TRUE(Controller()->IsShowing());
}

TEST_F(OptinControllerTest, APlacementThatIsNoNumberIsOffWithAWarning) {
    Configure(1);
    // The value is text that does not parse as a number. It falls back to Off with a warning, so
    // the win below shows nothing.
    Outside::RemoteConfig::Test::SetValue("optin_where", "first win");
    EXPECT_EQ(UI_IDFA_Optin::CurrentTestPlace(), OptinPlace::Off);
    EXPECT_TRUE(
        Wrote("WARN", "CurrentTestPlace", "\"optin_where\" does not read as a placement; the opt-in stays Off"));
    EXPECT_FALSE(UI_IDFA_Optin::OnLevelWin(2));
    // The value is read again on each call, so a corrected one takes effect without a new start.
    Outside::RemoteConfig::Test::SetValue("optin_where", "4");
    EXPECT_EQ(UI_IDFA_Optin::CurrentTestPlace(), OptinPlace::FirstWin) << "the override wins over the store";
}

TEST_F(OptinControllerTest, OccurrenceRulesCountShowings) {
    // Type 20 has no warm-up, so each showing sends one impression and the event list can stand
    // for the number of showings.
    Configure(20, "every_level_until_3");
    for (int i = 0; i < 3; ++i) {
        ShowNow();
        // Closing between the rounds is needed, since a request is refused while a popup is
        // showing.
        Controller()->DisableAll();
    }
    ASSERT_EQ(_events.size(), 3u);
    // The count is raised before the event is sent, so the third impression already reports 3.
    EXPECT_EQ(_events[2]["shown_times"], "3");
    // The fourth request meets the limit: the count stays at 3, nothing shows, and the canvas is
    // kept.
    ShowNow();
    EXPECT_TRUE(Wrote("DEBUG", "EnablePopup", "Reached the maximum amount of shows for this test t1"));
    EXPECT_EQ(Engine::Prefs::GetInt(Keys::ShownAmount(kTest)), 3);
    EXPECT_FALSE(Controller()->IsShowing());
    EXPECT_NE(Controller(), nullptr) << "the limit leaves the flow as it was";

    TearDown();
    // The new start clears the saved count, so "once" begins at zero showings.
    SetUp();
    Configure(20, "once");
    ShowNow();
    Controller()->DisableAll();
    // The second request finds the first showing recorded. The count stays at 1, and in contrast
    // to the level limit this skip removes the canvas.
    ShowNow();
    EXPECT_TRUE(Wrote("DEBUG", "EnablePopup", "Already showed t1 once. Skipping"));
    EXPECT_EQ(Engine::Prefs::GetInt(Keys::ShownAmount(kTest)), 1);
    EXPECT_EQ(Controller(), nullptr) << "the skip ends the flow";
}

TEST_F(OptinControllerTest, TheNativeChoiceTestStopsSilentlyAfterItsAccept) {
    // The special rule applies to the id named in the settings; if that id changes, the rest of
    // this test would no longer reach the rule.
    ASSERT_EQ(VESTRA::Data::Settings::Instance().OptinNativeChoiceTestId, "14_79_3");
    Controller()->CurrentTestIdentifier = "14_79_3";
    Configure(17);
    // Configure writes the fixture's own id, so the configuration is renamed to match the
    // controller.
    Set().mutable_configs(0)->set_identifier("14_79_3");
    Controller()->EnablePopup("14_79_3", OptinPlace::DebugPanel);
    EXPECT_TRUE(Controller()->IsShowing());
    // Type 17 has a driver that takes the first accept for itself. It is saved under the test's
    // custom choice key and not as the final response.
    Controller()->OnClickedYesToRealPopup();
    EXPECT_EQ(Engine::Prefs::GetInt(Keys::CustomChoiceClicked("14_79_3")), 1) << "the driver took the accept";
    EXPECT_FALSE(Engine::Prefs::HasKey(Keys::Response)) << "the driver's accept is no real answer yet";

    Controller()->DisableAll();
    // The lines and the event count are taken from here, so the checks below see just the second
    // request.
    _log->Clear();
    const auto events = _events.size();
    Controller()->EnablePopup("14_79_3", OptinPlace::DebugPanel);
    EXPECT_FALSE(Controller()->IsShowing());
    EXPECT_EQ(_events.size(), events);
    EXPECT_TRUE(_log->Lines().size() <= 1) << "at most the try line";
    // The request stops without ending the flow, so the canvas is still there.
    EXPECT_NE(Controller(), nullptr);
}

TEST_F(OptinControllerTest, PopupTypesWithoutAViewStillCount) {
    // These types open no view, yet a request for one sends the warm-up impression, raises the
    // count and marks the controller as showing.
    for (int type : {3, 4, 5, 7}) {
        SCOPED_TRACE(type);
        TearDown();
        SetUp();
        Configure(type);
        ShowNow();
        EXPECT_EQ(EventTypes(), Strings{"warmup_impression"});
        EXPECT_EQ(Engine::Prefs::GetInt(Keys::ShownAmount(kTest)), 1);
        EXPECT_TRUE(Controller()->IsShowing());
    }
}

TEST_F(OptinControllerTest, TheFourEventsCarryTheirEntriesInOrder) {
    // The four entries each event begins with. The helper below appends the entries of one event
    // type, and the comparison includes their order.
    const Strings common{"test_id", "existing_test_id", "original_test_id", "shown_at"};
    auto keys = [&](Strings tail) {
        Strings all = common;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    Record_Test::Instance().advertisingIdentifier = "00000000-0000-0000-0000-000000000000";
    Record_Test::Instance().successfulLevels = 6;
    // The two ids come from different sources: the original one from the remote data map, the
    // existing one from an override set on the next line.
    VESTRA::Internal::Config_VESTRA_Game::Instance().GetRemoteData()["optin_id"] = "orig";
    Outside::RemoteConfig::Test::SetValue("optin_id_e", "existing");
    SetPlace(OptinPlace::FirstWin);
    Configure(6);
    Controller()->EnablePopup(kTest, OptinPlace::FirstWin);
    // Two seconds pass before the warm-up is declined and one more before the real answer. The
    // last event is expected to report 1.0 and not 3.0, so its duration runs from the warm-up
    // click and not from the popup's opening.
    RunSeconds(2);
    Controller()->OnClickedNo();
    RunSeconds(1);
    Controller()->OnClickedNoToRealPopup();

    // No "optin_impression" is expected on this path, although the real answer is sent.
    ASSERT_EQ(EventTypes(), (Strings{"warmup_impression", "warmup_click", "optin_click"}));
    const SentEvent& impression = _events[0];
    EXPECT_EQ(impression.Keys(), keys({"is_lat", "shown_times", "progress"}));
    EXPECT_EQ(impression["test_id"], "t1");
    EXPECT_EQ(impression["existing_test_id"], "existing");
    EXPECT_EQ(impression["original_test_id"], "orig");
    EXPECT_EQ(impression["shown_at"], "FirstWin");
    EXPECT_EQ(impression["is_lat"], "1");
    EXPECT_EQ(impression["shown_times"], "1");
    // Progress is the number of successful levels set in the test record.
    EXPECT_EQ(impression["progress"], "6");
    const SentEvent& click = _events[1];
    EXPECT_EQ(click.Keys(), keys({"option", "is_lat", "shown_times", "progress", "duration"}));
    EXPECT_EQ(click["option"], "0");
    // The duration is sent as text. The tolerance of 0.05 s is three frames at 60 a second.
    EXPECT_NEAR(std::stod(click["duration"]), 2.0, 0.05);
    const SentEvent& answer = _events[2];
    // Unlike the warm-up events, this one also carries the warm-up's choice, here 0 for the
    // decline.
    EXPECT_EQ(answer.Keys(), keys({"option", "is_lat", "shown_times", "warmup_choice", "progress", "duration"}));
    EXPECT_EQ(answer["warmup_choice"], "0");
    EXPECT_EQ(answer["option"], "0");
    EXPECT_NEAR(std::stod(answer["duration"]), 1.0, 0.05);

    // The real dialog's impression: popup type 20 has no warm-up.
    TearDown();
    SetUp();
    Configure(20);
    ShowNow();
    ASSERT_EQ(EventTypes(), Strings{"optin_impression"});
    EXPECT_EQ(_events[0].Keys(), keys({"is_lat", "shown_times", "warmup_choice", "progress"}));
    // -1 stands for no warm-up choice, which keeps it apart from a decline, sent as 0.
    EXPECT_EQ(_events[0]["warmup_choice"], "-1");
    EXPECT_EQ(_events[0]["is_lat"], "0") << "no advertising id";
    EXPECT_TRUE(Controller()->IsShowing());
}

TEST_F(OptinControllerTest, TheAnswersAreSavedUnderTheirKeys) {
    struct Case {
        int popupType;
        bool allow;
        // The keys of the test that must be set once the answer is in; its remaining keys must be
        // absent.
        Strings keys;
    };
    // Type 8 asks the fake native dialog at once, which marks "_optin_shown".
    const Case cases[] = {
        {6, true, {"t1_shown_amount", "t1_shown"}},
        {8, false, {"t1_shown_amount", "t1_shown", "t1_optin_shown"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popupType);
        TearDown();
        SetUp();
        Configure(c.popupType);
        ShowNow();
        // Type 6 reaches the real dialog through its warm-up, so that is accepted first. Type 8
        // has none to accept.
        if (c.popupType != 8) Controller()->OnClickedYes(false);
        // The platform's status goes in here and comes out as a yes or a no to the real popup, as
        // the log lines below show.
        if (c.allow) Controller()->OnChoiceToAtt(UI_IDFA_Optin::TrackingAuthorizationStatus::AUTHORIZED);
        else Controller()->OnChoiceToAtt(UI_IDFA_Optin::TrackingAuthorizationStatus::DENIED);
        EXPECT_TRUE(Wrote("DEBUG", c.allow ? "OnClickedYesToRealPopup" : "OnClickedNoToRealPopup",
                          c.allow ? "Clicked yes to real popup" : "Clicked no to real popup"));
        // The default of -1 tells a response that was never saved from a saved refusal, which is
        // 0.
        EXPECT_EQ(Engine::Prefs::GetInt(Keys::Response, -1), c.allow ? 1 : 0);
        // Goes through the test's whole key list, so a key set by mistake fails as surely as one
        // that is missing. For type 6 "t1_optin_shown" has to be absent.
        for (const auto& key : Keys::TestKeys(kTest)) {
            const bool expected = std::find(c.keys.begin(), c.keys.end(), key) != c.keys.end();
            EXPECT_EQ(Engine::Prefs::HasKey(key), expected) << key;
            if (expected) {
                EXPECT_EQ(Engine::Prefs::GetInt(key), 1) << key;
            }
        }
        _runtime->RunFrames(1);
        EXPECT_EQ(Controller(), nullptr) << "the answered flow ends";
    }
}

TEST_F(OptinControllerTest, AWarmupYesKeepsADelayedViewAndTheXClosesWithoutAnswer) {
    // Type 10 is shown through the Type6 view, which is why that view is the one examined.
    Configure(10);
    ShowNow();
    auto& view = Controller()->Type6->GetSceneObject();
    ASSERT_TRUE(view.ActiveSelf());
    // With true the view stays open until the real dialog is answered; the answer two steps below
    // is what closes it.
    Controller()->OnClickedYes(true);
    EXPECT_TRUE(view.ActiveSelf()) << "the view waits for the real dialog";
    EXPECT_EQ(Controller()->WarmupChoice(), 1);
    Controller()->OnClickedYesToRealPopup();
    EXPECT_FALSE(view.ActiveSelf());

    TearDown();
    SetUp();
    Configure(10);
    ShowNow();
    // Closing by the X is no decline: the view goes away, but no click event is sent and no
    // response is saved.
    Controller()->OnClickedX();
    EXPECT_FALSE(Controller()->Type6->GetSceneObject().ActiveSelf());
    EXPECT_EQ(EventTypes(), Strings{"warmup_impression"}) << "the X sends nothing";
    EXPECT_FALSE(Engine::Prefs::HasKey(Keys::Response));
}

TEST_F(OptinControllerTest, EveryButtonOfTheCanvasIsWiredOnceItsViewOpens) {
    auto& canvas = Controller()->GetSceneObject();
    // Listeners are attached when a view opens, so the views are opened before any button is
    // looked at. The argument true includes inactive objects in the search; without it closed
    // views would be missed.
    for (auto* view : canvas.GetComponentsInChildren<VESTRA::UI::IDFAOptin::Popup_IDFA_Optin>(true))
        view->GetSceneObject().SetActive(true);
    int buttons = 0;
    for (auto* button : canvas.GetComponentsInChildren<Engine::Button>(true)) {
        ++buttons;
        EXPECT_GT(button->OnClick().ListenerCount(), 0)
            << button->GetSceneObject().Name() << " of " << button->GetTransform().Parent()->GetSceneObject().Name();
    }
    // Guards against a search that finds few or no buttons, in which case the loop would prove
    // nothing.
    EXPECT_GT(buttons, 25);
}

TEST_F(OptinControllerTest, LookupsTranslateAndSize) {
    // Each occurrence is replaced, not just the first, and the name is put in quotes. The next
    // check shows that the placeholder's case matters.
    EXPECT_EQ(UI_IDFA_Optin::TranslateText("Let $GAME_NAME and $GAME_NAME"), "Let \"Vorn\" and \"Vorn\"");
    EXPECT_EQ(UI_IDFA_Optin::TranslateText("$game_name stays"), "$game_name stays");
    Engine::Screen::SetSize(1125, 2436);
    const auto size = UI_IDFA_Optin::GetPopupSize();
    EXPECT_NEAR(size.x, 812.0f, 0.05f);
    EXPECT_NEAR(size.y, 850.0f, 0.05f);
    // The size is kept outside the fixture and would carry over into other tests.
    Engine::Screen::Reset();

    auto& config = Configure(1, "every_time", {"emoji", "unknown_extra", "emoji"});
    // The unknown name is dropped, while the repeated one is kept twice, in the order of the
    // configuration.
    EXPECT_EQ(Controller()->GetExtras(), (std::vector<Extras>{Extras::EmojiButtons, Extras::EmojiButtons}));
    // The steps are added with the orders 3, 1, 1 and the texts 30, 10, 11. Sorting by order puts
    // 30 last, and the two steps of order 1 stay as they were added, giving 10, 11, 30.
    AddExtra(config, "multiple", 3, 30);
    AddExtra(config, "multiple", 1, 10);
    AddExtra(config, "multiple", 1, 11);
    std::vector<std::int64_t> ids;
    for (const auto* step : Controller()->GetSteps(Extras::Multiple)) ids.push_back(step->text_id());
    EXPECT_EQ(ids, (std::vector<std::int64_t>{10, 11, 30})) << "by order, ties kept";
    // The configuration asks for text 7, and the one text there is now has id 8. GetExtras needs
    // that text and comes back empty; GetExtraData reads the configuration alone.
    Set().mutable_texts(0)->set_id(8);
    EXPECT_TRUE(Controller()->GetExtras().empty()) << "no text for the configuration: no extras";
    EXPECT_NE(Controller()->GetExtraData(Extras::Multiple), nullptr) << "the data needs no text";
}

TEST_F(OptinControllerTest, ConfigurationsTheViewsCannotShowAreRefused) {
    struct Case {
        const char* name;
        int popupType;
        // Takes the configuration that Configure has just stored and spoils one thing about it.
        // The starting point has two buttons, options 1 and 0, and one text with id 7.
        void (*arrange)(Config_Optin&);
        const char* warning;
    };
    const Case cases[] = {
        {"an unknown occurrence", 1, [](Config_Optin& c) { c.set_occurence("sometimes"); },
         "Cannot show test t1: its occurence \"sometimes\" is not one of the known ones"},
        {"no data", 1, [](Config_Optin& c) { c.clear_data(); }, "Cannot show test t1: it has no data"},
        {"a tap meter without taps", 15, [](Config_Optin& c) { AddExtra(c, "progress_amount", 25); },
         "Cannot show test t1: the tap meter has no \"tap_count\" extra"},
        {"the other tap meter", 16, [](Config_Optin&) {},
         "Cannot show test t1: the tap meter has no \"tap_count\" extra"},
        {"one confirmation step", 11, [](Config_Optin& c) { AddExtra(c, "multiple", 0, 7); },
         "Cannot show test t1: its confirmation needs two \"multiple\" steps"},
        {"a switch with two buttons", 1, [](Config_Optin& c) { AddExtra(c, "multiple_switch"); },
         "Cannot show test t1: \"multiple_switch\" needs four buttons"},
        {"emoji without a yes", 14,
         [](Config_Optin& c) {
             AddExtra(c, "emoji");
             // Removes the button at index 0, which is "Allow" with option 1, so the emoji has no
             // yes to belong to.
             c.mutable_data()->mutable_buttons()->DeleteSubrange(0, 1);
         },
         "Cannot show test t1: \"emoji\" needs a button with option 1"},
        {"a video icon without a no", 1,
         [](Config_Optin& c) {
             AddExtra(c, "youtube_icon");
             // Removes the button at index 1, "Not now" with option 0.
             c.mutable_data()->mutable_buttons()->DeleteSubrange(1, 1);
         },
         "Cannot show test t1: \"youtube_icon\" needs a button with option 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The change acts on the live set, because Configure returns a reference into it and not a
        // copy.
        c.arrange(Configure(c.popupType));
        // ShowNow asks as the debug panel does, so a placement mismatch cannot be the reason for
        // the refusal.
        ShowNow();
        EXPECT_TRUE(Wrote("WARN", "EnablePopup", c.warning));
        EXPECT_TRUE(EventTypes().empty());
        // These refusals end the flow like an unknown test id does: no event, a warning, and the
        // canvas removed.
        EXPECT_EQ(Controller(), nullptr) << "no popup; the flow ends";
    }
}

TEST_F(OptinControllerTest, TheNativeDriverAsksTheFirstEndlessStepAgainOnEveryDecline) {
    auto& config = Configure(17);
    AddExtra(config, "endless_multiple", 0, 7);
    ShowNow();
    // Each decline goes to the driver, which asks its step again, so no response may be saved
    // however often the user says no.
    for (int i = 0; i < 3; ++i) {
        Controller()->OnClickedNoToRealPopup();
        EXPECT_TRUE(Wrote("DEBUG", "OnChoice", "Type17 choice: False"));
        EXPECT_FALSE(Engine::Prefs::HasKey(Keys::Response)) << "the driver keeps the decline";
    }
    // The first accept ends the driver's questions and is saved as the custom choice. No response
    // has been written by the declines before it.
    Controller()->OnClickedYesToRealPopup();
    EXPECT_TRUE(Controller()->Type17->YesOnce());
    EXPECT_EQ(Engine::Prefs::GetInt(Keys::CustomChoiceClicked(kTest)), 1);
    // The same call now has another effect: with the driver done, the accept is the real answer
    // and is saved as 1.
    Controller()->OnClickedYesToRealPopup();
    EXPECT_EQ(Engine::Prefs::GetInt(Keys::Response, -1), 1) << "after its accept the answer is the real one";
}

}  // namespace
