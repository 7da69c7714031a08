/*
 * Gives each level test its own engine runtime, temporary data folder and reset global state,
 * along with a level runner whose events the test raises itself. SetUp makes the folder, starts
 * the runtime on it and then registers what needs a running runtime; TearDown undoes this in
 * reverse. Tests change the save record, settings and camera through the helpers and advance time
 * with Frames, so nothing depends on the real clock.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Project/Scripts/Configs/Config_Level.h"
#include "Project/Scripts/Controllers/IController_Game.h"
#include "Project/Scripts/Controllers/IController_Level.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/GameCore/SROptions.h"
#include "Project/Scripts/Installers/Installer_VESTRA_Bridges.h"
#include "engine/core/Clock.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Camera.h"
#include "settings/RemoteConfigManager.h"
#include "tests/game/levels/FakeGame.h"

namespace LevelsTest {

/// A level runner stand-in: real events, state set by the test.
class FakeLevel : public Vorn::Controllers::IController_Level {
public:
    // These accessors return the public members below, so a test raises an event by calling Invoke
    // on the member, for example gameEnd.Invoke(true), and whoever subscribed through the
    // interface receives it.
    Engine::Event<>& OnLevelStarted() override { return levelStarted; }
    Engine::Event<>& OnStageStarted() override { return stageStarted; }
    Engine::Event<bool>& OnStageFinished() override { return stageFinished; }
    Engine::Event<bool>& OnLevelFinished() override { return levelFinished; }
    Engine::Event<>& OnLevelRunning() override { return levelRunning; }
    Engine::Event<bool>& OnGameEnd() override { return gameEnd; }
    Vorn::Stages::BaseStage* CurrentStage() const override { return nullptr; }
    std::shared_ptr<Vorn::Configs::Config_Level> CurrentConfig_Level() const override { return currentLevel; }
    int ChallengeStageCount() const override { return 0; }
    bool IsStarted() const override { return false; }
    void SetIsStarted(bool) override {}
    bool IsRunning() const override { return true; }
    bool IsChapterMaxLevel() const override { return false; }
    int CompletedStagesCount() const override { return 0; }
    int CompletedLevelsCount() const override { return 0; }
    // Starting and stopping do nothing and raise no event; the test has to raise the events it
    // wants.
    void StartProcessLevel(Vorn::Game::GameMode, bool, bool) override {}
    void StopProcessLevel() override {}
    void ResetValues() override {}
    void ReloadLastStageForReward() override {}
    int GetCurrentStageCompletionPercentage() const override { return 0; }
    int GetCurrentStageIndexInLevel() const override { return stageIndex; }
    bool IsPlayerWinGame() const override { return false; }
    int CurrentLevelNumber() const override { return levelNumber; }
    int CurrentStageInLevelIndex() const override { return stageIndex; }
    void DoTween_VornBgLight() override {}
    void DoTween_SmileSkeleton() override {}
    std::optional<std::vector<float>> GetAllLevelHeight() const override { return std::nullopt; }
    void SetMaskActive(bool) override {}
    int GetStageCount() const override { return 0; }

    Engine::Event<> levelStarted, stageStarted, levelRunning;
    Engine::Event<bool> stageFinished, levelFinished, gameEnd;
    // Null until a test sets it, so code that asks for the current level gets null by default.
    std::shared_ptr<Vorn::Configs::Config_Level> currentLevel;
    int levelNumber = 1;
    int stageIndex = 0;
};

/// A runtime on the virtual clock with a fresh data folder, the repository's assets, the save
/// record's template and empty settings and debug flags.
class LevelsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorn-levels-XXXXXX").string();
        // mkdtemp replaces the X characters inside the string itself, so the path is copied to
        // dataDir after the call and not before. A failure here ends SetUp before a runtime
        // exists.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dataDir = pattern;
        Engine::RuntimeOptions options;
        // Each frame advances the clock by exactly 1/60 s, so 60 frames make one second of game
        // time on any machine. The fixed seed below makes random values repeat in the same way.
        options.clock = std::make_unique<Engine::VirtualClock>(1.0 / 60.0);
        options.dataDirectory = dataDir;
        options.seed = 12345;
        runtime = std::make_unique<Engine::Runtime>(std::move(options));
        Vorn::Installers::Installer_VESTRA_Bridges::Install();
        Vorn::Data::Manager_Save::RegisterTemplate();
        // The settings and the flags below are static and outlive the runtime, so values left by
        // an earlier test would leak into this one without these resets.
        PKWRemoteConfigManager::Reset();
        SROptions::CustomLevelEnabled = false;
        SROptions::CustomLevelId.reset();
        SROptions::ArcadeSimulationEnabled = false;
        SROptions::GeneratedConfig_Arcade_Levels.clear();
        Vorn::Controllers::IController_Level::IsCollider = false;
    }
    void TearDown() override {
        // The runtime goes before its folder is deleted, so nothing is still using the files. The
        // removal takes an error code, so a failed clean-up does not throw.
        runtime.reset();
        PKWRemoteConfigManager::Reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    /// Settings from "key∫value" pairs in the resource format.
    static void Settings(const std::vector<std::pair<std::string, std::string>>& entries) {
        // Each pair is closed by its own end mark, so a=1 and b=2 become "a∫1ƒb∫2ƒ". The reset
        // before loading means that a call replaces earlier settings and does not add to them.
        // Keys and values must not contain either mark.
        std::string text;
        for (const auto& [k, v] : entries) text += k + "\u222b" + v + "\u0192";
        PKWRemoteConfigManager::Reset();
        PKWRemoteConfigManager::InitFromText(text, nullptr);
    }
    // Returns a reference, so tests edit the live record in place.
    static Vorn::Data::UserData& User() { return Vorn::Data::Manager_Save::Instance()->UserData(); }

    /// The main camera at height y with the given half height.
    Engine::SceneObject& MakeCamera(float y, float size = 7.0f) {
        auto& cam = Engine::SceneObject::Create("Main Camera");
        cam.SetTag("MainCamera");
        cam.GetTransform().SetPosition({0.0f, y, -10.0f});
        cam.AddComponent<Engine::Camera>().SetOrthographicSize(size);
        return cam;
    }
    void Frames(int n) { runtime->RunFrames(n); }

    std::filesystem::path dataDir;
    std::unique_ptr<Engine::Runtime> runtime;
};

}  // namespace LevelsTest
