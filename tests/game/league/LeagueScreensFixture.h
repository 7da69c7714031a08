/*
 * Builds the league's user interface for tests and gives them handles to drive it. Compose needs
 * the order it keeps: the league and its controllers are made first, then the canvas, popup layers
 * and screens, and then the container, which is bound to those existing objects before it resolves
 * the flow and injects the canvas. Tests then act through the flow, the popup controller and the
 * built screens, and move time on with the frame helpers. The container holds what TearDown must
 * release before the league underneath goes.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Project/Scripts/Configs/PopupConfig.h"
#include "Project/Scripts/Controllers/Controller_Popup.h"
#include "Project/Scripts/Controllers/Controller_Skins.h"
#include "Project/Scripts/Data/Controller_Player_Data.h"
#include "Project/Scripts/UI/Leaderboard/Animation_Leaderboard_Clouds.h"
#include "Project/Scripts/UI/Leaderboard/Controller_Leaderboard_UI.h"
#include "Project/Scripts/UI/Leaderboard/Gift_Screen_Leaderboard.h"
#include "Project/Scripts/UI/Leaderboard/List_Leaderboard_Players.h"
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_Leagues.h"
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_Main.h"
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_New_League.h"
#include "Project/Scripts/UI/Leaderboard/Screens_Leaderboard_UI.h"
#include "Project/Scripts/UI/Screens_Game_UI.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/core/Screen.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "tests/game/league/LeagueFixture.h"

namespace LeagueTest {

/// The league's screens as the game scene builds them, over the league of LeagueFixture: the real
/// builders under a screen canvas, the popups' layer with the loading cover, and the container that
/// injects them and builds the league's flow.
class LeagueScreensFixture : public LeagueFixture {
protected:
    // The flow pointer is dropped first because the container it was resolved from is destroyed
    // next. The container goes before the base tear-down, as its bindings refer to the league that
    // the base fixture provides.
    void TearDown() override {
        flow = nullptr;
        container.reset();
        LeagueFixture::TearDown();
    }

    /// The league (as Make) and its screens; the flow's start check runs at the next frame.
    Vorn::UI::Leaderboard::Controller_Leaderboard_UI& Compose(const std::string& leagues = Leagues({5, 5, 5})) {
        // Both hold static state, so they are cleared before a canvas exists; a screen size set
        // earlier would otherwise reach FitToScreen below.
        Engine::Screen::Reset();
        Engine::EventSystem::Reset();
        // Comes before the bindings, which dereference the league and the advertising controller.
        Make(leagues);
        playerData = std::make_unique<Vorn::Data::Controller_Player_Data>();
        skins = std::make_unique<Vorn::Controllers::Controller_Skins>(itemsProvider, *items, *playerData);
        using W = Vorn::UI::Widgets_Game_UI;
        auto& canvas = Engine::SceneObject::Create("Canvas_Game_UI");
        canvas.AddComponent<Engine::RectTransform>();
        canvas.AddComponent<Engine::Canvas>().FitToScreen();
        canvas.AddComponent<Engine::GraphicRaycaster>();
        // Two full-size layers under the one canvas: the first becomes the parent for shown
        // popups, the second for hidden ones.
        auto& show = W::Full("Popups", canvas);
        auto& hide = W::Full("PopupsHidden", canvas);
        popups = &Engine::SceneObject::Create("Controller_Popup", &canvas.GetTransform())
                      .AddComponent<Vorn::Controllers::Controller_Popup>();
        Vorn::UI::Screens_Game_UI::RegisterPopups(config);
        screens = Vorn::UI::Leaderboard::Screens_Leaderboard_UI::Build(canvas, &show.GetTransform());

        container = std::make_unique<Engine::DiContainer>();
        auto& c = *container;
        c.Bind<Vorn::Configs::PopupConfig>().FromInstance(config);
        // Both parents are bound as the same type, so the identifier alone tells them apart;
        // swapping the two would put shown popups on the hidden layer.
        c.Bind<Engine::Transform>().WithId("ShowParent").FromInstance(show.GetTransform());
        c.Bind<Engine::Transform>().WithId("HideParent").FromInstance(hide.GetTransform());
        c.Bind<Vorn::Controllers::Controller_Popup>().FromInstance(*popups);
        c.Bind<Vorn::Leaderboards::Controller_Leaderboard>().FromInstance(*league);
        c.Bind<Vorn::Leaderboards::Provider_Leaderboard_League_Configs>().FromInstance(leaguesProvider);
        c.Bind<Vorn::Advertising::Controller_Advertising>().FromInstance(*advertising);
        c.Bind<Vorn::Controllers::Controller_Skins>().FromInstance(*skins);
        using namespace Vorn::UI::Leaderboard;
        c.Bind<Screen_Leaderboard_Main>().FromInstance(*screens.main);
        c.Bind<Gift_Screen_Leaderboard>().FromInstance(*screens.gift);
        c.Bind<Screen_Leaderboard_New_League>().FromInstance(*screens.newLeague);
        c.Bind<Screen_Leaderboard_Leagues>().FromInstance(*screens.leagues);
        c.Bind<Animation_Leaderboard_Clouds>().FromInstance(*screens.clouds);
        // A single instance, so whatever else asks this container for the flow gets the object
        // that the flow member points to.
        c.Bind<Controller_Leaderboard_UI>().AsSingle();
        // The league's objects only: the run's score is no part of these screens.
        flow = &c.Resolve<Controller_Leaderboard_UI>();
        // Runs last, when every binding above is in place for the components under the canvas to
        // draw on.
        c.InjectSceneObject(canvas);
        return *flow;
    }

    void Seconds(double s) { runtime->RunFor(s); }
    Vorn::UI::Leaderboard::List_Leaderboard_Players& List() const { return *screens.main->List_Leaderboard_Players(); }
    // Null counts as not shown, and so does an active object under an inactive parent.
    static bool Shown(const Engine::Component* c) { return c && c->GetSceneObject().ActiveInHierarchy(); }
    static bool Shown(const Engine::SceneObject* o) { return o && o->ActiveInHierarchy(); }
    /// A button of the league screens, by its object's name under `screen`.
    static Engine::Button* ButtonAt(const Engine::Component& screen, const std::string& path) {
        auto* t = screen.GetTransform().Find(path);
        return t ? t->GetSceneObject().GetComponent<Engine::Button>() : nullptr;
    }
    // An object scaled down to almost nothing counts as hidden even while it is active, so a
    // button that has not yet grown in cannot be clicked.
    static bool Visible(const Engine::Component& screen, const std::string& path) {
        auto* t = screen.GetTransform().Find(path);
        return t && t->GetSceneObject().ActiveInHierarchy() && t->LocalScale().x > 0.01f;
    }
    /// A player's click on a visible button of a screen.
    static void Click(const Engine::Component& screen, const std::string& path) {
        auto* button = ButtonAt(screen, path);
        // The assertion returns from this helper alone, before the null button is used; the
        // calling test is marked as failed but carries on.
        ASSERT_TRUE(button && Visible(screen, path)) << path << " is not there to click";
        button->OnClick().Invoke();
    }
    /// Runs frames until `done` or `seconds` of game time; false on time-out.
    bool Until(const std::function<bool()>& done, double seconds) {
        // Time is counted as 60 frames a second and rounded down: 0.5 gives 30 frames. The
        // condition is tested before each frame, so one that already holds costs no time.
        for (int frames = static_cast<int>(seconds * 60.0); frames > 0; --frames) {
            if (done()) return true;
            runtime->RunFrames(1);
        }
        // A last look after the final frame; it also makes a zero time limit test the condition
        // once.
        return done();
    }

    std::unique_ptr<Vorn::Data::Controller_Player_Data> playerData;
    std::unique_ptr<Vorn::Controllers::Controller_Skins> skins;
    Vorn::Configs::PopupConfig config;
    Vorn::Controllers::Controller_Popup* popups = nullptr;
    // Filled by Compose and replaced when it is called again, so a reference kept from an earlier
    // call does not lead to the current screens.
    Vorn::UI::Leaderboard::Screens_Leaderboard_UI::Built screens;
    std::unique_ptr<Engine::DiContainer> container;
    Vorn::UI::Leaderboard::Controller_Leaderboard_UI* flow = nullptr;
};

}  // namespace LeagueTest
