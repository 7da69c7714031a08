/*
 * Composes a playable run for tests: the shipped content and the run's objects on a virtual clock,
 * with small doubles where the interface would be. Open creates the runtime, a temporary data
 * folder and the default settings; Compose builds the scene, binds it in a container and lets a
 * few frames pass; Close takes it all down. Settings are replaced between Open and Compose; after
 * Compose a test presses start, scripts touches, drops obstacles and steps frames. The doubles
 * record calls, keep an action for the test to run, or answer at once.
 */
#pragma once

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "Project/Scripts/Configs/Parser_Configs.h"
#include "Project/Scripts/Configs/Provider_Arcade_Level_Configs.h"
#include "Project/Scripts/Configs/Provider_Level_Configs.h"
#include "Project/Scripts/Configs/Provider_Npc.h"
#include "Project/Scripts/Configs/Provider_Stages.h"
#include "Project/Scripts/Controllers/Controller_Camera.h"
#include "Project/Scripts/Controllers/Controller_Cover.h"
#include "Project/Scripts/Controllers/Controller_Game.h"
#include "Project/Scripts/Controllers/Controller_Items.h"
#include "Project/Scripts/Controllers/Controller_Level.h"
#include "Project/Scripts/Controllers/Controller_Player.h"
#include "Project/Scripts/Controllers/Controller_Popup.h"
#include "Project/Scripts/Controllers/Controller_Skins.h"
#include "Project/Scripts/Controllers/Controller_Sound.h"
#include "Project/Scripts/Controllers/Controller_Touch.h"
#include "Project/Scripts/Controllers/LevelReadyPopup.h"
#include "Project/Scripts/Data/Controller_Player_Data.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/Data/UserData.h"
#include "Project/Scripts/Game/Controller_Score.h"
#include "Project/Scripts/Game/Handler_Best_Line.h"
#include "Project/Scripts/Game/Scene_Run.h"
#include "Project/Scripts/GameCore/SROptions.h"
#include "Project/Scripts/Installers/Installer_Configs.h"
#include "Project/Scripts/Installers/Installer_Game.h"
#include "Project/Scripts/Installers/Installer_Items.h"
#include "Project/Scripts/Installers/Installer_VESTRA_Bridges.h"
#include "Project/Scripts/Items/Provider_Items.h"
#include "Project/Scripts/Items/Skins/View_Protector.h"
#include "Project/Scripts/Stages/BaseStage.h"
#include "Project/Scripts/StagesColors/Config_Stages_Colors_Palettes.h"
#include "Project/Scripts/UI/IController_Rate_Us.h"
#include "Project/Scripts/UI/IGiftScreen.h"
#include "Project/Scripts/UI/IMainScenePanel.h"
#include "Project/Scripts/UI/IManager_Continue.h"
#include "Project/Scripts/UI/IPanel_Arcade_Game.h"
#include "Project/Scripts/UI/UIManager.h"
#include "Project/Scripts/UI/Up_Check_Connection_Pop_Builder.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "sdk/Scripts/Core/VESTRA.h"
#include "settings/RemoteConfigManager.h"

namespace RunTest {

// ---- the interface, as small doubles ----

/// Records what the run asks of the game-flow coordinator.
class UIManagerDouble : public Vorn::UI::UIManager {
public:
    void EnableGameUIArcade() override { ++enableArcade; }
    void EnableSeasonUI() override { ++enableSeason; }
    void EnableSpaceUI() override { ++enableSpace; }
    void EnableGameUIChallenge() override {}
    void DisableGameUIArcade() override {}
    void DisableGameUI() override {}
    void DisableGameUIChallenge() override {}
    void DisableHomeButton() override { ++homeHidden; }
    void SetProtectText(bool) override {}
    // The action is kept and not run, so whether and when to revive is left to the test.
    void ShowRevive(std::function<void()> action) override { revive = std::move(action); }
    // Each ending is appended with the game time at that moment, so a test can notice a second
    // ending as well as the first.
    void GameOverHandler(bool isWin, const std::string& levelName) override {
        gameOver.push_back({isWin, levelName, Engine::Time::GameTime()});
    }
    void EnablePanel_Continue(bool, const std::string&) override {}
    // Runs the action before returning a finished task, so a win goes on at once instead of
    // waiting for an animation.
    Engine::Task<> PlayWinUe(std::function<void()> action, bool) override {
        if (action) action();
        return Engine::Tasks::CompletedTask();
    }
    void OnHomeClick(bool) override { ++home; }
    bool ReduceCurrency(int, const std::string&) override { return false; }
    void JumpShop() override {}
    // The saved level is the last of the saved chapter, as the coordinator answers it.
    bool IsChapterMaxLevel() override {
        const auto& chapters = levels->GetChallengeConfig_AllChapter();
        const int c = Vorn::Data::Manager_Save_Load::getCurrentChallenge_Chapter();
        // A saved chapter outside the list answers false before it can be used as an index.
        if (c < 0 || c >= static_cast<int>(chapters.size())) return false;
        // Levels count from zero: in a chapter of 5 the last is 4, so a saved level of 4 or more
        // answers true and 3 answers false.
        return Vorn::Data::Manager_Save_Load::getCurrentChallenge_Level() >=
               static_cast<int>(chapters[static_cast<std::size_t>(c)].Levels.size()) - 1;
    }
    bool IsMaxChapter() override { return false; }
    std::shared_ptr<Vorn::Configs::Config_Level> GetCurrentLevel() override { return nullptr; }

    struct GameOver {
        bool isWin;
        std::string levelName;
        double gameTime;
    };
    // Has to be set before IsChapterMaxLevel is called; Compose does so before it builds the
    // container.
    Vorn::Configs::IProvider_Level_Configs* levels = nullptr;
    std::vector<GameOver> gameOver;
    std::function<void()> revive;
    int enableArcade = 0, enableSeason = 0, enableSpace = 0, homeHidden = 0, home = 0;
};

/// The level-ready popup: keeps the start action; its start button runs it.
class LevelReadyDouble : public Vorn::Controllers::LevelReadyPopup {
public:
    void Show(bool) override {}
    void Hide(bool) override {}
    void ResetState() override {}
    void SetInit(std::function<void()> action) override { _action = std::move(action); }
    void OnClick() override {
        if (_action) _action();
    }
    // Tells whether a run has handed over its start action. OnClick leaves the action in place, so
    // this stays true after the press.
    bool HasAction() const { return static_cast<bool>(_action); }

private:
    std::function<void()> _action;
};

class PopupDouble : public Vorn::Controllers::Controller_Popup {
public:
    void PreparePopup(Vorn::Controllers::BasePopup&) override {}
    void ReturnToPool(Vorn::Controllers::BasePopup&) override {}
    void CloseAllPopups() override {}
    // Has to be set before a popup is asked for, as GetPopup dereferences it.
    LevelReadyDouble* levelReady = nullptr;

protected:
    Vorn::Controllers::BasePopup& GetPopup(std::type_index type) override {
        // Another popup type throws, so a run that begins to ask for more of the interface fails
        // at that call.
        if (type != std::type_index(typeid(Vorn::Controllers::LevelReadyPopup)))
            throw std::logic_error("only the level-ready popup is asked for during a run");
        return *levelReady;
    }
    // Creating and fetching give the same object, so an action set through either one is the
    // action PressStart runs.
    Vorn::Controllers::BasePopup& CreateNewPopup(std::type_index type) override { return GetPopup(type); }
};

class ContinueDouble : public Vorn::UI::IManager_Continue {
public:
    void EnablePanel(bool, std::function<void()> onDecline) override {
        // Declines at once, so a death is not held up by an offer that nobody answers.
        if (onDecline) onDecline();
    }
    void DisablePanel() override {}
    void ResetCounter() override { ++resets; }
    int resets = 0;
};

class PanelDouble : public Vorn::UI::IPanel_Arcade_Game {
public:
    int Level() const override { return level; }
    void SetLevel(int value) override { level = value; }
    void Enable() override {}
    void Disable() override {}
    void DisableHomeButton() override {}
    Engine::Task<> ShowRevive(std::function<void()> action) override {
        // Unlike UIManagerDouble, which keeps the action, this runs it at once and returns a
        // finished task.
        if (action) action();
        return Engine::Tasks::CompletedTask();
    }
    void SetProtectText(bool) override {}
    void InitGameContent() override { ++initGameContent; }
    void ShowGameContent(bool) override {}
    int level = 0;
    int initGameContent = 0;
};

class MainScenePanelDouble : public Vorn::UI::IMainScenePanel {
public:
    bool IsMainMenu() const override { return false; }
    void OnShopClick() override {}
    void OnSkinClick() override {}
    void OnMainMenuClick() override {}
    void StartGame() override { ++starts; }
    void ExitGame() override {}
    int starts = 0;
};

class RateUsDouble : public Vorn::UI::IController_Rate_Us {
public:
    void OnGameOver(bool isWin) override { results.push_back(isWin); }
    void TryIncrementSession() override {}
    std::vector<bool> results;
};

class GiftScreenDouble : public Vorn::UI::IGiftScreen {
public:
    void SetGift(std::shared_ptr<Vorn::Items::Item>) override {}
    void Enable() override {}
    void TryEnableScreen() override {}
};

// ---- the composition ----

/// The game scene's run on the virtual clock (1/60 s): the shipped settings, stages, opponents,
/// items and palettes; the run's scene objects and bindings; the interface as doubles.
class RunComposition {
public:
    void Open() {
        // mkdtemp fills in the X's in place and creates the folder, so each Open has its own and
        // saves from one test do not reach another.
        std::string pattern = (std::filesystem::temp_directory_path() / "vorn-run-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        dataDir = pattern;
        Engine::RuntimeOptions options;
        // Time moves by 1/60 s a step and not with the wall clock; together with the fixed seed
        // this keeps runs repeatable.
        options.clock = std::make_unique<Engine::VirtualClock>(1.0 / 60.0);
        options.dataDirectory = dataDir;
        options.seed = 2024;
        runtime = std::make_unique<Engine::Runtime>(std::move(options));
        // Called once the runtime exists, so that the time scale is reset too, and before
        // Settings, because it clears the remote config.
        ResetStatics();
        Vorn::Installers::Installer_VESTRA_Bridges::Install();
        Vorn::Data::Manager_Save::RegisterTemplate();
        Settings({});
    }
    void Close() {
        // The container is disposed while the runtime still lives but freed after it, so the
        // container object outlasts the runtime's own teardown.
        if (container) container->Dispose();
        runtime.reset();
        container.reset();
        ResetStatics();
        // The error-code form keeps a failed removal from throwing during the clean-up.
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    // These values belong to the process and not to the runtime, so a switch set by one test would
    // carry into the next. Open and Close both call this.
    static void ResetStatics() {
        PKWRemoteConfigManager::Reset();
        SROptions::IsImmune = false;
        SROptions::CustomLevelEnabled = false;
        SROptions::CustomLevelId.reset();
        SROptions::ArcadeSimulationEnabled = false;
        SROptions::GeneratedConfig_Arcade_Levels.clear();
        Vorn::Controllers::IController_Level::IsCollider = false;
        VESTRA::Core::VESTRA::IsIgnoreTemporary = false;
        // Close calls this after the runtime is gone, when there is no time scale to set.
        if (Engine::Runtime::Exists()) Engine::Time::SetTimeScale(1.0);
    }

    /// The shipped game settings with some values replaced.
    static void Settings(const std::map<std::string, std::string>& overrides) {
        // An entry is a key, a separator, a value and an end mark. Both marks take more than one
        // byte in UTF-8, which is why the scan moves on by end.size().
        const std::string sep = "\u222b", end = "\u0192";
        std::string text = Engine::Resources::LoadText("RemoteDefaults").value_or("");
        std::string out;
        std::size_t at = 0;
        while (at < text.size()) {
            std::size_t next = text.find(end, at);
            // A last entry without an end mark runs to the end of the text, and gets its mark when
            // it is copied out.
            if (next == std::string::npos) next = text.size();
            std::string entry = text.substr(at, next - at);
            at = next + end.size();
            const auto cut = entry.find(sep);
            // Pieces with no separator, such as white space at the end, are dropped.
            if (cut == std::string::npos) continue;
            std::string key = entry.substr(0, cut);
            // Leading white space is trimmed for the lookup alone; without this a key at the start
            // of a new line would not match its override.
            key.erase(0, key.find_first_not_of(" \r\n\t"));
            if (overrides.count(key)) continue;
            out += entry + end;
        }
        // Replaced keys were skipped above and are added here, along with keys the defaults lack.
        // Writing = and ; for the two marks, "A=1;B=3;" with A set to 2 becomes "B=3;A=2;".
        for (const auto& [k, v] : overrides) out += k + sep + v + end;
        // The text is rebuilt from the defaults on each call, so overrides from an earlier call
        // are lost; pass all of them together.
        PKWRemoteConfigManager::Reset();
        PKWRemoteConfigManager::InitFromText(out, nullptr);
    }

    /// Loads the content, builds the run's objects and composes them.
    void Compose() {
        using namespace Vorn;

        // Scene objects come before the container, since bindings such as those of `ui` and
        // `popup` refer to live components.
        run = Game::Scene_Run::Build();
        // The rewarded-ad gate's banner, as the interface places it.
        UI::Up_Check_Connection_Pop_Builder::Build(Engine::SceneObject::Create("Canvas_Banner"));
        ui = &Engine::SceneObject::Create("UIManager").AddComponent<UIManagerDouble>();
        auto& popupObject = Engine::SceneObject::Create("Controller_Popup");
        popup = &popupObject.AddComponent<PopupDouble>();
        popup->levelReady = &Engine::SceneObject::Create("LevelReadyPopup", &popupObject.GetTransform())
                                 .AddComponent<LevelReadyDouble>();

        container = std::make_unique<Engine::DiContainer>();
        auto& c = *container;
        // The game scene's own installers load and bind the content.
        c.Install(configsInstaller);
        c.Install(itemsInstaller);
        // Read after the installs, which load the content, and passed to `ui` before the container
        // is built.
        levels = configsInstaller.Levels();
        ui->levels = levels;
        c.Bind<UI::UIManager>().FromInstance(*ui);
        c.Bind<Controllers::Controller_Popup>().FromInstance(*popup);
        // This double and the four below are members of this class and not scene objects, so Close
        // should free the container while they still exist.
        c.Bind<UI::IManager_Continue>().FromInstance(continueManager);
        c.Bind<UI::IPanel_Arcade_Game>().FromInstance(panel);
        c.Bind<UI::IMainScenePanel>().FromInstance(mainScenePanel);
        c.Bind<UI::IController_Rate_Us>().FromInstance(rateUs);
        c.Bind<UI::IGiftScreen>().FromInstance(giftScreen);
        Installers::Installer_Game::InstallRunBindings(c);
        c.Build();
        // Compose returns 3 frames in, which is 0.05 s on the virtual clock, so tests should
        // measure from the current time and not from zero.
        Frames(3);
    }

    void Frames(int n) { runtime->RunFrames(n); }
    /// Steps until `done` or `seconds` of unscaled time passed; true when done.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        // Unscaled time still advances when the time scale is zero, so the limit holds while the
        // game is stopped. `done` is tested before the first step, so a condition that is already
        // true costs no frame.
        const double until = Engine::Time::UnscaledTime() + seconds;
        while (!done()) {
            if (Engine::Time::UnscaledTime() > until) return false;
            runtime->Step();
        }
        return true;
    }
    /// The level-ready popup's start button: the run's first touch.
    void PressStart() {
        // Without an action OnClick would do nothing and the test would fail later for no clear
        // reason; throwing here names the cause.
        if (!popup->levelReady->HasAction()) throw std::logic_error("no run waits for its start");
        popup->levelReady->OnClick();
    }
    /// Scripted pointer events, `delay` seconds from now; screen pixels.
    static void Script(std::vector<std::tuple<double, Engine::PointerPhase, float, float>> events) {
        std::vector<Engine::ScriptedPointerEvent> script;
        // Delays become absolute times: at 2.0 s, an event with a delay of 0.05 is due at 2.05.
        const double now = Engine::Time::UnscaledTime();
        for (auto& [t, phase, x, y] : events) script.push_back({now + t, {phase, {x, y}}});
        Engine::Input::PlayScript(std::move(script));
    }
    /// Moves the protector toward the right edge of the view with a drag from the middle.
    static void DragProtectorAside() {
        // Positions are shares of the screen, so the drag suits any size: at a width of 1000 it
        // goes from 500 through 700 to 900 within 0.1 s and lifts at 0.15 s.
        const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
        Script({{0.0, Engine::PointerPhase::Down, w * 0.5f, h * 0.5f},
                {0.05, Engine::PointerPhase::Move, w * 0.7f, h * 0.5f},
                {0.1, Engine::PointerPhase::Move, w * 0.9f, h * 0.5f},
                {0.15, Engine::PointerPhase::Up, w * 0.9f, h * 0.5f}});
    }
    Engine::Vector3 BalloonWorld() const { return run.player->GetTransform().Position(); }
    /// An obstacle falling straight onto the balloon from `height` units above it.
    Engine::SceneObject& DropObstacle(float height = 2.5f) {
        auto& o = Engine::SceneObject::Create("TestObstacle");
        o.SetTag("Enemy");
        // The target is where the balloon is now; the obstacle falls straight down and does not
        // follow a later move.
        const Engine::Vector3 at = BalloonWorld();
        o.GetTransform().SetPosition({at.x, at.y + height, 0.0f});
        auto& body = o.AddComponent<Engine::Rigidbody2D>();
        // Without gravity the speed stays at 8 units a second. From 2.5 units above a still
        // balloon the centres would meet after about 0.31 s, or 19 frames; the colliders touch
        // sooner.
        body.SetGravityScale(0.0f);
        body.SetVelocity({0.0f, -8.0f});
        // Sweeps the path between physics steps, so the obstacle does not jump past a thin
        // collider.
        body.SetCollisionDetectionMode(Engine::CollisionDetectionMode2D::Continuous);
        o.AddComponent<Engine::CircleCollider2D>().SetRadius(0.3f);
        return o;
    }
    Vorn::Data::UserData& User() { return Vorn::Data::Manager_Save::Instance()->UserData(); }
    float CameraY() const { return run.cameraController->GetTransform().Position().y; }

    std::filesystem::path dataDir;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::DiContainer> container;
    Vorn::Installers::Installer_Configs configsInstaller;
    Vorn::Installers::Installer_Items itemsInstaller;
    Vorn::Configs::Provider_Level_Configs* levels = nullptr;
    Vorn::Game::Scene_Run run;
    // Filled in by Compose. Both point at components in the scene, so they can be used until Close
    // ends the runtime.
    UIManagerDouble* ui = nullptr;
    PopupDouble* popup = nullptr;
    ContinueDouble continueManager;
    PanelDouble panel;
    MainScenePanelDouble mainScenePanel;
    RateUsDouble rateUs;
    GiftScreenDouble giftScreen;
};

}  // namespace RunTest
