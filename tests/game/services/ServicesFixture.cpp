/*
 * Simulates starting and quitting the game inside one test program. SetUp begins with an empty
 * data folder, while StartProcess alone keeps the folder, so a test can restart the game and find
 * its saved data. Since static state outlives a simulated process, each start resets it by hand.
 */
#include "ServicesFixture.h"

#include "Project/Scripts/Analytics/AnalyticsController.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/GameCore/Manager_GPGS.h"
#include "Project/Scripts/IAP/Purchaser.h"
#include "Project/Scripts/Installers/Installer_VESTRA_Bridges.h"
#include "Project/Scripts/Utils/Services/Settings_Game_Services.h"
#include "engine/outside/EventAnalytics.h"
#include "engine/outside/Outside.h"
#include "settings/RemoteConfigManager.h"

void ServicesFixture::SetUp() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The suite and test names make the folder distinct, so tests do not share saved data.
    _dataDir = std::filesystem::temp_directory_path() /
               (std::string("vorn_services_") + test->test_suite_name() + "_" + test->name());
    // A test may call SetUp again while a game is running; that game must be shut down before its
    // folder is deleted.
    Quit();
    std::filesystem::remove_all(_dataDir);
    std::filesystem::create_directories(_dataDir);
    StartProcess();
}

void ServicesFixture::TearDown() {
    Quit();
    std::filesystem::remove_all(_dataDir);
}

void ServicesFixture::StartProcess() {
    Quit();
    // The resets come before the new runtime, so nothing in it starts with the last process's
    // values.
    Outside::ResetAll();
    PKWRemoteConfigManager::Reset();
    Vorn::Analytics::AnalyticsController::Reset();
    Vorn::Utils::Settings_Game_Services::Reset();
    Vorn::IAP::Purchaser::ResetStatics();
    Vorn::GameCore::Manager_GPGS::ResetStatics();
    Engine::RuntimeOptions options;
    options.dataDirectory = _dataDir;
    _runtime = std::make_unique<Engine::Runtime>(std::move(options));
    _log = std::make_unique<Engine::LogCapture>();
    // Unscaled time keeps the outside services running at normal speed when the game's time scale
    // changes.
    _outsideHook = _runtime->AddFrameHook(Engine::FramePhase::Update,
                                          [](const Engine::FrameTick& tick) { Outside::Tick(tick.unscaledDeltaTime); });
    Vorn::Installers::Installer_VESTRA_Bridges::Install();
    Vorn::Data::Manager_Save::RegisterTemplate();
}

void ServicesFixture::Quit() {
    _outsideHook.Reset();
    if (_runtime) _runtime->Shutdown();
    _runtime.reset();
    _log.reset();
}

std::vector<std::string> ServicesFixture::LinesStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& line : _log->Lines())
        if (line.message.rfind(prefix, 0) == 0) out.push_back(line.message);
    return out;
}

std::vector<std::string> ServicesFixture::EventLogEntries(const std::string& eventName) const {
    // The blank and line break after the name end the match, so asking for "purchase" does not
    // also return "purchase_0day".
    return LinesStartingWith("[FirebaseHandler] Event name: " + eventName + " \n");
}

std::vector<std::string> ServicesFixture::EventAnalyticsNames() {
    std::vector<std::string> names;
    for (const auto& e : Outside::EventAnalytics::Test::SentEvents()) names.push_back(e.Name);
    return names;
}
