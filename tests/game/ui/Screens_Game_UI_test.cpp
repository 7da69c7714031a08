/*
 * Works the menu through pointer input at real screen positions, so layout and hit-testing are
 * checked along with the handlers. It taps to the skins tab and back, then opens the prop picker
 * and starts a run from it. The taps wait for the slides and popups before them to settle, since a
 * moving target would be missed.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "FlowFixture.h"
#include "Project/Scripts/Controllers/GameStartPopup.h"
#include "engine/core/PointerPhase.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace {

class Screens_Game_UI_test : public FlowFixture {
protected:
    /// A tap at the centre of the named object, through the pointer input and the UI hit-testing.
    void Tap(const char* path) {
        // A failed ASSERT leaves this helper but not the test that called it; the missing path is
        // recorded and the test carries on.
        auto* t = ui.canvas->GetTransform().Find(path);
        ASSERT_NE(t, nullptr) << path;
        Tap(*t);
    }
    void Tap(Engine::Transform& t) {
        auto* rect = Engine::RectTransform::Of(t);
        ASSERT_NE(rect, nullptr);
        const auto r = rect->WorldRect();
        const Engine::Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
        // Press and release go into separate frames, so the interface sees a press first and then
        // a release at the same point, which makes a click.
        Engine::Input::Feed(Engine::PointerPhase::Down, at);
        Frames(1);
        Engine::Input::Feed(Engine::PointerPhase::Up, at);
        Frames(1);
    }
    template <class T>
    T* Active() const {
        for (auto& h : ui.popups->ActivePopups())
            if (auto* p = dynamic_cast<T*>(h.Get())) return p;
        return nullptr;
    }
    /// Keeps a picture of the screen when VORN_UI_SHOTS names a folder.
    void Shot(const char* name) {
        Engine::SceneRenderer renderer;
        // The frame is drawn whether or not a folder is named, so every call also checks that the
        // screen can be rendered; the variable decides only whether a file is written.
        renderer.Render();
        EXPECT_GT(renderer.Frame().Width(), 0);
        if (const char* dir = std::getenv("VORN_UI_SHOTS")) renderer.WritePng(std::string(dir) + "/" + name + ".png");
    }
};

TEST_F(Screens_Game_UI_test, TheMenuIsLaidOutForThePortraitScreenAndItsButtonsAreClickable) {
    // The expected layout belongs to this screen size, so the test stops at once if the size
    // differs.
    ASSERT_EQ(Engine::Screen::Width(), 540);
    ASSERT_EQ(Engine::Screen::Height(), 960);
    Shot("main_menu");
    Tap("TabBar/Background/Skins");
    // Longer than the tab's slide, so the next tap comes after the panels have come to rest.
    Seconds(0.6);
    EXPECT_EQ(ui.tabBar->LastNavigate(), Vorn::UI::MainMenuNavigate::Skin);
    Tap("TabBar/Background/Menu");
    Seconds(0.6);
    EXPECT_EQ(ui.tabBar->LastNavigate(), Vorn::UI::MainMenuNavigate::MainMenu);

    Tap("MainMenu/Content/ButtonRow/Endless");
    auto* picker = Active<Vorn::Controllers::GameStartPopup>();
    ASSERT_NE(picker, nullptr) << "the Endless button opens the prop picker";
    // Gives the picker time to finish opening before its picture is taken and its start button's
    // position is read.
    Seconds(0.4);
    Shot("prop_picker");
    Tap(picker->_startButton->GetTransform());
    EXPECT_EQ(game->lastProps.size(), 2u) << "a new record: the cover waits for its guide";
    Seconds(0.6);
    EXPECT_TRUE(Shown("HUD"));
    Shot("hud");
}

}  // namespace
