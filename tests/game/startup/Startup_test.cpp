#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Project/Scripts/Controllers/Controller_Loading.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/Installers/SceneContext_Game.h"
#include "Project/Scripts/Utils/Runner_Coroutine.h"
#include "StartupFixture.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "engine/outside/AdMediation.h"
#include "engine/outside/DeviceFacts.h"
#include "engine/outside/Journal.h"
#include "engine/outside/PushMessaging.h"
#include "sdk/Scripts/Analytics/EventBase.h"
#include "sdk/Scripts/Core/VESTRA.h"
#include "settings/RemoteConfigManager.h"

namespace {

// Every SDK line of the start-up, in order, with "VESTRA.Config.LogLevel" = 3 saved and no backend
// address set. The configuration fetch reads the SDK analytics' first-session flag, which creates
// the analytics component. The ad SDK is started twice (by the event-analytics start and by the
// SDK's own ad start) and reports ready each time; its ready step runs once. The fetch's own end
// waits for the advertising id, which a native thread answers: those lines are in kFetchLines.
const std::vector<std::string> kStartupLines = {
    "[INFO]VESTRA/Awake: Initializing VESTRA SDK v6.0.0",
    "[INFO]VESTRA/Init: <--",
    "[DEBUG]VESTRA/Init: No backend address is set; the game goes on with its defaults",
    "[INFO]VESTRA/Init: Initializing Analytics. IsFirstSession: True Sessions: 1",
    "[INFO]VESTRA/Init: User ID: <id>",
    "[WARN]VESTRA/FindMe: The country lookup failed: The game-configuration backend is not open",
    "[INFO]VESTRA/GameConfigFetched: <--",
    "[INFO]VESTRA/OnBeforeAdsInit: <--",
    "[DEBUG]VESTRA/Start: GDPR does not seem to be applicable",
    "[INFO]VESTRA/OnGDPRFlowComplete: <-- NeedsConsent: False",
    "[INFO]VESTRA/InitAds: <--",
    "[INFO]VESTRA/Init: Initializing Max... BannerUnit:  InterstitialUnit: 3f1c9b2a7d4e5a60 RewardedUnit: "
    "8b2e4d6f1a3c5e70",
    "[INFO]VESTRA/OnSdkInitComplete: <--",
    "[INFO]VESTRA/MAXSDKInitialized: --> Ads Initialized",
    "[DEBUG]VESTRA/InitPushNotifications: Firebase Instance ID: (received)",
    "[DEBUG]VESTRA/OnInterstitialLoadedEvent: Interstitial loaded in <s>",
    "[DEBUG]VESTRA/OnRewardedAdLoadedEvent: Rewarded Ad loaded in <s>",
};
const std::vector<std::string> kFetchLines = {
    "[DEBUG]VESTRA/SetAdvertisingIdentifier: Set IDFA to (hidden) IsLAT: True",
    "[DEBUG]VESTRA/RequestGameConfigAsync: GameConfig request failed with The game-configuration backend is not "
    "open",
    "[WARN]VESTRA/OnGetGameConfigError: GameConfig fetch failed",
};

bool IsFetchLine(const std::string& line) {
    for (const char* tag : {"/SetAdvertisingIdentifier:", "/RequestGameConfigAsync:", "/OnGetGameConfigError:"})
        if (line.find(tag) != std::string::npos) return true;
    return false;
}

// The user id is new on every first launch and load times follow the wall clock.
std::string Stable(std::string line) {
    for (const char* marker : {"User ID: ", "loaded in "}) {
        const auto at = line.find(marker);
        if (at != std::string::npos)
            line = line.substr(0, at + std::string(marker).size()) + (marker[0] == 'U' ? "<id>" : "<s>");
    }
    return line;
}

std::vector<std::string> SdkLines(const Engine::LogCapture& log, bool fetchLines = false) {
    std::vector<std::string> lines;
    for (const auto& line : log.Lines())
        if (line.message.find("]VESTRA/") != std::string::npos && IsFetchLine(line.message) == fetchLines)
            lines.push_back(Stable(line.message));
    return lines;
}

class StartupTest : public StartupFixture {};

TEST_F(StartupTest, FirstLaunchOnAnEmptyDataFolderReachesTheGameScene) {
    Engine::Prefs::SetInt("VESTRA.Config.LogLevel", 3);
    Launch();
    RunFrames(600);  // 10 s on the 1/60 s clock

    EXPECT_EQ(SdkLines(*_log), kStartupLines);
    EXPECT_EQ(SdkLines(*_log, true), kFetchLines) << "without a backend the fetch ends by its error path";
    ASSERT_TRUE(_gameLoadedFrame.has_value());
    // The loading routine starts in the first frame; the sum of 1/60 s deltas reaches 7 s after
    // 420 of them and the test before the addition sees it one frame later.
    EXPECT_GE(*_gameLoadedFrame, 421);
    EXPECT_LE(*_gameLoadedFrame, 422);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(_log->Count(Engine::LogLevel::Error), 0);
    EXPECT_EQ(_log->Count(Engine::LogLevel::Exception), 0);

    // What the SDK made before the first scene survives it; the container built its services.
    EXPECT_NE(Engine::SceneObject::Find("VESTRA"), nullptr);
    EXPECT_NE(Engine::SceneObject::Find("Controller_Initialize_Services"), nullptr);
    auto* context = Engine::FindObjectOfType<Vorn::Installers::SceneContext_Game>();
    ASSERT_NE(context, nullptr);
    EXPECT_TRUE(context->Context().HasRun());
    EXPECT_NE(context->Context().Container().TryResolve<Vorn::Utils::Runner_Coroutine>(), nullptr);
    EXPECT_EQ(PKWRemoteConfigManager::GetIntValue("continue_count", 0), 2);
}

int CountLines(const Engine::LogCapture& log, const std::string& text) {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.message.find(text) != std::string::npos;
    return n;
}

std::size_t CountCalls(const char* service, const char* name, const char* firstArg = nullptr) {
    std::size_t n = 0;
    for (const auto& e : Outside::Journal::Entries(service))
        n += e.Kind == Outside::EntryKind::Call && e.Name == name &&
             (!firstArg || (!e.Args.empty() && e.Args[0] == firstArg));
    return n;
}

// Both starts of the ad SDK stay, and each reports ready; what hangs on that report happens once
// per process, so a paid impression is counted once by every service it reaches.
TEST_F(StartupTest, OnePaidImpressionOfEachFormatIsCountedOnceEverywhere) {
    std::vector<std::string> sdkEvents;
    VESTRA::Analytics::GRPC_Analytics::Test::SetObserver(
        [&](const VESTRA::Analytics::EventBase& e) { sdkEvents.push_back(e.EventType()); });
    Launch();
    RunFrames(600);
    ASSERT_EQ(Engine::SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(CountCalls("AdMediation", "InitializeSdk"), 2u);
    EXPECT_EQ(CountLines(*_log, "step_name : 02_initialize_max_sdk"), 1);
    Outside::PushMessaging::Test::DeliverToken("token-1");
    RunFrames(2);
    EXPECT_EQ(std::count(sdkEvents.begin(), sdkEvents.end(), "fcm_token_received"), 1);

    struct Case {
        VESTRA::Ads::AdUnitType type;
        const char* sdkEvent;
    };
    for (const Case c : {Case{VESTRA::Ads::AdUnitType::Interstitial, "interstitial_impression"},
                         Case{VESTRA::Ads::AdUnitType::Rewarded, "rewarded_impression"}}) {
        const std::string unit = VESTRA::Core::VESTRA::GetAdUnitId(c.type);
        sdkEvents.clear();
        Outside::Journal::Clear();
        _log->Clear();
        const float cashBefore = Engine::Prefs::GetFloat("AdCashEarnings", 0.0f);
        Outside::AdMediation::Test::FireRevenuePaid(unit);
        RunFrames(2);  // the game's event log writes at the next frame

        EXPECT_EQ(std::count(sdkEvents.begin(), sdkEvents.end(), c.sdkEvent), 1) << unit;
        EXPECT_EQ(CountLines(*_log, "[打点] Ad_Impression_Revenue, "), 1) << unit;
        EXPECT_EQ(CountCalls("AppAnalytics", "LogEvent", "ad_impression"), 1u) << unit;
        EXPECT_EQ(CountCalls("EventAnalytics", "Track", "admob_ad_revenue"), 1u) << unit;
        ASSERT_EQ(CountCalls("Attribution", "AdRevenue"), 1u) << unit;
        EXPECT_EQ(CountLines(*_log, "[FirebaseHandler] Event name: purchase"), 1) << unit;
        EXPECT_EQ(CountLines(*_log, "[FirebaseHandler] Event name: ad_impression"), 1) << unit;
        EXPECT_EQ(CountCalls("SocialNetwork", "LogAppEvent"), 1u) << unit;
        const double revenue = std::stod(Outside::Journal::Last("Attribution", "AdRevenue")->Args[2]);
        EXPECT_NEAR(Engine::Prefs::GetFloat("AdCashEarnings", 0.0f) - cashBefore, revenue, 1e-6) << unit;
    }
    VESTRA::Analytics::GRPC_Analytics::Test::SetObserver(nullptr);
}

TEST_F(StartupTest, AfterQuitTheRecordAndTheLooseValuesAreSaved) {
    Launch();
    RunFrames(600);
    StartProcess();  // quits the first process cleanly

    const auto record = Engine::Json::Parse(Engine::Prefs::GetString("data"));
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record.size(), 41u);
    EXPECT_EQ(record.begin().key(), "user_id");
    EXPECT_EQ((--record.end()).key(), "LevelCount");
    EXPECT_EQ(record["IsFirstStart"], true);
    EXPECT_EQ(record["amount_session"], 1);
    // The analytics read the gold, which gives it its 0 entry.
    EXPECT_EQ(record["CurrencyDictionary"], Engine::Json::Parse(R"({"Gold":0,"Cover":3,"Charge":3,"Revive":3})"));

    using Vorn::Data::Manager_Save_Load;
    EXPECT_EQ(Manager_Save_Load::getAttempt(), 1);
    EXPECT_EQ(Manager_Save_Load::getBest(), 0);
    EXPECT_EQ(Manager_Save_Load::getCurrentChallenge_Chapter(), 0);
    EXPECT_EQ(Manager_Save_Load::getCurrentChallenge_Level(), 0);
    EXPECT_EQ(Manager_Save_Load::getCurrentChallenge_Npc(), 0);
    EXPECT_EQ(Engine::Prefs::GetInt("sound_status", 1), 1);
    EXPECT_EQ(Engine::Prefs::GetInt("tech_data_send", 0), 1);

    // The second launch reads the record back as not new.
    Launch();
    RunFrames(2);
    EXPECT_FALSE(Vorn::Data::Manager_Save::Instance()->UserData().IsFirstStart);
}

TEST_F(StartupTest, UnreadableSettingsKeepTheLoadingSceneWaitingAndSayWhy) {
    struct Case {
        const char* name;
        std::string text;
        const char* entry;
    };
    const Case cases[] = {
        {"repeated key",
         "lose_cost\xE2\x88\xAB"
         "100\xC6\x92lose_cost\xE2\x88\xAB"
         "50",
         "repeats the key \"lose_cost\""},
        {"no value separator",
         "lose_cost\xE2\x88\xAB"
         "100\xC6\x92win_reward",
         "\"win_reward\" has no value separator"},
    };
    for (const auto& c : cases) {
        StartProcess(AssetsWithRemoteDefaults(c.text));
        Launch();
        RunFrames(900);
        EXPECT_FALSE(_gameLoadedFrame.has_value()) << c.name;
        EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Loading") << c.name;
        EXPECT_TRUE(_log->Contains(Engine::LogLevel::Error, c.entry)) << c.name;
        auto* loading = Engine::FindObjectOfType<Vorn::Controllers::Controller_Loading>();
        ASSERT_NE(loading, nullptr);
        EXPECT_TRUE(loading->CanStartLoading());
        EXPECT_FALSE(loading->IsSettingsReady());
    }
}

TEST_F(StartupTest, OfflineStartChecksEverySecondAndStillStartsTheGame) {
    Engine::Prefs::SetInt("VESTRA.Config.LogLevel", 3);
    Outside::DeviceFacts::SetReachability(Outside::NetworkReachability::NotReachable);
    Launch();
    RunFrames(150);  // 2.5 s offline
    // Only the check's own warning is counted: a worker's warning may land in these frames too.
    EXPECT_EQ(CountLines(*_log, "Not connected..."), 3) << "one \"Not connected...\" per second";
    EXPECT_TRUE(_log->Contains(Engine::LogLevel::Info,
                               "[INFO]VESTRA/CheckInternetConnection: Checking internet connection..."));
    EXPECT_TRUE(_log->Contains(Engine::LogLevel::Info, "[INFO]VESTRA/OnGDPRFlowComplete: <-- NeedsConsent: False"))
        << "consent and ads do not wait for the network";
    Outside::DeviceFacts::SetReachability(Outside::NetworkReachability::ReachableViaLocalAreaNetwork);
    RunFrames(120);
    EXPECT_TRUE(
        _log->Contains(Engine::LogLevel::Info, "[INFO]VESTRA/CheckInternetConnection: Connected to the internet!"));
    const int warnings = CountLines(*_log, "Not connected...");
    RunFrames(120);
    EXPECT_EQ(CountLines(*_log, "Not connected..."), warnings) << "the check ended";
    RunFrames(300);
    EXPECT_TRUE(_gameLoadedFrame.has_value());
}

}  // namespace
