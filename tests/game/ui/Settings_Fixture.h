#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Project/Scripts/Configs/PopupConfig.h"
#include "Project/Scripts/Controllers/Controller_Popup.h"
#include "Project/Scripts/Controllers/TipsPopup_Builder.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Installers/Installer_VESTRA_Bridges.h"
#include "Project/Scripts/UI/Panel_Rate_Us.h"
#include "Project/Scripts/UI/Panel_Rate_Us_Builder.h"
#include "Project/Scripts/UI/Panel_Settings.h"
#include "Project/Scripts/UI/Panel_Settings_Builder.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/localisation/Localization.h"
#include "engine/outside/Outside.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "haptics/VibrationManager.h"
#include "settings/RemoteConfigManager.h"

/// A process of the game with the shipped terms, the settings panel and the rate-us panel built
/// by their builders on one canvas, the popup manager with its two parents and the toast's
/// template, injected by a container. Game settings come from Settings(). Main thread.
class Settings_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir = std::filesystem::temp_directory_path() /
                  (std::string("vorn_settings_") + test->test_suite_name() + "_" + test->name());
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        StartProcess();
    }
    void TearDown() override {
        Quit();
        // The tests that follow in this binary start in the system's language again.
        Engine::Localization::Reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    /// A fresh process on the same data folder, screens not built yet.
    void StartProcess() {
        Quit();
        Outside::ResetAll();
        PKWRemoteConfigManager::Reset();
        Engine::Localization::Reset();
        Telm::Zintor::VibrationManager::ResetState();
        Engine::RuntimeOptions options;
        options.clock = std::make_unique<Engine::VirtualClock>(1.0 / 60.0);
        options.dataDirectory = dataDir;
        runtime = std::make_unique<Engine::Runtime>(std::move(options));
        log = std::make_unique<Engine::LogCapture>();
        Engine::Log::SetStderrThreshold(Engine::LogLevel::Error);
        Vorn::Installers::Installer_VESTRA_Bridges::Install();
        Vorn::Data::Manager_Save::RegisterTemplate();
        Settings({});
    }
    void Quit() {
        if (container) container->Dispose();
        container.reset();
        if (runtime) runtime->Shutdown();
        runtime.reset();
        log.reset();
        settings = nullptr;
        rateUs = nullptr;
        popups = nullptr;
    }

    /// The game settings, as the "RemoteDefaults" resource would hold them.
    static void Settings(const std::map<std::string, std::string>& values) {
        std::string text;
        for (const auto& [key, value] : values) text += (text.empty() ? "" : "\xC6\x92") + key + "\xE2\x88\xAB" + value;
        PKWRemoteConfigManager::Reset();
        PKWRemoteConfigManager::InitFromText(text, nullptr);
    }

    /// The two panels and the popup manager, injected.
    void BuildScreens() {
        auto& canvas = Engine::SceneObject::Create("Canvas");
        canvas.AddComponent<Engine::RectTransform>();
        canvas.AddComponent<Engine::Canvas>();
        Vorn::Controllers::TipsPopup_Builder::Register();
        config.popups = {{"TipsPopup", Vorn::Controllers::TipsPopup_Builder::kTemplate}};
        settings = &Vorn::UI::Panel_Settings_Builder::Build(canvas);
        rateUs = &Vorn::UI::Panel_Rate_Us_Builder::Build(canvas);
        auto& show = Engine::SceneObject::Create("Popups", &canvas.GetTransform());
        auto& hide = Engine::SceneObject::Create("PopupsHidden", &canvas.GetTransform());
        popups = &Engine::SceneObject::Create("Controller_Popup").AddComponent<Vorn::Controllers::Controller_Popup>();
        container = std::make_unique<Engine::DiContainer>();
        container->Bind<Engine::Transform>()
            .WithId("ShowParent")
            .FromInstance(show.AddComponent<Engine::RectTransform>().GetTransform());
        container->Bind<Engine::Transform>()
            .WithId("HideParent")
            .FromInstance(hide.AddComponent<Engine::RectTransform>().GetTransform());
        container->Bind<Vorn::Configs::PopupConfig>().FromInstance(config);
        container->Bind<Vorn::Controllers::Controller_Popup>().FromInstance(*popups);
        container->Build();
    }

    void Frames(int n) { runtime->RunFrames(n); }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

    /// The game event log's entries of one event, oldest first (written a frame after the call).
    std::vector<std::string> EventLogEntries(const std::string& eventName) const {
        std::vector<std::string> out;
        const std::string prefix = "[FirebaseHandler] Event name: " + eventName + " \n";
        for (const auto& line : log->Lines())
            if (line.message.rfind(prefix, 0) == 0) out.push_back(line.message);
        return out;
    }
    /// Every change is on disk.
    bool Flushed() const { return !runtime->Preferences().HasPendingChanges(); }

    std::filesystem::path dataDir;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::LogCapture> log;
    std::unique_ptr<Engine::DiContainer> container;
    Vorn::Configs::PopupConfig config;
    Vorn::UI::Panel_Settings* settings = nullptr;
    Vorn::UI::Panel_Rate_Us* rateUs = nullptr;
    Vorn::Controllers::Controller_Popup* popups = nullptr;
};
