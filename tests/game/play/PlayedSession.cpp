/*
 * Runs the game as a chain of simulated processes inside one test binary, all on one scratch data
 * folder. StartProcess is the root of the chain: it quits the previous runtime, clears class-wide
 * state and builds a new runtime, log capture and frame hook; Prepare, Boot, Launch and Restart
 * all pass through it. What one process saves reaches the next through the data folder, which
 * stays until the destructor. Input methods write script text and then step frames until the
 * engine has consumed it. The readers query live engine objects, so they belong between a start
 * and the next Quit.
 */
#include "tests/game/play/PlayedSession.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Project/Scripts/Analytics/AnalyticsController.h"
#include "Project/Scripts/Controllers/IController_Level.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/GameCore/Manager_GPGS.h"
#include "Project/Scripts/GameCore/SROptions.h"
#include "Project/Scripts/IAP/Purchaser.h"
#include "Project/Scripts/Infrastructure/Report_Session.h"
#include "Project/Scripts/Infrastructure/Scenes_Game.h"
#include "Project/Scripts/Installers/SceneContext_Game.h"
#include "Project/Scripts/Tutorial/Configs/TutorialTrigger.h"
#include "Project/Scripts/Utils/Services/Settings_Game_Services.h"
#include "engine/core/Clock.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/json/Json.h"
#include "engine/localisation/Localization.h"
#include "engine/outside/Outside.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/RichText.h"
#include "haptics/VibrationManager.h"
#include "sdk/Scripts/Ads/VESTRAAds.h"
#include "sdk/Scripts/Components/Initialize_Auto.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Core/VESTRA.h"
#include "sdk/Scripts/Data/Settings.h"
#include "sdk/Scripts/Internal/Config_VESTRA_Game.h"
#include "sdk/Scripts/Internal/GDPR.h"
#include "settings/RemoteConfigManager.h"

namespace {

// Both separators take several bytes in UTF-8 (two and three), so the parsing below advances by
// their size() and not by one.
constexpr const char* kEntrySeparator = "\xC6\x92";      // U+0192
constexpr const char* kValueSeparator = "\xE2\x88\xAB";  // U+222B
constexpr const char* kCanvas = "Canvas_Game_UI";

// Suite and test name joined by an underscore, or "session" when no test is running. Parameterised
// tests carry slashes in their names, which would otherwise turn the folder name into nested
// folders.
std::string TestName() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "_" + test->name() : "session";
    for (char& c : name)
        if (c == '/') c = '_';
    return name;
}

/// The "RemoteDefaults" text with `settings` replacing or joining its entries.
std::string OverlaidDefaults(const std::string& text, const std::map<std::string, std::string>& settings) {
    std::string out;
    // A working copy that is used up: a setting that replaces an entry is erased, so whatever
    // remains after the loop is new and gets appended. With text aƒb holding a∫1 and b∫2, and
    // settings b=5 and c=3, the result is a∫1ƒb∫5ƒc∫3.
    std::map<std::string, std::string> left = settings;
    std::size_t at = 0;
    const std::string entrySeparator = kEntrySeparator, valueSeparator = kValueSeparator;
    // The last entry has no separator after it, so its end becomes text.size() and the step past
    // it ends the loop. Text that closes with a separator gives one more pass with an empty entry,
    // which is dropped below.
    while (at <= text.size()) {
        std::size_t end = text.find(entrySeparator, at);
        if (end == std::string::npos) end = text.size();
        std::string entry = text.substr(at, end - at);
        const std::size_t split = entry.find(valueSeparator);
        if (split != std::string::npos) {
            auto it = left.find(entry.substr(0, split));
            if (it != left.end()) {
                entry = it->first + valueSeparator + it->second;
                left.erase(it);
            }
        }
        if (!entry.empty()) out += (out.empty() ? "" : entrySeparator) + entry;
        at = end + entrySeparator.size();
    }
    for (const auto& [key, value] : left) out += (out.empty() ? "" : entrySeparator) + key + valueSeparator + value;
    return out;
}

/// Class-wide state a new process starts without; one test binary runs many processes.
void ForgetTheLastProcess() {
    Outside::ResetAll();
    PKWRemoteConfigManager::Reset();
    // A new process comes up in the system's language, with haptics off until the game turns them on.
    Engine::Localization::Reset();
    Telm::Zintor::VibrationManager::ResetState();
    VESTRA::Core::Log::Instance().SetLogLevel(VESTRA::Core::LogLevel::Error);
    VESTRA::Data::Settings::ResetForTests();
    VESTRA::Internal::Config_VESTRA_Game::Instance().CachedGDPRResponse_Consent.reset();
    VESTRA::Internal::Config_VESTRA_Game::Instance().GameConfigInitialized = false;
    VESTRA::Internal::GDPR::Instance().Result_Session_Consent.reset();
    VESTRA::Core::VESTRAAds::Instance().ResetForTests();
    VESTRA::Core::VESTRA::IsIgnoreTemporary = false;
    Vorn::Controllers::IController_Level::IsCollider = false;
    // These statics outlive the runtime. Without the resets, IsImmune switched on in one process
    // would still be on after a Restart or in the next test.
    SROptions::CustomLevelEnabled = false;
    SROptions::CustomLevelId.reset();
    SROptions::ArcadeSimulationEnabled = false;
    SROptions::GeneratedConfig_Arcade_Levels.clear();
    SROptions::IsImmune = false;
    Vorn::Analytics::AnalyticsController::Reset();
    Vorn::Utils::Settings_Game_Services::Reset();
    Vorn::IAP::Purchaser::ResetStatics();
    Vorn::GameCore::Manager_GPGS::ResetStatics();
}

// Counts the warnings the input script logs when it finds no button for this text. The wording has
// to match the engine's message, because Tap takes an unchanged count as success. The quotes
// around the text keep "Start" from matching a longer label.
int SkippedTaps(const Engine::LogCapture& log, const std::string& text) {
    const std::string skipped = "no button \"" + text + "\" to tap";
    int count = 0;
    for (const auto& line : log.Lines())
        if (line.level == Engine::LogLevel::Warning && line.message.find(skipped) != std::string::npos) ++count;
    return count;
}

const Engine::RichText* DrawnText(const Engine::SceneObject& object) {
    auto* text = object.GetComponent<Engine::RichText>();
    return text && text->IsDrawn() ? text : nullptr;
}

}  // namespace

PlayedSession::PlayedSession() : PlayedSession(Options{}) {}

PlayedSession::PlayedSession(Options options) : _options(std::move(options)) {
    _scratch = std::filesystem::temp_directory_path() / ("vorn_play_" + TestName());
    // The path depends only on the test's name, so an aborted earlier run may have left saves here
    // that would pass for this session's own.
    std::filesystem::remove_all(_scratch);
    _dataDir = _scratch / "data";
    std::filesystem::create_directories(_dataDir);
    // The settings are applied by editing a resource file, so they need a private copy of the
    // assets. Without settings nothing is copied and _assets goes to the runtime as an empty path.
    if (!_options.settings.empty()) {
        _assets = _scratch / "assets";
        std::filesystem::copy(std::filesystem::path(VORN_SOURCE_DIR) / "assets", _assets,
                              std::filesystem::copy_options::recursive);
        for (const auto& entry : std::filesystem::directory_iterator(_assets / "Resources")) {
            if (entry.path().stem() != PKWRemoteConfigManager::ResourceName) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            // The old text is already in memory; the reader is closed before the same file is
            // reopened and truncated for writing.
            in.close();
            std::ofstream(entry.path(), std::ios::trunc) << OverlaidDefaults(text.str(), _options.settings);
        }
    }
    // This runs a complete process of its own during construction, so a Prepare called by the test
    // comes later and builds on this record.
    if (_options.challengeTutorialSeen)
        Prepare([this] { Record().SetTutorialToCompleted(Vorn::Tutorial::Configs::TutorialTrigger::StartChallenge); });
}

PlayedSession::~PlayedSession() {
    Quit();
    // Quit comes first so that whatever shutdown saves is written before the folder goes. The
    // error_code overload keeps a failed removal from throwing out of a destructor.
    std::error_code ec;
    std::filesystem::remove_all(_scratch, ec);
}

// ---- processes ----

void PlayedSession::StartProcess() {
    // The order matters: the old runtime shuts down while its class-wide state is still intact,
    // then that state is cleared, and only then is the new runtime built.
    Quit();
    ForgetTheLastProcess();
    Engine::RuntimeOptions options;
    // Each step advances the clock by a fixed 1/60 s whatever the machine's speed, so 0.6 s of
    // play is about 36 frames on every run.
    options.clock = std::make_unique<Engine::VirtualClock>(1.0 / 60.0);
    options.dataDirectory = _dataDir;
    options.assetsDirectory = _assets;
    options.seed = _options.seed;
    _runtime = std::make_unique<Engine::Runtime>(std::move(options));
    _log = std::make_unique<Engine::LogCapture>();
    // Every line reaches Log(); only warnings and worse crowd the test's output.
    Engine::Log::SetStderrThreshold(Engine::LogLevel::Warning);
    // As the executable does: the outside services' stand-ins deliver once per frame.
    _outsideHook = _runtime->AddFrameHook(Engine::FramePhase::Update,
                                          [](const Engine::FrameTick& tick) { Outside::Tick(tick.unscaledDeltaTime); });
    Vorn::Infrastructure::Scenes_Game::RegisterAll();
}

void PlayedSession::Prepare(const std::function<void()>& edit) {
    StartProcess();
    if (edit) edit();
    // No scene is loaded here, so there may be no save manager, and the null check allows for an
    // edit that touched only preferences. When there is one, the edited record is saved explicitly
    // before the process ends.
    if (auto* save = Engine::FindObjectOfType<Vorn::Data::Manager_Save>(true)) save->SaveUserData();
    Quit();
}

void PlayedSession::Boot() {
    StartProcess();
    VESTRA::Components::Initialize_Auto::OnLoadBeforeScene();
    Engine::SceneManager::LoadScene(Vorn::Infrastructure::Scenes_Game::LoadingSceneName);
}

bool PlayedSession::Launch(const std::string& firstScreen) {
    Boot();
    // The limit is counted on the virtual clock. A miss is recorded with EXPECT so that the method
    // can still return false; callers wrap it in ASSERT_TRUE to stop there.
    const bool up = WaitForScreen(firstScreen, 15.0);
    EXPECT_TRUE(up) << "the " << firstScreen << " did not come up; the screen is \"" << Screen() << "\"";
    return up;
}

// Launch is enough because StartProcess begins with Quit and leaves the data folder alone.
bool PlayedSession::Restart() { return Launch(); }

// Can be called repeatedly or before any start: the destructor and StartProcess both rely on that.
// The hook is released while its runtime still exists, and the log capture goes last so that it
// outlives the shutdown.
void PlayedSession::Quit() {
    _outsideHook.Reset();
    if (_runtime) _runtime->Shutdown();
    _runtime.reset();
    _log.reset();
}

// ---- time ----

void PlayedSession::RunFrames(std::int64_t frames) { _runtime->RunFrames(frames); }

void PlayedSession::RunSeconds(double seconds) { _runtime->RunFor(seconds); }

// The condition is tested before the first step, so one that already holds costs no frame, and
// `seconds` of 0 means a single check. Unscaled time keeps the limit the same when the game
// changes its time scale.
bool PlayedSession::RunUntil(const std::function<bool()>& done, double seconds) {
    const double until = Engine::Time::UnscaledTime() + seconds;
    while (!done()) {
        if (Engine::Time::UnscaledTime() >= until) return false;
        _runtime->Step();
    }
    return true;
}

bool PlayedSession::WaitForScreen(const std::string& screen, double seconds) {
    return RunUntil([&] { return Screen() == screen; }, seconds);
}

// ---- input ----

void PlayedSession::Play(const std::string& lines) {
    auto events = Engine::InputScript::Parse(lines);
    // Input script times count from the runtime's start; these count from now.
    const double now = Engine::Time::UnscaledTime();
    for (auto& e : events) e.time += now;
    Engine::Input::PlayScript(std::move(events));
}

bool PlayedSession::Tap(const std::string& text, double settle) {
    // The log may already hold skips for the same text, so only a rise in the count marks this tap
    // as skipped. The settle time runs in either case.
    const int skippedBefore = SkippedTaps(*_log, text);
    Play("0 tap " + text);
    RunUntil([] { return Engine::Input::PendingScriptEvents() == 0; }, 1.0);
    const bool found = SkippedTaps(*_log, text) == skippedBefore;
    RunSeconds(settle);
    return found;
}

bool PlayedSession::StartNormalRun() {
    // The chain stops at the first step that fails. Two different buttons read "Start", and the
    // screen check between them makes sure the second tap meets the level-ready popup.
    const bool ran = Tap("Endless") && Screen() == "prop picker" && Tap("Start") && Screen() == "level ready" &&
                     Tap("Start") && Screen() == "run";
    EXPECT_TRUE(ran) << "no Normal run started; the screen is \"" << Screen() << "\"";
    return ran;
}

bool PlayedSession::RunUntilTheLevelEnds(double seconds) {
    // Declared before the subscription, whose callback holds a reference to it, so it is destroyed
    // after it. The event's bool is ignored: either outcome counts as an end, but one that fired
    // before this call goes unnoticed.
    bool ended = false;
    auto subscription =
        Service<Vorn::Controllers::IController_Level>().OnGameEnd().Subscribe([&](bool) { ended = true; });
    if (RunUntil([&] { return ended; }, seconds)) return true;
    ADD_FAILURE() << "the level did not end within " << seconds << " s; " << Summary();
    return false;
}

bool PlayedSession::StartChallengeLevel() {
    // A loading cover comes before the level, so the screen is waited for instead of being read
    // straight after the tap.
    bool ran = Tap("Challenges") && Tap("Start") && WaitForScreen("level ready", 5.0);
    if (ran) {
        RunSeconds(0.6);  // the start button wakes after half a second
        ran = Tap("Start") && WaitForScreen("run", 5.0);
    }
    EXPECT_TRUE(ran) << "no Challenge level started; the screen is \"" << Screen() << "\"";
    return ran;
}

void PlayedSession::Drag(Engine::Vector2 from, Engine::Vector2 to, double seconds) {
    std::ostringstream lines;
    constexpr int kSteps = 6;
    lines << "0 down " << from.x << ' ' << from.y << '\n';
    for (int i = 1; i <= kSteps; ++i) {
        // The cast avoids integer division, which would give 0 until the last step. Dragging x
        // from 100 to 400 in 0.3 s moves to 150 at 0.05 s, 250 at 0.15 s and 400 at 0.3 s, where
        // the lift follows.
        const float f = static_cast<float>(i) / kSteps;
        lines << seconds * f << " move " << from.x + (to.x - from.x) * f << ' ' << from.y + (to.y - from.y) * f << '\n';
    }
    lines << seconds << " up " << to.x << ' ' << to.y << '\n';
    Play(lines.str());
    RunUntil([] { return Engine::Input::PendingScriptEvents() == 0; }, seconds + 1.0);
    RunFrames(1);
}

// ---- reading ----

std::string PlayedSession::Screen() const { return Vorn::Infrastructure::Report_Session::ScreenUp(); }

std::string PlayedSession::Summary() const { return Vorn::Infrastructure::Report_Session::Read().Line(); }

bool PlayedSession::Shows(const std::string& text) const {
    for (auto* label : Engine::FindObjectsOfType<Engine::RichText>())
        if (label->IsDrawn() && label->ShownText() == text) return true;
    return false;
}

std::string PlayedSession::TextAt(const std::string& path) const {
    // A missing canvas, a wrong path and a hidden label all end in an empty string, so an empty
    // result alone does not tell them apart.
    auto* canvas = Engine::SceneObject::Find(kCanvas);
    auto* at = canvas ? canvas->GetTransform().Find(path) : nullptr;
    const auto* text = at ? DrawnText(at->GetSceneObject()) : nullptr;
    return text ? text->ShownText() : std::string();
}

bool PlayedSession::Screenshot(const std::filesystem::path& file) const {
    Engine::SceneRenderer renderer;
    renderer.Render();
    return renderer.WritePng(file.string());
}

// The reference points into the current process's save manager; fetch it again after a Restart or
// Quit.
Vorn::Data::UserData& PlayedSession::Record() { return Vorn::Data::Manager_Save::Instance()->UserData(); }

Vorn::Data::UserData PlayedSession::SavedRecord() const {
    // Saved values are laid over a default record. A missing key reads as "{}" and a null field is
    // ignored, so both leave the defaults in place.
    Vorn::Data::UserData record;
    Engine::JsonReadOptions options;
    options.isNullIgnored = true;
    Engine::Json::Populate(Engine::Prefs::GetString(Vorn::Data::Manager_Save::DataPrefsKey, "{}"), record, options);
    return record;
}

Engine::DiContainer& PlayedSession::Container() {
    // Looked up on each call because every process composes a new context. After Boot alone the
    // game scene is not there yet, and the exception says so.
    auto* context = Engine::FindObjectOfType<Vorn::Installers::SceneContext_Game>(true);
    if (!context) throw std::logic_error("no game scene: Launch the session first");
    return context->Context().Container();
}
