/*
 * Simulates one or more launches of the game inside a single test. SetUp makes an empty scratch
 * folder, and StartProcess ends whatever ran before, resets the global state and builds a runtime,
 * a log capture and two subscriptions, which Launch and RunFrames then drive. The data folder
 * outlives Quit, so a second StartProcess in the same test finds what the first one saved;
 * TearDown deletes it after the last quit.
 */
#include "StartupFixture.h"

#include <fstream>

#include "Project/Scripts/Infrastructure/Scenes_Game.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/outside/NativeBridge.h"
#include "engine/outside/Outside.h"
#include "sdk/Scripts/Ads/VESTRAAds.h"
#include "sdk/Scripts/Components/Initialize_Auto.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Data/Settings.h"
#include "sdk/Scripts/Internal/Config_VESTRA_Game.h"
#include "sdk/Scripts/Internal/GDPR.h"
#include "settings/RemoteConfigManager.h"

void StartupFixture::SetUp() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite and test name give each test its own folder; clearing it first drops what an
    // interrupted run left behind.
    _scratch = std::filesystem::temp_directory_path() /
               (std::string("vorn_startup_") + test->test_suite_name() + "_" + test->name());
    std::filesystem::remove_all(_scratch);
    _dataDir = _scratch / "data";
    std::filesystem::create_directories(_dataDir);
    StartProcess();
}

void StartupFixture::TearDown() {
    Quit();
    std::filesystem::remove_all(_scratch);
}

void StartupFixture::StartProcess(const std::filesystem::path& assets) {
    // Must come before the resets, so that the old runtime's shutdown and its native threads
    // cannot write into state already reset for the new process.
    Quit();
    // The state a new process starts with.
    Outside::ResetAll();
    PKWRemoteConfigManager::Reset();
    VESTRA::Core::Log::Instance().SetLogLevel(VESTRA::Core::LogLevel::Error);
    VESTRA::Data::Settings::ResetForTests();
    VESTRA::Internal::Config_VESTRA_Game::Instance().CachedGDPRResponse_Consent.reset();
    VESTRA::Internal::GDPR::Instance().Result_Session_Consent.reset();
    VESTRA::Core::VESTRAAds::Instance().ResetForTests();
    _gameLoadedFrame.reset();

    Engine::RuntimeOptions options;
    options.dataDirectory = _dataDir;
    options.assetsDirectory = assets;
    _runtime = std::make_unique<Engine::Runtime>(std::move(options));
    _log = std::make_unique<Engine::LogCapture>();
    _outsideHook = _runtime->AddFrameHook(Engine::FramePhase::Update,
                                          [](const Engine::FrameTick& tick) { Outside::Tick(tick.unscaledDeltaTime); });
    // Only the first load of "Game" is recorded; a later reload leaves the frame number as it is.
    _sceneLoaded = Engine::SceneManager::SceneLoaded().Subscribe([this](const std::string& name) {
        if (name == "Game" && !_gameLoadedFrame) _gameLoadedFrame = Engine::Time::FrameCount();
    });
    Vorn::Infrastructure::Scenes_Game::RegisterAll();
}

void StartupFixture::Launch() {
    VESTRA::Components::Initialize_Auto::OnLoadBeforeScene();
    Engine::SceneManager::LoadScene("Loading");
}

void StartupFixture::RunFrames(std::int64_t frames) { _runtime->RunFrames(frames); }

void StartupFixture::Quit() {
    _outsideHook.Reset();
    _sceneLoaded.Reset();
    // A native answer still on its way belongs to this process, not to the next one.
    Outside::NativeBridge::Test::JoinNativeThreads();
    // The runtime is null on the first StartProcess and when TearDown follows a test's own Quit.
    // The log capture goes last, so it is still there during shutdown.
    if (_runtime) _runtime->Shutdown();
    _runtime.reset();
    _log.reset();
}

std::filesystem::path StartupFixture::AssetsWithRemoteDefaults(const std::string& text) {
    const auto assets = _scratch / "assets";
    // A test may ask for several variants, and copying onto existing files would fail.
    std::filesystem::remove_all(assets);
    std::filesystem::copy(std::filesystem::path(VORN_SOURCE_DIR) / "assets", assets,
                          std::filesystem::copy_options::recursive);
    // Matching the stem removes the entry whatever its extension, leaving the text file written
    // below as the only one.
    for (const auto& entry : std::filesystem::directory_iterator(assets / "Resources"))
        if (entry.path().stem() == "RemoteDefaults") std::filesystem::remove(entry.path());
    std::ofstream(assets / "Resources" / "RemoteDefaults.txt") << text;
    return assets;
}
