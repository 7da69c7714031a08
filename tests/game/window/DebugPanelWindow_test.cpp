/*
 * Drives the debug panel through a real SDL window: the test queues key and mouse events, and
 * Frames lets the window pump them before the session runs its frame. The session is launched
 * before the window opens, and both must exist before Frames is called. F1 opens and closes the
 * panel, and a click on one of its entries must change SROptions.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "Project/Scripts/GameCore/SROptions.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/render/Window.h"
#include "engine/ui/EventSystem.h"
#include "tests/game/play/PlayedSession.h"

// Runs on a virtual X display (xvfb-run); events are pushed into SDL's queue as the desktop would.
namespace {

class DebugPanelWindow : public ::testing::Test {
protected:
    // SROptions is static and the test switches an option on, so it is reset to keep that from
    // reaching later tests.
    void TearDown() override {
        window.reset();
        SROptions::Reset();
    }
    // SDL copies the event into its queue, so a pointer to the local parameter is enough.
    void Push(SDL_Event e) { SDL_PushEvent(&e); }
    void PushKey(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = window->Id();
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = key;
        Push(e);
        e.type = SDL_KEYUP;
        e.key.state = SDL_RELEASED;
        Push(e);
    }
    void PushClick(Engine::Vector2 screenPoint) {
        // Frames run after the press and again after the release, so the game sees them in
        // separate frames.
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = window->Id();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = static_cast<int>(screenPoint.x);
            // Screen points count from the bottom: with a height of 960, a y of 200 becomes 760.
            e.button.y = Engine::Screen::Height() - static_cast<int>(screenPoint.y);  // the window counts from the top
            Push(e);
            Frames(2);
        }
    }
    /// Frames as the window runs them: its events first, then the game's frame.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            window->PumpEvents(Engine::Runtime::Current());
            session->RunFrames(1);
        }
    }

    std::unique_ptr<PlayedSession> session;
    std::unique_ptr<Engine::Window> window;
};

TEST_F(DebugPanelWindow, F1OpensThePanelAndAClickRunsAnAction) {
    session = std::make_unique<PlayedSession>();
    ASSERT_TRUE(session->Launch());
    window = Engine::Window::Open("vorn test");
    ASSERT_NE(window, nullptr) << "no display: run under xvfb-run";
    Frames(2);
    EXPECT_FALSE(session->Shows("Debug options 1/3"));

    PushKey(SDLK_F1);
    Frames(2);
    ASSERT_TRUE(session->Shows("Debug options 1/3"));
    // The entry is found by its label, so the click doesn't depend on the panel's layout.
    const auto immune = Engine::EventSystem::FindTapTarget("无敌");
    ASSERT_TRUE(immune);
    PushClick(*immune);
    EXPECT_TRUE(SROptions::IsImmune);

    PushKey(SDLK_F1);
    Frames(2);
    EXPECT_FALSE(session->Shows("Debug options 1/3"));
}

}  // namespace
