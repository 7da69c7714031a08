#include <functional>

#include "Plugins/KQ/Runtime/Expansion_Prefs.h"
#include "engine/core/Prefs.h"
#include "engine/outside/Journal.h"
#include "engine/outside/RemoteConfig.h"
#include "sdk/Scripts/Analytics/Analytics_VESTRA.h"
#include "tests/game/ads/AdStackFixture.h"

namespace {

using VESTRA::Ads::Gate_Interstitial;
using Step = Gate_Interstitial::Step;
using VESTRA::Core::VESTRAAds;

// Every input at a value that lets the interstitial show.
Gate_Interstitial::Inputs Passing() {
    // Fields not set here keep their defaults, and those must let the ad through as well: the
    // first case below changes nothing and expects Show.
    Gate_Interstitial::Inputs in;
    in.PlacementListed = in.HasUnit = in.IsLoaded = true;
    // Level count, interval and after-reward time sit exactly on their limits (3 of 3, 30 of 30 s,
    // 60 of 60 s), so the Show case also proves that reaching a limit is enough.
    in.LevelCount = 3;
    in.FirstInterstitialLevel = 3;
    in.SecondsSinceInterstitial = 30.0;
    in.InterstitialInterval = 30.0;
    in.SecondsSinceRewarded = 60.0;
    in.BlockingTimeAfterReward = 60.0;
    return in;
}

// A case changes only what it is about, so the step returned can be put down to that change. Cases
// that break several steps at once pin the order in which Decide tests them.
TEST(Gate_Interstitial, EachStepRefusesInOrderAndTheBoundariesPass) {
    struct Case {
        const char* name;
        std::function<void(Gate_Interstitial::Inputs&)> change;
        Step expected;
    };
    const Case cases[] = {
        {"all pass (every boundary at its limit)", [](auto&) {}, Step::Show},
        {"debug panel forbids", [](auto& in) { in.CanShowInter = false; }, Step::DebugOrHeld},
        {"held back by the game", [](auto& in) { in.IsIgnoreTemporary = true; }, Step::DebugOrHeld},
        {"held wins over an unlisted placement",
         [](auto& in) {
             // Both steps would refuse here; DebugOrHeld comes back because the hold is tested
             // before the placement list.
             in.IsIgnoreTemporary = true;
             in.PlacementListed = false;
         },
         Step::DebugOrHeld},
        {"placement not listed", [](auto& in) { in.PlacementListed = false; }, Step::Placement},
        {"no unit beats the level test",
         [](auto& in) {
             // Level 0 is below the required 3 and would give Level, but a missing unit is
             // reported first.
             in.HasUnit = false;
             in.LevelCount = 0;
         },
         Step::NoUnit},
        {"one level short", [](auto& in) { in.LevelCount = 2; }, Step::Level},
        {"interval just short", [](auto& in) { in.SecondsSinceInterstitial = 29.999; }, Step::Interval},
        {"after-reward block just short", [](auto& in) { in.SecondsSinceRewarded = 59.999; }, Step::AfterReward},
        {"continue used", [](auto& in) { in.IsContinueUsed = true; }, Step::Continue},
        {"gold continue paid", [](auto& in) { in.IsPayUsed = true; }, Step::Continue},
        {"continue allowed by the setting",
         [](auto& in) {
             // The one setting lifts both refusals of the Continue step, the used continue and the
             // paid one.
             in.IsContinueUsed = in.IsPayUsed = true;
             in.ShowAfterRewardInGameFinish = true;
         },
         Step::Show},
        {"not loaded", [](auto& in) { in.IsLoaded = false; }, Step::NotLoaded},
        {"the earlier step wins",
         [](auto& in) {
             // Three steps fail together: 0 s of 30, a used continue and no loaded ad. The
             // interval is the first of them to be tested.
             in.SecondsSinceInterstitial = 0;
             in.IsContinueUsed = true;
             in.IsLoaded = false;
         },
         Step::Interval},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that a change made by one case cannot reach the next.
        auto in = Passing();
        c.change(in);
        EXPECT_EQ(Gate_Interstitial::Decide(in), c.expected) << c.name;
    }
}

// Spaces are dropped even inside a name, so "Level Start" lists LevelStart. The pieces between
// commas are then compared whole and with case. An empty list still holds one empty piece, and so
// does the end of "LevelStart,", which is why the empty placement counts as listed in both.
TEST(Gate_Interstitial, PlacementListDropsSpacesAndKeepsEmptyPieces) {
    struct Case {
        const char* list;
        const char* placement;
        bool listed;
    };
    const Case cases[] = {
        {"LevelStart, LevelWin", "LevelStart", true},
        {"LevelStart, LevelWin", "LevelWin", true},
        {"LevelStart, LevelWin", "levelstart", false},
        {"LevelStart, LevelWin", "GameWin", false},
        {"", "", true},
        {"LevelStart,", "", true},
        {"LevelStart", "", false},
        {"Level Start", "LevelStart", true},
        {"LevelStartX", "LevelStart", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Gate_Interstitial::IsListed(c.list, c.placement), c.listed) << c.list << " / " << c.placement;
}

// Fixture for offers through the facade. Its settings and prefs let a first LevelWin offer through
// once the units are made, so a test only arranges the one thing that should refuse.
class GateFacade : public AdStackFixture {
public:
    void SetUp() override {
        AdStackFixture::SetUp();
        Settings(Entry("interstitial_ads_triggers", "LevelStart,LevelWin") + Entry("first_interstitial_level", "2") +
                 Entry("interstitial_ads_interval", "30") + Entry("interstitial_blocking_time_after_reward", "60") +
                 Entry("interstitial_ad_show_after_reward_in_game_finish", "false"));
        // Just enough for the first_interstitial_level of 2 set above; the "level" case lowers it
        // to 1 to be refused.
        KQ::Expansion::PrefSet<int>("LevelCount", 2);
    }
    /// Starts the ads as the SDK root does after consent; the units come with the SDK's ready.
    void MakeUnits() {
        // Comes before Init: the paid impression test at the end expects the analytics component's
        // event ahead of the bridge's.
        VESTRA::Analytics::Analytics_VESTRA::Instance();
        VESTRAAds::Instance().Init(VESTRAAds::MediationMode::MoPub);
        Advance(1.0);  // ready after 0.2 s, both loads 0.5 s later
    }
    /// Offers the placement; returns how often onComplete ran before the call returned. The
    /// callback may also run later, so it only counts into the fixture.
    int Offer(const std::string& placement = "LevelWin") {
        // Working with the difference lets a test offer several times without resetting the
        // counter. The result is 1 for a refusal or a failed display and 0 while a show is under
        // way.
        const int before = completions;
        VESTRAAds::Instance().TryShowInterstitial(placement, [this] { ++completions; });
        return completions - before;
    }
    // The journal count covers earlier shows too, so a test stores the count in shownBefore right
    // before the offer it wants to judge.
    bool Showing() const { return Outside::Journal::Count("AdMediation", "ShowInterstitial") > shownBefore; }
    std::size_t shownBefore = 0;
    int completions = 0;
};

// A refusal must run the completion once, inside the call, because the game waits for it to go on.
// Each case also checks that no show was started and that the log names the reason, or stays
// silent where the line is empty.
TEST_F(GateFacade, EveryRefusalCompletesAtOnceWithItsLine) {
    struct Case {
        const char* name;
        std::function<void(GateFacade&)> arrange;
        const char* line;  // empty: no "[Inter Ads]" line at all
    };
    const Case cases[] = {
        {"held back", [](GateFacade&) { VESTRA::Core::VESTRA::IsIgnoreTemporary = true; }, ""},
        {"debug panel",
         [](GateFacade&) { VESTRA::Core::Bridge_Game_Ads::Current().CanShowInter = [] { return false; }; }, ""},
        {"debug panel's switch", [](GateFacade&) { SROptions::CanShowInter = false; }, ""},
        {"not listed", [](GateFacade& f) { f.MakeUnits(); },
         "[Inter Ads] Can't show inter in placement GameWin! This placement is not in the config!"},
        {"no unit", [](GateFacade&) {}, "No registered Insterstitial Unit!"},
        {"level",
         [](GateFacade& f) {
             // The units have to exist first, since a missing unit would refuse before the level
             // is looked at. For the stored 1 the line reports a count of 0.
             f.MakeUnits();
             KQ::Expansion::PrefSet<int>("LevelCount", 1);
         },
         "levels count less than necessary! Levels count 0 media source need levels count 2"},
        {"continue",
         [](GateFacade& f) {
             // With loaded units and enough levels, the used continue is the only thing left to
             // refuse.
             f.MakeUnits();
             VESTRA::Core::Bridge_Game_Ads::Current().IsContinueUsed = [] { return true; };
         },
         "[Inter Ads] Can't show inter because in level used continue!"},
        {"pay",
         [](GateFacade& f) {
             f.MakeUnits();
             VESTRA::Core::Bridge_Game_Ads::Current().IsPayUsed = [] { return true; };
         },
         "[Inter Ads] Can't show inter because in level used continue!"},
        {"not loaded",
         [](GateFacade& f) {
             // Must precede MakeUnits: the loads started there then do not finish by themselves,
             // which leaves a unit that exists but has nothing loaded.
             Outside::AdMediation::Test::SetManualLoads(true);
             f.MakeUnits();
         },
         "[Inter Ads] Interstitial is not ready to be displayed"},
    };
    for (const Case& c : cases) {
        // The framework has already run SetUp once and will run TearDown after the last case, so
        // tearing down first keeps the calls paired while each case gets a fresh fixture.
        TearDown();
        SetUp();
        // SetUp does not touch this counter, so it would carry over from the case before.
        completions = 0;
        c.arrange(*this);
        // Opened after arrange, so the lines searched below come from the offer and not from
        // starting the ads.
        Engine::LogCapture log;
        // The case is picked by its name: GameWin is missing from the fixture's triggers, while
        // LevelWin is among them and would pass the placement step.
        const std::string placement = std::string(c.name) == "not listed" ? "GameWin" : "LevelWin";
        shownBefore = Outside::Journal::Count("AdMediation", "ShowInterstitial");
        EXPECT_EQ(Offer(placement), 1) << c.name;
        EXPECT_FALSE(Showing()) << c.name;
        if (*c.line) {
            bool found = false;
            for (const auto& l : log.Lines()) found = found || l.message.find(c.line) != std::string::npos;
            EXPECT_TRUE(found) << c.name << ": " << c.line;
        } else {
            for (const auto& l : log.Lines()) EXPECT_EQ(l.message.find("[Inter Ads]"), std::string::npos) << c.name;
        }
        Advance(5.0);
        EXPECT_EQ(completions, 1) << c.name << ": completed again later";
    }
}

// The game's settings and debug switches reach the gate through the game's own bindings.
TEST_F(GateFacade, ContinueHoldsTheInterstitialBackUnlessTheSettingAllowsIt) {
    // Runs the same offer with the setting off and on; only the second may start a show.
    for (const char* allowed : {"false", "true"}) {
        TearDown();
        // Calls the base SetUp on purpose, so the fixture's own settings and level pref are not
        // written. Only the two settings below are given and the other limits keep their defaults.
        AdStackFixture::SetUp();
        Settings(Entry("interstitial_ads_triggers", "LevelWin") +
                 Entry("interstitial_ad_show_after_reward_in_game_finish", allowed));
        MakeUnits();
        VESTRA::Core::Bridge_Game_Ads::Current().IsContinueUsed = [] { return true; };
        shownBefore = Outside::Journal::Count("AdMediation", "ShowInterstitial");
        Offer();
        EXPECT_EQ(Showing(), std::string(allowed) == "true") << allowed;
    }
}

TEST_F(GateFacade, DebugSwitchTurnsRewardedVideosOff) {
    MakeUnits();
    auto& ads = VESTRAAds::Instance();
    // Asserted first to prove that a rewarded ad is ready, so the refusal below can only come from
    // the switch.
    ASSERT_TRUE(ads.CanShowRewardVideo());
    SROptions::IsAdDisabled = true;
    EXPECT_FALSE(ads.CanShowRewardVideo());
}

// The completion has to wait for the close, and the 30 s interval has to count from that close.
TEST_F(GateFacade, ShownInterstitialCompletesOnceAfterItsCloseAndTheIntervalRunsFromTheClose) {
    MakeUnits();
    EXPECT_EQ(Offer(), 0);
    EXPECT_TRUE(Outside::Journal::Count("AdMediation", "ShowInterstitial") == 1);
    Advance(3.0);  // the stand-in closes after 2 s
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(recorder->Count("Rewarded_On_Ad(LevelWin,Interstitial)"), 1);
    EXPECT_EQ(recorder->Count("Watch(interstitial,LevelWin,watched)"), 1);

    // The close was stamped on the wall clock as it stood then; the interval counts from there.
    const std::int64_t closedAt = wallMs;
    // Offers at 20,000 and 29,999 ms are refused and the one at 31,000 ms shows. This also proves
    // that a refusal does not restart the interval: the last offer comes only 1,001 ms after a
    // refused one.
    wallMs = closedAt + 20'000;
    EXPECT_EQ(Offer(), 1) << "20 s after the close";
    wallMs = closedAt + 29'999;
    EXPECT_EQ(Offer(), 1) << "just short of 30 s";
    wallMs = closedAt + 31'000;
    EXPECT_EQ(Offer(), 0) << "31 s after the close";
    Advance(3.0);
    // One completion for the first close, two for the refusals and one for the second close.
    EXPECT_EQ(completions, 4);
}

// The 60 s block counts from the start of the rewarded show. After 30 s the offer is refused and
// after 60 s it passes; counted from the close, some 2 s later, only about 58 s would have gone by
// and the second offer would fail too.
TEST_F(GateFacade, AfterRewardBlockRunsFromTheRewardedShowStart) {
    MakeUnits();
    auto& ads = VESTRAAds::Instance();
    ASSERT_TRUE(ads.CanShowRewardVideo());
    ads.ShowRewardedVideo("level_replay", nullptr, "continue");
    Advance(30.0);
    Engine::LogCapture log;
    EXPECT_EQ(Offer(), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "not much time has passed for last reward!"));
    Advance(30.0);
    EXPECT_EQ(Offer(), 0);
}

// A failed display has no close to wait for, so the completion runs inside the call and must then
// be let go.
TEST_F(GateFacade, FailedDisplayCompletesOnceAtOnceAndNotAgainAtTheNextClose) {
    MakeUnits();
    Outside::AdMediation::Test::FailNextShow(kInterUnit);
    EXPECT_EQ(Offer(), 1) << "a display that fails completes inside the show call";
    Frames(1);  // the event log writes at the next frame
    EXPECT_EQ(recorder->Count("Started(interstitial,LevelWin,fail)"), 1);
    EXPECT_EQ(recorder->Count("Rewarded_On_Ad"), 0) << "nothing was watched";

    // The next show (no interval was stamped) closes normally: only its own completion runs.
    Advance(1.0);
    // A counter of its own separates this show from the failed one. Were the old completion still
    // attached, the close would raise completions to 2.
    int second = 0;
    VESTRAAds::Instance().TryShowInterstitial("LevelWin", [&] { ++second; });
    Advance(3.0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(completions, 1);
}

// The delay is read before the completion is attached: a bad override only falls back to the
// setting's own value, and the completion belongs to the app-open show alone.
TEST_F(GateFacade, BadAppOpenDelayOverrideFallsBackAndKeepsTheCompletionToItsShow) {
    // Drops the settings written by SetUp, so that the list below, which adds AfterBecomingActive,
    // is the one in force.
    PKWRemoteConfigManager::Reset();
    Settings(Entry("interstitial_ads_triggers", "AfterBecomingActive,LevelWin"));
    Outside::RemoteConfig::Test::SetValue(VESTRAAds::kAppOpenDelayKey, "1.5");
    MakeUnits();
    Engine::LogCapture log;
    int appOpen = 0;
    VESTRAAds::Instance().TryShowInterstitial(
        "AfterBecomingActive", [&] { ++appOpen; }, false, true);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "app_open_ads_splash_delay is not a whole number"));
    // Brackets the 2 s default: nothing at 1.9 s, a show by 2.1 s. Had the 1.5 been accepted, the
    // show would already be in the journal.
    Advance(1.9);
    EXPECT_EQ(Outside::Journal::Count("AdMediation", "ShowInterstitial"), 0u) << "the default waits 2 s";
    Advance(0.2);
    EXPECT_EQ(Outside::Journal::Count("AdMediation", "ShowInterstitial"), 1u);
    Advance(3.0);
    EXPECT_EQ(appOpen, 1);
    EXPECT_EQ(recorder->Count("Rewarded_On_Ad(AfterBecomingActive,Interstitial)"), 1);

    // A later interstitial closes with its own completion and its own placement.
    wallMs += 60'000;
    EXPECT_EQ(Offer("LevelWin"), 0);
    Advance(3.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(appOpen, 1);
    EXPECT_EQ(recorder->Count("Rewarded_On_Ad(AfterBecomingActive,Interstitial)"), 1);
    EXPECT_EQ(recorder->Count("Rewarded_On_Ad(LevelWin,Interstitial)"), 1);
}

// The cooldown is 5 s from the show and the seconds left are rounded up: at 1,500 ms 3.5 s remain
// and the line says 4, at 4,999 ms a single millisecond still says 1, and at 5,000 ms the video is
// allowed.
TEST_F(GateFacade, RewardedCooldownCountsDownInWholeSeconds) {
    MakeUnits();
    auto& ads = VESTRAAds::Instance();
    // Taken before the show because the cooldown starts there, not at the close.
    const std::int64_t shownAt = wallMs;
    ads.ShowRewardedVideo("level_replay", nullptr, "continue");
    Advance(3.0);  // closed after 2 s, the next ad loaded
    struct Case {
        std::int64_t ms;
        const char* warning;
    };
    for (const Case& c : {Case{1500, "Please cool down! 4 seconds Remaining"},
                          Case{4999, "Please cool down! 1 seconds Remaining"}, Case{5000, ""}}) {
        // Set from shownAt and not added up, so the cases do not depend on each other or on the
        // time advanced above.
        wallMs = shownAt + c.ms;
        Engine::LogCapture log;
        EXPECT_EQ(ads.CanShowRewardVideo(), *c.warning == 0) << c.ms;
        if (*c.warning) {
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.warning)) << c.ms;
        }
    }
}

// Follows one paid interstitial through the analytics calls, the log and the saved sums.
TEST_F(GateFacade, PaidImpressionReachesBothAnalyticsInOrder) {
    Engine::LogCapture log;
    MakeUnits();
    Offer();
    Advance(3.0);
    ASSERT_EQ(Events("interstitial_impression").size(), 1u);
    Frames(1);  // the event log writes at the next frame
    // The SDK analytics component's handler is subscribed first: its social purchase event comes
    // before the bridge's event-analytics revenue event.
    recorder->Refresh();
    std::vector<std::string> outside;
    // A match at position 0 makes this a prefix test. It keeps only the two revenue calls, so
    // other recorded events cannot disturb the order compared below.
    for (const auto& c : recorder->calls)
        if (c.rfind("TaAdValue", 0) == 0 || c.rfind("LogRevenuePurchaseEvent", 0) == 0) outside.push_back(c);
    EXPECT_EQ(outside, (std::vector<std::string>{"LogRevenuePurchaseEvent(USD,StandIn Network,interstitial)",
                                                 std::string("TaAdValue(") + kInterUnit + ")"}));
    // The bridge's three reports, in order: the app-analytics value, the revenue sums, the event analytics.
    std::vector<std::string> bridge;
    for (const auto& line : log.Lines()) {
        if (line.message.rfind("[打点] Ad_Impression_Revenue, ", 0) == 0) bridge.push_back("AdValue");
        if (line.message.rfind("[打点TA] 事件:admob_ad_revenue, ", 0) == 0) bridge.push_back("TaAdValue");
    }
    EXPECT_EQ(bridge, (std::vector<std::string>{"AdValue", "TaAdValue"}));
    // The revenue sums leave no line in the list above, so they are checked through the saved
    // value.
    EXPECT_GT(Engine::Prefs::GetFloat("AdCashEarnings"), 0.0f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, std::string("[FirebaseHandler] Event name: purchase \n") +
                                                         "Parameters:\n\tadUnitIdentifier : " + kInterUnit));
    // The conversion tracker counts it as an interstitial impression.
    EXPECT_EQ(Engine::Prefs::GetInt("VESTRA.CVT.I.I"), 1);
    EXPECT_GT(Engine::Prefs::GetFloat("VESTRA.CVT.I"), 0.0f);
    // The single interstitial is the only paid impression so far, so both sums must be equal.
    EXPECT_EQ(Engine::Prefs::GetFloat("VESTRA.CVT.T"), Engine::Prefs::GetFloat("VESTRA.CVT.I"));
}

}  // namespace
