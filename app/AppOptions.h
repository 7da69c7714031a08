#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Project/Scripts/StageEditor/Scene_Stage_Editor.h"
#include "engine/core/Log.h"

/// The command line of the `vorn` executable.
struct AppOptions {
    bool help = false;
    bool headless = false;
    std::optional<double> seconds;
    std::optional<std::int64_t> frames;
    std::string dataDir;
    std::string inputFile;
    std::optional<std::uint32_t> seed;
    std::string screenshotFile;
    /// The game-configuration backend for this run, "HOST:PORT"; empty: the settings asset's.
    std::string backend;
    /// The first scene: empty for the game's own start; "StageTest" plays `stage` by itself.
    std::string scene;
    std::string stage;
    Engine::LogLevel logLevel = Engine::LogLevel::Info;

    /// Headless runs without a limit stop after this much game time.
    static constexpr double kDefaultHeadlessSeconds = 30.0;
    static constexpr const char* kStageTestScene = Vorn::StageEditor::Scene_Stage_Editor::SceneName;

    /// Fills `out` from the arguments (without the program name); false with a message on a bad option.
    static bool Parse(const std::vector<std::string>& args, AppOptions& out, std::string& error);
    static const char* Usage();
};
