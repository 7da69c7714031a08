#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "Scenes.h"
#include "engine/core/Log.h"
#include "sdk/Scripts/Components/Initialize_Auto.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/outside/Outside.h"

namespace {

std::atomic<bool> gStopRequested{false};

void OnSignal(int) { gStopRequested = true; }

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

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
    if (!options.inputFile.empty() && !std::ifstream(options.inputFile)) {
        std::fprintf(stderr, "vorn: cannot read the input script '%s'\n", options.inputFile.c_str());
        return 2;
    }
    Engine::Log::SetStderrThreshold(options.logLevel);

    bool headless = options.headless || !HasDisplay();
    if (!headless) {
        // The window front end comes later; until then every run is headless.
        Engine::Log::Warning("the window is not available yet; running headless");
        headless = true;
    }
    if (!options.screenshotFile.empty()) std::fputs("vorn: --screenshot is not available yet\n", stderr);

    Engine::RuntimeOptions runtimeOptions;
    runtimeOptions.dataDirectory = options.dataDir;
    runtimeOptions.seed = options.seed;
    Engine::Runtime runtime(std::move(runtimeOptions));

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    auto stopHook = runtime.AddFrameHook(Engine::FramePhase::Input, [&runtime](const Engine::FrameTick&) {
        if (gStopRequested) runtime.RequestQuit();
    });

    // The outside services' stand-ins deliver their callbacks on the main thread, once per frame.
    auto outsideHook = runtime.AddFrameHook(Engine::FramePhase::Update, [](const Engine::FrameTick& tick) {
        Outside::Tick(tick.unscaledDeltaTime);
    });

    Scenes::RegisterAll();
    // The SDK's root object and consent canvas exist before the first scene.
    VESTRA::Components::Initialize_Auto::OnLoadBeforeScene();
    Engine::SceneManager::LoadScene(Scenes::kLoading);

    if (options.frames) {
        runtime.RunFrames(*options.frames);
    } else {
        runtime.RunFor(options.seconds.value_or(AppOptions::kDefaultHeadlessSeconds));
    }
    std::int64_t frames = Engine::Time::FrameCount();
    double gameTime = Engine::Time::GameTime();
    std::string scene = Engine::SceneManager::ActiveSceneName();
    runtime.Shutdown();

    std::printf("vorn: headless run of %lld frames, %.2f s of game time; scene '%s'; preferences in %s\n",
                static_cast<long long>(frames), gameTime, scene.c_str(), runtime.Preferences().FilePath().c_str());
    return 0;
}
