#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Project/Scripts/Data/UserData.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Vector2.h"
#include "engine/di/DiContainer.h"

/// A played session: the game as `vorn --headless` runs it, driven the way a tester drives it.
///
/// The process is the real one: the scenes registered by the game, the SDK's objects made before
/// the first scene, the loading scene, then the composed game scene with its real installers and
/// screens. The clock is the virtual one (1/60 s frames) and the outside stand-ins tick every
/// frame, as in the executable. Nothing is replaced by a double.
///
/// Input goes through the very path of `--input`: script lines, parsed by Engine::InputScript and
/// played by Engine::Input, in either form
///     T down|move|up X Y    pixels from the bottom-left corner of the 540 x 960 screen
///     T tap TEXT            the centre of the button on top showing TEXT (or named TEXT)
/// with T counted from the moment the lines are played.
///
///     PlayedSession s;                    // a new data folder named after the test
///     s.Launch();                         // through the loading scene to the menu
///     ASSERT_TRUE(s.Tap("Endless"));      // a button by its English label
///     ASSERT_TRUE(s.Tap("Start"));        // the prop picker's start
///     EXPECT_EQ(s.Screen(), "level ready");
///     s.Play("0 down 270 480\n0.3 move 400 480\n0.4 up 400 480\n");
///     s.RunSeconds(2);
///     EXPECT_EQ(s.Record().CurrencyDictionary[CurrencyType::Gold], 0);
///
/// One session at a time per test binary (the engine holds one runtime per process). Frames are
/// cheap: a launch (7 s of loading) takes well under a second.
class PlayedSession {
public:
    struct Options {
        /// The engine's shared random generator: a fixed seed makes the stages and draws repeat.
        std::uint32_t seed = 7;
        /// Game settings laid over the "RemoteDefaults" resource, as a build with other defaults
        /// would have them (for example "god_mode" = "1": the balloon never dies).
        std::map<std::string, std::string> settings;
        /// The record says the Challenge tutorial was seen in an earlier session, so it does not
        /// cover the menu after a run; false for a session about the tutorial.
        bool challengeTutorialSeen = true;

        /// The balloon never dies ("god_mode" = "1"): for sessions that must reach a level's end.
        static Options Immortal() {
            Options options;
            options.settings["god_mode"] = "1";
            return options;
        }
    };

    /// A fresh data folder under the temporary folder, named after the running test.
    PlayedSession();
    explicit PlayedSession(Options options);
    /// Quits the process cleanly and removes the data folder.
    ~PlayedSession();
    PlayedSession(const PlayedSession&) = delete;
    PlayedSession& operator=(const PlayedSession&) = delete;

    // ---- processes ----
    /// Sets up what an earlier process left on the data folder: runs `edit` in a process of its
    /// own (preferences and loose saved values through their usual setters; the record through
    /// Record(), saved afterwards), then quits it. Call before Launch.
    void Prepare(const std::function<void()>& edit);
    /// Starts the process and runs it until the game scene has composed and the menu is up
    /// (false, with the reason added to the test's failures, when that takes over 15 s). A game
    /// that opens on another screen (a league gift left unclaimed) names it as `firstScreen`.
    bool Launch(const std::string& firstScreen = "menu");
    /// Starts the process on its loading scene and runs no frame: the first seconds after launch.
    void Boot();
    /// Quits the process cleanly (it saves what it saves on quit) and starts a new one on the same
    /// data folder, up to the menu: what a player finds when they open the game again.
    bool Restart();
    /// Quits the process cleanly. The readers below need a live process.
    void Quit();

    // ---- time ----
    void RunFrames(std::int64_t frames);
    void RunSeconds(double seconds);
    /// Runs frames until `done` holds or `seconds` of game-loop time passed; false on time-out.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    /// Runs until the level under way ends (its game-end event), at most `seconds`; false, with
    /// the failure and the summary added, when it does not.
    bool RunUntilTheLevelEnds(double seconds);
    /// Runs until Screen() is `screen` (false after `seconds`).
    bool WaitForScreen(const std::string& screen, double seconds = 10.0);

    // ---- input, through the `--input` path ----
    /// Plays script lines (times from now) and returns at once; replaces lines still unplayed.
    void Play(const std::string& lines);
    /// Plays "0 tap TEXT", runs until the tap has been fed, then `settle` more seconds (button and
    /// popup animations end). False when no such button was there: the script skipped the tap.
    bool Tap(const std::string& text, double settle = 0.6);
    /// From the menu into a running Normal run: "Endless", the prop picker's "Start" (the props it
    /// preselects), the level-ready popup's "Start". False, with the failure added, when a step
    /// does not lead where it should.
    bool StartNormalRun();
    /// From the menu into a running Challenge level: "Challenges", the prop picker's "Start",
    /// the level-ready popup's "Start" once it has woken. False, with the failure added, when a
    /// step does not lead where it should.
    bool StartChallengeLevel();
    /// A finger pressed at `from`, moved to `to` in `seconds`, then lifted (pixels from the
    /// bottom left); returns when it is lifted.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, double seconds = 0.3);

    // ---- reading what the player sees and has ----
    /// The screen in front, as the executable's summary names it ("menu", "run", "level ready",
    /// "continue offer", "reward panel", ...).
    std::string Screen() const;
    /// The summary line the executable prints at its end ("screen menu; score 0, best 0; ...").
    std::string Summary() const;
    /// Whether a text is shown on the interface: a drawn label with exactly this text.
    bool Shows(const std::string& text) const;
    /// The drawn text of the scene object found at this path under the interface canvas
    /// ("HUD/GameContent/Score"), empty when it is missing or hidden.
    std::string TextAt(const std::string& path) const;
    /// The live record, as the game holds it in memory.
    Vorn::Data::UserData& Record();
    /// The record as saved under "data" in the preference store, read back.
    Vorn::Data::UserData SavedRecord() const;
    /// Draws the current frame as the executable's `--screenshot` does and writes it as a PNG.
    bool Screenshot(const std::filesystem::path& file) const;
    /// A service of the game scene's container (IController_Level, Controller_Score, ...).
    template <class T>
    T& Service() {
        return Container().Resolve<T>();
    }
    Engine::DiContainer& Container();
    /// Every line logged since Launch (or the last Restart).
    Engine::LogCapture& Log() { return *_log; }
    const std::filesystem::path& DataDir() const { return _dataDir; }

private:
    void StartProcess();

    Options _options;
    std::filesystem::path _scratch;
    std::filesystem::path _dataDir;
    std::filesystem::path _assets;
    std::unique_ptr<Engine::Runtime> _runtime;
    std::unique_ptr<Engine::LogCapture> _log;
    Engine::Subscription _outsideHook;
};
