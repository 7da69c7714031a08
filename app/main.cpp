/*
 * Runs the program from the command line to the exit code. It checks the options and the data
 * folder, builds the runtime with a window or without one, registers the scenes and loads the
 * first, then runs frames up to the limit. Afterwards it writes the screenshot, shuts the runtime
 * down and prints a one-line summary. The exit code is 2 when the start is refused, 1 when the
 * screenshot could not be written, and 0 otherwise.
 */
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "Project/Scripts/Infrastructure/Report_Session.h"
#include "Scenes.h"
#include "engine/audio/MixerDevice.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/outside/Outside.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"
#include "sdk/Scripts/Components/Initialize_Auto.h"
#include "sdk/Scripts/Internal/Client_Game_Config_GRPC.h"

namespace {

std::atomic<bool> gStopRequested{false};

// Only sets the flag, since very little is allowed inside a signal handler; the Input hook in main
// reads it on the frame loop and asks for the quit there.
void OnSignal(int) { gStopRequested = true; }

}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    std::string error;
    if (!AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "vorn: %s\nTry 'vorn --help' for the options.\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(AppOptions::Usage(), stdout);
        return 0;
    }
    // Opening a folder for reading can succeed on Linux, so folders are tested for separately. A
    // mistyped path ends the run before the data folder is claimed.
    if (!options.inputFile.empty() &&
        (std::filesystem::is_directory(options.inputFile) || !std::ifstream(options.inputFile))) {
        std::fprintf(stderr, "vorn: cannot read the input script '%s'%s\n", options.inputFile.c_str(),
                     std::filesystem::is_directory(options.inputFile) ? ": it is a folder" : "");
        return 2;
    }
    // Claimed before anything else runs: a folder that cannot hold a save, or one another vorn is
    // playing on, ends the start here.
    std::string folderError;
    const auto dataFolder = Engine::DataFolder::Claim(
        options.dataDir.empty() ? Engine::DataFolder::Default() : std::filesystem::path(options.dataDir), folderError);
    if (!dataFolder) {
        std::fprintf(stderr, "vorn: %s\n", folderError.c_str());
        return 2;
    }
    Engine::Log::SetStderrThreshold(options.logLevel);

    // From here on `window`, not options.headless, tells the two kinds of run apart: it decides
    // the clock, the sound, the loop and the screenshot. It stays null without a display or when
    // opening fails, and the run goes on headless. Declared before the runtime, it is destroyed
    // after it.
    std::unique_ptr<Engine::Window> window;
    if (!options.headless && Engine::Window::IsDisplayPresent()) {
        window = Engine::Window::Open();
        if (!window) Engine::Log::Warning("no window could be opened; running headless");
    }

    Engine::RuntimeOptions runtimeOptions;
    runtimeOptions.dataDirectory = dataFolder->Path();
    runtimeOptions.seed = options.seed;
    if (window) runtimeOptions.clock = std::make_unique<Engine::RealClock>();
    Engine::Runtime runtime(std::move(runtimeOptions));
    if (!runtime.Preferences().IsPersistent()) {
        std::fprintf(stderr,
                     "vorn: the preferences in the data folder '%s' cannot be opened, so nothing could be saved\n",
                     dataFolder->Path().c_str());
        return 2;
    }
    Engine::SceneRenderer renderer;
    // Sound is heard in the window only; a headless run keeps just the play log.
    std::unique_ptr<Engine::MixerDevice> audio;
    // Declared after the runtime it is opened on, so it is destroyed first.
    if (window) audio = Engine::MixerDevice::Open(runtime);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    auto stopHook = runtime.AddFrameHook(Engine::FramePhase::Input, [&runtime](const Engine::FrameTick&) {
        if (gStopRequested) runtime.RequestQuit();
    });

    // The outside services' stand-ins deliver their callbacks on the main thread, once per frame.
    auto outsideHook = runtime.AddFrameHook(
        Engine::FramePhase::Update, [](const Engine::FrameTick& tick) { Outside::Tick(tick.unscaledDeltaTime); });

    if (!options.inputFile.empty()) Engine::Input::PlayScript(Engine::InputScript::Load(options.inputFile));

    // Set before the scenes are registered and the SDK's root object is made.
    if (!options.backend.empty()) VESTRA::Internal::Client_Game_Config_GRPC::SetAddressForRun(options.backend);
    Scenes::RegisterAll();
    if (options.scene == AppOptions::kStageTestScene) {
        // RegisterStageTest has already printed the reason.
        if (!Scenes::RegisterStageTest(options.stage)) return 2;
        Engine::SceneManager::LoadScene(AppOptions::kStageTestScene);
    } else {
        // The SDK's root object and consent canvas exist before the first scene.
        VESTRA::Components::Initialize_Auto::OnLoadBeforeScene();
        Engine::SceneManager::LoadScene(Scenes::kLoading);
    }

    // Parse lets through at most one of the two limits. Without a window there is always one: no
    // option at all gives RunFor(30), while "--seconds 0" gives RunFor(0), not the default.
    if (window) {
        window->Run(runtime, renderer, options.frames, options.seconds);
    } else if (options.frames) {
        runtime.RunFrames(*options.frames);
    } else {
        runtime.RunFor(options.seconds.value_or(AppOptions::kDefaultHeadlessSeconds));
    }
    // Read while the runtime is still up, because the summary is printed after Shutdown.
    std::int64_t frames = Engine::Time::FrameCount();
    double gameTime = Engine::Time::GameTime();
    std::string scene = Engine::SceneManager::ActiveSceneName();
    const std::string report = Vorn::Infrastructure::Report_Session::Read().Line();
    bool shotFailed = false;
    if (!options.screenshotFile.empty()) {
        if (!window) renderer.Render();  // headless frames are not drawn; the last one is, now
        // A failed write does not end the run here: the shutdown and the summary still follow, and
        // only the exit code tells.
        shotFailed = !renderer.WritePng(options.screenshotFile);
    }
    runtime.Shutdown();

    std::printf("vorn: %s run of %lld frames, %.2f s of game time; scene '%s'; %s; preferences in %s\n",
                window ? "window" : "headless", static_cast<long long>(frames), gameTime, scene.c_str(), report.c_str(),
                runtime.Preferences().FilePath().c_str());
    return shotFailed ? 1 : 0;
}
