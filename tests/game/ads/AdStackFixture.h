/*
 * Builds the complete ad and analytics stack for one test on a virtual clock and turns what it
 * reports into data a test can compare. Setup starts a runtime as a new process would, and a test
 * may start it again on the same data folder to play a relaunch. Events of the SDK are pushed into
 * a list by an observer, while calls to the game's analytics are read back from the journal and
 * the log on request. Much of the stack is static, so teardown puts it back by hand.
 */
#pragma once

#include "Project/Scripts/GameCore/SROptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Project/Scripts/AppEvent/Manager_ThinkingAnalytics.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Installers/Installer_VESTRA_Bridges.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "engine/outside/Journal.h"
#include "engine/outside/Outside.h"
#include "sdk/Scripts/Ads/VESTRAAds.h"
#include "sdk/Scripts/Analytics/EventBase.h"
#include "sdk/Scripts/Core/Bridge_Game_Ads.h"
#include "sdk/Scripts/Core/Clock_Utc.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Internal/Config_VESTRA_Game.h"
#include "sdk/Scripts/Ravlo/Banner.h"
#include "sdk/Scripts/Ravlo/Interstitial.h"
#include "sdk/Scripts/Ravlo/Rewarded.h"
#include "settings/RemoteConfigManager.h"
#include "tests/engine/core/RuntimeFixture.h"

/// What the ad stack reported to the game's analytics, as "Call(args)" texts in order, read back
/// from what the real classes did: the event-analytics events of the player-lifecycle analytics,
/// the social network's purchase event and the entries of the game's event log.
class Recorder_Game_Ads {
public:
    // Holds what the last Refresh found, so it is stale until Refresh or Count runs. Journal calls
    // come first and log calls after them, so the order between the two sources is not the order
    // in time.
    std::vector<std::string> calls;

    /// Rebuilds `calls` from the journal and the log lines written so far.
    void Refresh() {
        // Journal and log are read from their start each time, so without the clear every call
        // would be listed again.
        calls.clear();
        for (const auto& e : Outside::Journal::Entries()) {
            // The first argument is the event name and the second its properties as JSON; a Track
            // entry of another shape is passed over.
            if (e.Service == "EventAnalytics" && e.Name == "Track" && e.Args.size() == 2) {
                const auto props = Engine::Json::Parse(e.Args[1]);
                if (e.Args[0] == "advertisement")
                    calls.push_back("Started_On_Ad(" + props.value("ads_position", "") + ")");
                else if (e.Args[0] == "complete_ad")
                    calls.push_back("Rewarded_On_Ad(" + props.value("ads_position", "") + "," +
                                    props.value("ads_type", "") + ")");
                else if (e.Args[0] == "admob_ad_revenue")
                    calls.push_back("TaAdValue(" + props.value("ad_unit_id", "") + ")");
            } else if (e.Service == "SocialNetwork" && e.Name == "LogAppEvent" && e.Args.size() == 3) {
                // Here the properties are the third argument, which the size check above makes
                // present.
                const auto props = Engine::Json::Parse(e.Args[2]);
                calls.push_back("LogRevenuePurchaseEvent(" + props.value("fb_currency", "") + "," +
                                props.value("fb_content_id", "") + "," + props.value("fb_content_type", "") + ")");
            }
        }
        for (const auto& line : _log.Lines()) {
            const std::string& m = line.message;
            // A search with rfind at position 0 is a test for a prefix. The JSON starts at the
            // first brace of the line.
            if (m.rfind("[打点] Ad_Impression_Revenue, ", 0) == 0) {
                const auto props = Engine::Json::Parse(m.substr(m.find('{')));
                calls.push_back("AdValue(" + props.value("adNetwork", "") + ")");
            }
            for (const auto& [event, call] :
                 {std::pair{"video_ads_available", "Available"}, std::pair{"video_ads_started", "Started"},
                  std::pair{"video_ads_watch", "Watch"}}) {
                // The space and line break after the name end it, so a longer event name with the
                // same beginning does not match.
                if (m.rfind(std::string("[FirebaseHandler] Event name: ") + event + " \n", 0) != 0) continue;
                calls.push_back(std::string(call) + "(" + Param(m, "ad_type") + "," + Param(m, "placement") + "," +
                                Param(m, "result") + ")");
            }
        }
    }
    // Counts by prefix, so the bracket matters: "Started" also counts "Started_On_Ad(...)", while
    // "Started(" does not.
    int Count(const std::string& prefix) {
        Refresh();
        int n = 0;
        for (const auto& c : calls) n += c.rfind(prefix, 0) == 0;
        return n;
    }

private:
    static std::string Param(const std::string& entry, const std::string& name) {
        // The leading line break and tab tie the match to the start of a parameter line, so "type"
        // is not found inside "ad_type".
        const std::string key = "\n\t" + name + " : ";
        const auto at = entry.find(key);
        if (at == std::string::npos) return "";
        const auto from = at + key.size();
        // For the last parameter there is no further line break; find then gives npos, the length
        // becomes huge and substr stops at the end of the text.
        return entry.substr(from, entry.find('\n', from) - from);
    }
    Engine::LogCapture _log;
};

/// A runtime on the virtual clock with the outside stand-ins ticking every frame, the SDK settings
/// at their defaults, the game settings from a given text, a movable wall clock, and every SDK
/// event that reaches the sink recorded.
class AdStackFixture : public RuntimeFixture {
protected:
    static constexpr const char* kInterUnit = "3f1c9b2a7d4e5a60";
    static constexpr const char* kRewardedUnit = "8b2e4d6f1a3c5e70";

    void SetUp() override {
        Outside::ResetAll();
        RuntimeFixture::SetUp();
        StartOnSameData();
    }
    void TearDown() override {
        VESTRA::Core::VESTRAAds::Instance().ResetForTests();
        // The observer and the clock source capture this fixture, so both are detached before it
        // is destroyed.
        VESTRA::Analytics::GRPC_Analytics::Test::SetObserver(nullptr);
        VESTRA::Core::Clock_Utc::SetSource(nullptr);
        VESTRA::Core::Bridge_Game_Ads::Current() = {};
        // These flags are static and outlive the test, so a value changed by one test would leak
        // into the next.
        SROptions::CanShowInter = true;
        SROptions::IsAdDisabled = false;
        VESTRA::Core::VESTRA::IsIgnoreTemporary = false;
        PKWRemoteConfigManager::Reset();
        runtime.reset();
        Outside::ResetAll();
        RuntimeFixture::TearDown();
    }

    /// A new process on the same data folder.
    void StartOnSameData() {
        VESTRA::Core::VESTRAAds::Instance().ResetForTests();
        // The old runtime is destroyed first; assigning the new one directly would build it while
        // the old one still lived.
        runtime.reset();
        Engine::RuntimeOptions options;
        // One frame is 1/60 s of virtual time, so 60 frames are one second whatever the machine's
        // speed.
        options.clock = std::make_unique<Engine::VirtualClock>(1.0 / 60.0);
        // The folder stays the same between calls, which is what lets a second start find the
        // earlier saves.
        options.dataDirectory = dataDir;
        options.assetsDirectory = std::string(VORN_SOURCE_DIR) + "/assets";
        runtime = std::make_unique<Engine::Runtime>(std::move(options));
        // The outside services get unscaled time, so they go on when a test freezes or speeds up
        // the game time.
        tick = runtime->AddFrameHook(Engine::FramePhase::Update,
                                     [](const Engine::FrameTick& t) { Outside::Tick(t.unscaledDeltaTime); });
        Vorn::Installers::Installer_VESTRA_Bridges::Install();
        Vorn::Data::Manager_Save::RegisterTemplate();
        VESTRA::Core::Log::Instance().SetLogLevel(3);
        VESTRA::Internal::Config_VESTRA_Game::Instance().Init();
        // Static state that a real new process would not have is cleared by hand, for the shared
        // part and for each ad format.
        VESTRA::Ravlo::Ravlo::ResetForTests();
        VESTRA::Ravlo::Interstitial::Format().ResetForTests();
        VESTRA::Ravlo::Rewarded::Format().ResetForTests();
        VESTRA::Ravlo::Banner::Format().ResetForTests();
        VESTRA::Core::Clock_Utc::SetSource([this] { return wallMs; });
        // The list is not emptied on a restart: a test that wants only the new launch's events
        // clears it itself.
        VESTRA::Analytics::GRPC_Analytics::Test::SetObserver([this](const VESTRA::Analytics::EventBase& e) {
            events.push_back({e.EventType(), e.EventData});
        });
        recorder = std::make_shared<Recorder_Game_Ads>();
        // The player-lifecycle analytics the ad facade reports to.
        Engine::SceneObject::Create("Manager_ThinkingAnalytics")
            .AddComponent<Vorn::AppEvent::Manager_ThinkingAnalytics>();
    }

    void Settings(const std::string& text) { PKWRemoteConfigManager::InitFromText(text, nullptr); }
    // Builds one setting: key, integral sign, value, closing florin sign. The closing sign lets
    // several entries be joined into one text.
    static std::string Entry(const std::string& key, const std::string& value) {
        return key + "\u222B" + value + "\u0192";
    }

    /// Moves the wall clock and runs frames for the same time.
    void Advance(double seconds) {
        wallMs += static_cast<std::int64_t>(seconds * 1000.0);
        Frames(static_cast<int>(seconds * 60.0 + 0.5));
    }

    struct Recorded {
        std::string type;
        std::vector<std::pair<std::string, std::string>> data;
        // Gives the first value under the key, or an empty text, so a missing key and an empty
        // value look the same.
        std::string Data(const std::string& key) const {
            for (const auto& [k, v] : data)
                if (k == key) return v;
            return "";
        }
    };
    std::vector<Recorded> Events(const std::string& type) const {
        std::vector<Recorded> out;
        for (const auto& e : events)
            if (e.type == type) out.push_back(e);
        return out;
    }
    std::vector<std::string> EventTypes() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.type);
        return out;
    }

    // Wall time in milliseconds. A restart leaves it alone, so time goes on from one launch to the
    // next.
    std::int64_t wallMs = 1'800'000'000'000;
    std::vector<Recorded> events;
    std::shared_ptr<Recorder_Game_Ads> recorder;
    Engine::Subscription tick;
};
