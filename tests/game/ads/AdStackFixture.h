#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Project/Scripts/Data/Manager_Save.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/outside/Outside.h"
#include "settings/RemoteConfigManager.h"
#include "sdk/Scripts/Ads/VESTRAAds.h"
#include "sdk/Scripts/Analytics/EventBase.h"
#include "sdk/Scripts/Core/Bridge_Game_Ads.h"
#include "sdk/Scripts/Core/Clock_Utc.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Internal/Config_VESTRA_Game.h"
#include "sdk/Scripts/Ravlo/Banner.h"
#include "sdk/Scripts/Ravlo/Interstitial.h"
#include "sdk/Scripts/Ravlo/Rewarded.h"
#include "tests/engine/core/RuntimeFixture.h"

/// What the ad stack reported to the game's analytics, as "Call(args)" texts in order.
class Recorder_Game_Ads : public VESTRA::Core::IAnalytics_Game_Ads {
public:
    std::vector<std::string> calls;

    void LogRevenuePurchaseEvent(const std::string& unit, const std::string& currency, const std::string& network,
                                 double, const std::string& country, const std::string& type) override {
        calls.push_back("LogRevenuePurchaseEvent(" + unit + "," + currency + "," + network + "," + country + "," +
                        type + ")");
    }
    void LogVideoAdsAvailableEvent(const std::string& t, const std::string& p, const std::string& r) override {
        calls.push_back("Available(" + t + "," + p + "," + r + ")");
    }
    void LogVideoAdsStartedEvent(const std::string& t, const std::string& p, const std::string& r) override {
        calls.push_back("Started(" + t + "," + p + "," + r + ")");
    }
    void LogVideoAdsWatchEvent(const std::string& t, const std::string& p, const std::string& r) override {
        calls.push_back("Watch(" + t + "," + p + "," + r + ")");
    }
    void LogEvent_AdValue(const Outside::AdInfo&, const std::string& n) override { calls.push_back("AdValue(" + n + ")"); }
    void LogEvent_tROAS(const Outside::AdInfo&) override { calls.push_back("tROAS"); }
    void LogAppEvent_Ta_AdValue(const Outside::AdInfo&, const std::string& u) override {
        calls.push_back("TaAdValue(" + u + ")");
    }
    void Started_On_Ad(const std::string& p) override { calls.push_back("Started_On_Ad(" + p + ")"); }
    void Rewarded_On_Ad(const std::string& p, const std::string& t) override {
        calls.push_back("Rewarded_On_Ad(" + p + "," + t + ")");
    }
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const auto& c : calls) n += c.rfind(prefix, 0) == 0;
        return n;
    }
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
        VESTRA::Analytics::GRPC_Analytics::Test::SetObserver(nullptr);
        VESTRA::Core::Clock_Utc::SetSource(nullptr);
        VESTRA::Core::Bridge_Game_Ads::Current() = {};
        VESTRA::Core::VESTRA::IsIgnoreTemporary = false;
        PKWRemoteConfigManager::Reset();
        runtime.reset();
        Outside::ResetAll();
        RuntimeFixture::TearDown();
    }

    /// A new process on the same data folder.
    void StartOnSameData() {
        VESTRA::Core::VESTRAAds::Instance().ResetForTests();
        runtime.reset();
        Engine::RuntimeOptions options;
        options.clock = std::make_unique<Engine::VirtualClock>(1.0 / 60.0);
        options.dataDirectory = dataDir;
        options.assetsDirectory = std::string(VORN_SOURCE_DIR) + "/assets";
        runtime = std::make_unique<Engine::Runtime>(std::move(options));
        tick = runtime->AddFrameHook(Engine::FramePhase::Update,
                                     [](const Engine::FrameTick& t) { Outside::Tick(t.unscaledDeltaTime); });
        Vorn::Data::Manager_Save::RegisterTemplate();
        VESTRA::Core::Log::Instance().SetLogLevel(3);
        VESTRA::Internal::Config_VESTRA_Game::Instance().Init();
        VESTRA::Ravlo::Ravlo::ResetForTests();
        VESTRA::Ravlo::Interstitial::Format().ResetForTests();
        VESTRA::Ravlo::Rewarded::Format().ResetForTests();
        VESTRA::Ravlo::Banner::Format().ResetForTests();
        VESTRA::Core::Clock_Utc::SetSource([this] { return wallMs; });
        VESTRA::Analytics::GRPC_Analytics::Test::SetObserver([this](const VESTRA::Analytics::EventBase& e) {
            events.push_back({e.EventType(), e.EventData});
        });
        recorder = std::make_shared<Recorder_Game_Ads>();
        VESTRA::Core::Bridge_Game_Ads::Current().Analytics = recorder;
    }

    void Settings(const std::string& text) { PKWRemoteConfigManager::InitFromText(text, nullptr); }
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

    std::int64_t wallMs = 1'800'000'000'000;
    std::vector<Recorded> events;
    std::shared_ptr<Recorder_Game_Ads> recorder;
    Engine::Subscription tick;
};
