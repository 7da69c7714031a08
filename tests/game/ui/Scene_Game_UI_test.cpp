/*
 * Plays one complete run against the real bindings, moving simulated time forward in fixed frames.
 * SetUp goes in a strict order: engine runtime, default settings, scene objects and screens, then
 * the container whose installers connect them. The test presses through the menu and popups by
 * calling their handlers, steers with scripted pointer input, and waits for outcomes with a time
 * limit. TearDown takes the pieces apart and restores the static state that would reach the next
 * test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "Project/Scripts/Configs/Parser_Configs.h"
#include "Project/Scripts/Configs/PopupConfig.h"
#include "Project/Scripts/Configs/Provider_Arcade_Level_Configs.h"
#include "Project/Scripts/Configs/Provider_Level_Configs.h"
#include "Project/Scripts/Configs/Provider_Npc.h"
#include "Project/Scripts/Configs/Provider_Stages.h"
#include "Project/Scripts/Controllers/Controller_Items.h"
#include "Project/Scripts/Controllers/Controller_Player.h"
#include "Project/Scripts/Controllers/Controller_Popup.h"
#include "Project/Scripts/Controllers/Controller_Skins.h"
#include "Project/Scripts/Controllers/Controller_Touch.h"
#include "Project/Scripts/Controllers/GameStartPopup.h"
#include "Project/Scripts/Controllers/IController_Game.h"
#include "Project/Scripts/Controllers/IController_Level.h"
#include "Project/Scripts/Controllers/LevelReadyPopup.h"
#include "Project/Scripts/Data/Controller_Player_Data.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/Game/Scene_Run.h"
#include "Project/Scripts/GameCore/SROptions.h"
#include "Project/Scripts/Installers/Installer_Configs.h"
#include "Project/Scripts/Installers/Installer_Game.h"
#include "Project/Scripts/Installers/Installer_Items.h"
#include "Project/Scripts/Installers/Installer_UI.h"
#include "Project/Scripts/Installers/Installer_VESTRA_Bridges.h"
#include "Project/Scripts/Items/Provider_Items.h"
#include "Project/Scripts/Items/Skins/View_Protector.h"
#include "Project/Scripts/StagesColors/Config_Stages_Colors_Palettes.h"
#include "Project/Scripts/UI/IController_Rate_Us.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/MainScenePanel.h"
#include "Project/Scripts/UI/Manager_Continue.h"
#include "Project/Scripts/UI/PropItem.h"
#include "Project/Scripts/UI/Screens_Game_UI.h"
#include "engine/core/Clock.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "sdk/Scripts/Core/VESTRA.h"
#include "settings/RemoteConfigManager.h"

namespace {

using namespace Vorn;

/// The rate-us scheduler is not in this scene yet.
class RateUsQuiet : public UI::IController_Rate_Us {
public:
    // The bodies are empty because the container needs something bound to this interface before
    // the screens can be connected.
    void OnGameOver(bool) override {}
    void TryIncrementSession() override {}
};

/// The run's scene objects and the interface's screens composed with their real bindings: a run
/// started from the menu, lost to an obstacle, declined and back on the menu.
class Scene_Game_UI_test : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorn-ui-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer. If it
        // fails, SetUp stops here and TearDown still runs, which is why TearDown accepts a missing
        // container.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dataDir = pattern;
        Engine::RuntimeOptions options;
        // The virtual clock advances 1/60 s per frame whatever the machine's speed, so Frames(30)
        // is half a simulated second. With the fixed seed, runs are repeatable.
        options.clock = std::make_unique<Engine::VirtualClock>(1.0 / 60.0);
        options.dataDirectory = dataDir;
        options.seed = 2024;
        runtime = std::make_unique<Engine::Runtime>(std::move(options));
        Vorn::Installers::Installer_VESTRA_Bridges::Install();
        Data::Manager_Save::RegisterTemplate();
        // The remote settings are static, so values from an earlier test are dropped before the
        // bundled defaults are read; a missing resource is replaced by empty text.
        PKWRemoteConfigManager::Reset();
        PKWRemoteConfigManager::InitFromText(Engine::Resources::LoadText("RemoteDefaults").value_or(""), nullptr);

        run = Game::Scene_Run::Build();
        // The popup config is filled here because the interface bindings further down receive it,
        // just as they receive the screens built on the next line.
        UI::Screens_Game_UI::RegisterPopups(popupConfig);
        screens = UI::Screens_Game_UI::Build();
        container = std::make_unique<Engine::DiContainer>();
        auto& c = *container;
        // The game scene's own installers load and bind the content.
        c.Install(configsInstaller);
        c.Install(itemsInstaller);
        levels = configsInstaller.Levels();
        // The bound object is a fixture member and outlives the container, which TearDown destroys
        // first.
        c.Bind<UI::IController_Rate_Us>().FromInstance(rateUs);
        Installers::Installer_UI::InstallInterfaceBindings(c, screens, popupConfig);
        Installers::Installer_Game::InstallRunBindings(c);
        c.Build();
        // Lets the freshly built objects run their first frames before the test looks at the menu.
        Frames(3);
    }
    void TearDown() override {
        // Disposing comes first so that bound objects let go while the engine still exists. The
        // runtime is destroyed next and the emptied container last.
        if (container) container->Dispose();
        runtime.reset();
        container.reset();
        PKWRemoteConfigManager::Reset();
        // These flags are static and would otherwise carry over into the next test in the same
        // process.
        Controllers::IController_Level::IsCollider = false;
        VESTRA::Core::VESTRA::IsIgnoreTemporary = false;
        std::error_code ec;
        // The error_code overload reports a failure without throwing, so a folder that cannot be
        // removed does not fail the test.
        std::filesystem::remove_all(dataDir, ec);
    }
    void Frames(int n) { runtime->RunFrames(n); }
    // Tests the condition before each step, so one that already holds costs no frame. The limit is
    // simulated time: 2.0 s is about 120 steps, after which it returns false instead of looping
    // for ever.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const double until = Engine::Time::UnscaledTime() + seconds;
        while (!done()) {
            if (Engine::Time::UnscaledTime() > until) return false;
            runtime->Step();
        }
        return true;
    }
    // Returns the first active popup of the type, or null if there is none; callers must not keep
    // it beyond the popup's life.
    template <class T>
    T* Active() const {
        for (auto& h : screens.popups->ActivePopups())
            if (auto* p = dynamic_cast<T*>(h.Get())) return p;
        return nullptr;
    }
    // The path is relative to the canvas. An object whose parent is off counts as not shown, and
    // so does a path that finds nothing.
    bool Shown(const char* path) const {
        auto* t = screens.canvas->GetTransform().Find(path);
        return t && t->GetSceneObject().ActiveInHierarchy();
    }
    /// A drag from the middle to the right edge: the protector leaves the balloon's way.
    static void DragProtectorAside() {
        const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
        // The script's times are absolute, so they are offset from the current time. The whole
        // drag takes 0.15 s, about nine frames, which have to be run after this call.
        const double now = Engine::Time::UnscaledTime();
        Engine::Input::PlayScript({{now, {Engine::PointerPhase::Down, {w * 0.5f, h * 0.5f}}},
                                   {now + 0.05, {Engine::PointerPhase::Move, {w * 0.7f, h * 0.5f}}},
                                   {now + 0.1, {Engine::PointerPhase::Move, {w * 0.9f, h * 0.5f}}},
                                   {now + 0.15, {Engine::PointerPhase::Up, {w * 0.9f, h * 0.5f}}}});
    }
    /// An obstacle falling straight onto the balloon.
    void DropObstacle() {
        auto& o = Engine::SceneObject::Create("TestObstacle");
        o.SetTag("Enemy");
        // Aims at where the balloon is now, so the player must already be in its place for the
        // run.
        const Engine::Vector3 at = run.player->GetTransform().Position();
        o.GetTransform().SetPosition({at.x, at.y + 2.5f, 0.0f});
        auto& body = o.AddComponent<Engine::Rigidbody2D>();
        // Without gravity the speed stays at 8 units per second, and the 2.5 units down to the
        // balloon's centre take about 0.31 s.
        body.SetGravityScale(0.0f);
        body.SetVelocity({0.0f, -8.0f});
        // Continuous detection tests the path between physics steps, so a fast, small body does
        // not jump past what it should hit.
        body.SetCollisionDetectionMode(Engine::CollisionDetectionMode2D::Continuous);
        o.AddComponent<Engine::CircleCollider2D>().SetRadius(0.3f);
    }

    std::filesystem::path dataDir;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::DiContainer> container;
    Installers::Installer_Configs configsInstaller;
    Installers::Installer_Items itemsInstaller;
    // A plain pointer handed out by the installer; the fixture does not own it.
    Configs::Provider_Level_Configs* levels = nullptr;
    Game::Scene_Run run;
    Configs::PopupConfig popupConfig;
    UI::Screens_Game_UI::Built screens;
    RateUsQuiet rateUs;
};

TEST_F(Scene_Game_UI_test, ANormalRunFromTheMenuToADeathAndBackToTheMenu) {
    ASSERT_TRUE(Shown("MainMenu"));
    ASSERT_TRUE(Shown("TabBar/Background"));
    Data::Manager_Save_Load::setBest(100000);  // a loss, not a new best
    screens.mainMenu->OnArcadeStartClick();
    auto* picker = Active<Controllers::GameStartPopup>();
    ASSERT_NE(picker, nullptr);
    for (auto& item : picker->_items)
        if (item->IsUse) item->OnClick();  // no cover, no revive: one hit ends the run
    picker->OnClick_Start();
    // 40 frames are about 0.67 s, time for the change from the menu to the run.
    Frames(40);
    EXPECT_TRUE(Shown("HUD"));
    EXPECT_FALSE(Shown("TabBar/Background"));
    auto* ready = Active<Controllers::LevelReadyPopup>();
    ASSERT_NE(ready, nullptr) << "the run waits for the level-ready popup";
    auto& levelRunner = container->Resolve<Controllers::IController_Level>();
    ready->OnClick();
    // Closing the popup does not start the level within the same call, so the test waits; dropping
    // the obstacle earlier would meet a level that is not yet started.
    ASSERT_TRUE(RunUntil([&] { return levelRunner.IsStarted(); }, 2.0));
    DragProtectorAside();
    // Half a second, more than the 0.15 s drag needs, so the protector has been moved before
    // anything falls.
    Frames(30);
    DropObstacle();
    ASSERT_TRUE(RunUntil([&] { return Shown("ContinuePanel"); }, 5.0)) << "the loss flash, then the offer";
    // The wait ended on the first frame that showed the offer, so the flash must already be gone
    // by then and not overlap it.
    EXPECT_FALSE(Shown("Flash"));

    screens.continuePanel->NoThanks();
    // The same 40 frames cover the way back, after which every screen checked at the start of the
    // test must be showing again.
    Frames(40);
    EXPECT_FALSE(Shown("ContinuePanel"));
    EXPECT_FALSE(Shown("HUD"));
    EXPECT_TRUE(Shown("MainMenu"));
    EXPECT_TRUE(Shown("TabBar/Background"));
    EXPECT_FALSE(levelRunner.IsRunning());
    EXPECT_EQ(screens.tabBar->LastNavigate(), UI::MainMenuNavigate::MainMenu);
}

}  // namespace
