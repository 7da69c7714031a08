#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/outside/NativeBridge.h"
#include "engine/outside/Outside.h"
#include "sdk/Scripts/Components/Initialize_Auto.h"
#include "sdk/Scripts/Core/Bridge_Game_Record.h"
#include "sdk/Scripts/Core/Clock_Utc.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Data/Settings.h"
#include "sdk/Scripts/Internal/Config_VESTRA_Game.h"
#include "tests/game/sdk/Record_Test.h"
#include "tests/support/backend/Server_Game_Config_Test.h"

/// The SDK started as a process starts it (root object, settings store), on the 1/60 s virtual
/// clock with the stand-ins ticking every frame, and a test backend on 127.0.0.1 that the client
/// is opened to. The backend is real, so waits for it are bounded in real time.
class BackendFixture : public ::testing::Test {
protected:
    using Client = VESTRA::Internal::Client_Game_Config_GRPC;
    using Server = BackendTest::Server_Game_Config_Test;

    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        _dataDir = std::filesystem::temp_directory_path() /
                   (std::string("vorn_backend_") + test->test_suite_name() + "_" + test->name());
        std::filesystem::remove_all(_dataDir);
        std::filesystem::create_directories(_dataDir);
        Outside::ResetAll();
        VESTRA::Data::Settings::ResetForTests();
        ResetStore();
        Record_Test::Instance() = Record_Test();
        VESTRA::Core::Bridge_Game_Record::Bind(&Record_Test::Get);

        Engine::RuntimeOptions options;
        options.dataDirectory = _dataDir;
        _runtime = std::make_unique<Engine::Runtime>(std::move(options));
        _log = std::make_unique<Engine::LogCapture>();
        _outsideHook = _runtime->AddFrameHook(
            Engine::FramePhase::Update, [](const Engine::FrameTick& tick) { Outside::Tick(tick.unscaledDeltaTime); });
        VESTRA::Components::Initialize_Auto::RegisterTemplates();
        VESTRA::Components::Initialize_Auto::OnLoadBeforeScene();
        Logger().SetLogLevel(VESTRA::Core::LogLevel::Debug);

        _server = std::make_unique<Server>();
        Client::SetAddressForRun(_server->Address());
        Config().GrpcClient().Init();
    }

    void TearDown() override {
        Client::SetAddressForRun("");
        Config().GrpcClient().Init();
        VESTRA::Core::Clock_Utc::SetSource({});
        VESTRA::Internal::Config_VESTRA_Game::SetRemotePrivilegesForTests(std::nullopt);
        Outside::NativeBridge::Test::JoinNativeThreads();
        _outsideHook.Reset();
        _runtime->Shutdown();
        _runtime.reset();
        _log.reset();
        _server.reset();
        Outside::ResetAll();
        ResetStore();
        VESTRA::Core::Bridge_Game_Record::Bind(nullptr);
        Logger().SetLogLevel(VESTRA::Core::LogLevel::Error);
        std::filesystem::remove_all(_dataDir);
    }

    static VESTRA::Internal::Config_VESTRA_Game& Config() { return VESTRA::Internal::Config_VESTRA_Game::Instance(); }
    static VESTRA::Core::Log& Logger() { return VESTRA::Core::Log::Instance(); }
    static Record_Test& Record() { return Record_Test::Instance(); }

    /// What a new process starts with; the root's creation then calls Init.
    static void ResetStore() {
        auto& config = Config();
        config.GetRemoteData().clear();
        config.CachedGDPRResponse_Consent.reset();
        config.CachedMorvekThresholds.reset();
        config.CachedConfig_Optin.reset();
        config.CachedConfig_Stepback = VESTRA::Internal::Config_VESTRA_Game::GetDefaultConfig_Stepback();
        config.GameConfigInitialized = false;
    }

    /// Steps frames until `done` holds; false when `timeout` of real time passed first.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(3)) {
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            _runtime->RunFrames(1);
            // The backend answers in real time; a frame is not hurried past it.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    /// Steps this much virtual time, leaving the backend time to answer.
    void RunFor(double seconds) {
        const auto frames = static_cast<std::int64_t>(seconds * 60.0 + 0.5);
        for (std::int64_t i = 0; i < frames; ++i) {
            _runtime->RunFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    bool Logged(Engine::LogLevel level, const std::string& text) const { return _log->Contains(level, text); }

    /// The SDK's wall clock runs `behind` real time from now on.
    static void SetClockBehind(std::chrono::milliseconds behind) {
        VESTRA::Core::Clock_Utc::SetSource([behind] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch() - behind)
                .count();
        });
    }

    std::filesystem::path _dataDir;
    std::unique_ptr<Engine::Runtime> _runtime;
    std::unique_ptr<Engine::LogCapture> _log;
    std::unique_ptr<Server> _server;
    Engine::Subscription _outsideHook;
};
