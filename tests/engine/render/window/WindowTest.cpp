#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/outside/Overlay.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"
#include "tests/engine/core/RuntimeFixture.h"

// Runs on a virtual X display (xvfb-run); events are pushed into SDL's queue as the desktop would.
namespace Engine {
namespace {

struct Recorder : Component {
    std::vector<bool>* pauses = nullptr;
    int* quits = nullptr;
    void OnApplicationPause(bool paused) override { pauses->push_back(paused); }
    void OnApplicationQuit() override { ++*quits; }
};

class WindowTest : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // The window runs on the real clock, as the game does.
        runtime.reset();
        RuntimeOptions options;
        options.clock = std::make_unique<RealClock>();
        options.dataDirectory = dataDir;
        runtime = std::make_unique<Runtime>(std::move(options));
        auto& rec = SceneObject::Create("recorder").AddComponent<Recorder>();
        rec.pauses = &pauses;
        rec.quits = &quits;
        window = Window::Open("vorn test");
        ASSERT_NE(window, nullptr) << "no display: run under xvfb-run";
        renderer = std::make_unique<SceneRenderer>();
    }
    void TearDown() override {
        Outside::Overlay::Hide();
        window.reset();
        renderer.reset();
        RuntimeFixture::TearDown();
    }
    void PushWindowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = window->Id();
        e.window.event = static_cast<Uint8>(id);
        SDL_PushEvent(&e);
    }
    void PushButton(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = window->Id();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    void RunFrames(int n) { window->Run(*runtime, *renderer, n); }

    std::unique_ptr<Window> window;
    std::unique_ptr<SceneRenderer> renderer;
    std::vector<bool> pauses;
    int quits = 0;
};

TEST_F(WindowTest, ShowsFramesAndClosingQuitsCleanly) {
    RunFrames(3);
    EXPECT_EQ(runtime->TimeValues().frameCount, 3);
    EXPECT_EQ(renderer->Frame().Width(), 540);
    EXPECT_EQ(renderer->Frame().Height(), 960);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    window->Run(*runtime, *renderer);  // no limit: only the close ends it
    EXPECT_TRUE(runtime->IsQuitRequested());
    EXPECT_EQ(quits, 0);
    runtime->Shutdown();
    EXPECT_EQ(quits, 1) << "quit hooks run once";
}

TEST_F(WindowTest, FocusLossAndMinimisingRaiseThePauseHooks) {
    RunFrames(1);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    RunFrames(1);
    EXPECT_EQ(pauses, std::vector<bool>{true});
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    RunFrames(1);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    const auto framesBefore = runtime->TimeValues().frameCount;
    window->Run(*runtime, *renderer, std::nullopt, 0.2);
    EXPECT_TRUE(window->IsMinimised());
    EXPECT_EQ(runtime->TimeValues().frameCount, framesBefore) << "a minimised game does not run";
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    RunFrames(1);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(runtime->TimeValues().frameCount, framesBefore + 1);
}

TEST_F(WindowTest, TheMouseIsTheFingerInScreenPixelsFromTheBottom) {
    // The display's own pointer moves there first, so that its motion events do not interleave.
    SDL_WarpMouseInWindow(SDL_GetWindowFromID(window->Id()), 100, 200);
    RunFrames(2);
    PushButton(SDL_MOUSEBUTTONDOWN, 100, 200);
    RunFrames(1);
    EXPECT_TRUE(Input::IsPointerDown());
    EXPECT_EQ(Input::PointerPosition(), (Vector2{100, 760}));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.windowID = window->Id();
    move.motion.state = SDL_BUTTON_LMASK;
    move.motion.x = 150;
    move.motion.y = 300;
    SDL_PushEvent(&move);
    RunFrames(1);
    EXPECT_EQ(Input::PointerPosition(), (Vector2{150, 660}));
    PushButton(SDL_MOUSEBUTTONUP, 150, 300);
    RunFrames(1);
    EXPECT_FALSE(Input::IsPointerDown());
}

TEST_F(WindowTest, AnOutsideOverlayTakesTheClicksAwayFromTheGame) {
    Outside::Overlay::Show(Outside::OverlayKind::Interstitial, "unit", -1);
    PushButton(SDL_MOUSEBUTTONDOWN, 270, 480);
    RunFrames(1);
    EXPECT_FALSE(Input::IsPointerDown());
    PushButton(SDL_MOUSEBUTTONUP, 270, 480);
    Outside::Overlay::Hide();
    PushButton(SDL_MOUSEBUTTONDOWN, 270, 480);
    RunFrames(1);
    EXPECT_TRUE(Input::IsPointerDown());
}

}  // namespace
}  // namespace Engine
