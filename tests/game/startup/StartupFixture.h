#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

/// A process of the game on its own data folder: the runtime on the 1/60 s virtual clock, the
/// outside stand-ins ticking every frame, the game's scenes and templates registered.
class StartupFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A new process on the same data folder (the previous one quits cleanly first).
    void StartProcess(const std::filesystem::path& assets = {});
    /// What the platform does before the first scene, then the first scene.
    void Launch();
    void RunFrames(std::int64_t frames);
    void Quit();

    /// A copy of the assets folder whose "RemoteDefaults" holds `text`.
    std::filesystem::path AssetsWithRemoteDefaults(const std::string& text);

    std::filesystem::path _dataDir;
    std::filesystem::path _scratch;
    std::unique_ptr<Engine::Runtime> _runtime;
    std::unique_ptr<Engine::LogCapture> _log;
    std::optional<std::int64_t> _gameLoadedFrame;

private:
    Engine::Subscription _outsideHook;
    Engine::Subscription _sceneLoaded;
};
