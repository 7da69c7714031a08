/*
 * Drives a real SDL window together with a runtime and a scene renderer, and checks quitting,
 * pausing, mouse mapping and the pixels shown. A test queues SDL events and then calls Window::Run
 * for some frames, and the events take effect inside that call. Results are read back from the
 * runtime, the static Input state, a recording component and the window surface. The fixture
 * builds the runtime before the window and renderer, and takes the window down first.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/outside/Overlay.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/core/RuntimeFixture.h"

// Runs on a virtual X display (xvfb-run); events are pushed into SDL's queue as the desktop would.
namespace Engine {
namespace {

// Passes the application hooks on to a list and a counter owned by the fixture. The pointers start
// null and the hooks use them unchecked, so both must be set before a frame or a shutdown can call
// a hook.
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
        // The runtime made by the base fixture is already gone here, so the two never exist side
        // by side.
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
    // SDL copies the event into its queue, so the local may go out of scope at once.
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
    // The queued quit ends this call. It marks the runtime as asked to quit but leaves the hooks
    // to Shutdown, hence the count of 0 here and 1 below.
    window->Run(*runtime, *renderer);  // no limit: only the close ends it
    EXPECT_TRUE(runtime->IsQuitRequested());
    EXPECT_EQ(quits, 0);
    runtime->Shutdown();
    EXPECT_EQ(quits, 1) << "quit hooks run once";
}

TEST_F(WindowTest, FocusLossAndMinimisingPauseTheGameAndItsTime) {
    RunFrames(2);
    struct Case {
        SDL_WindowEventID away, back;
    };
    const Case cases[] = {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                          {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}};
    // Grows across both cases because the recorder's list is not cleared: it ends as true, false,
    // true, false.
    std::vector<bool> expected;
    for (const Case& c : cases) {
        PushWindowEvent(c.away);
        // The event is still queued at this point, so these are the values from before the pause.
        const auto frames = runtime->TimeValues().frameCount;
        const double gameTime = runtime->TimeValues().time, unscaled = runtime->GetClock().Now();
        // With no frame limit, the time limit ends the call; a frame count could not, as frames
        // stand still while paused.
        window->Run(*runtime, *renderer, std::nullopt, 0.3);  // 0.3 s in the background
        expected.push_back(true);
        EXPECT_EQ(pauses, expected) << c.away;
        EXPECT_TRUE(window->IsPaused());
        EXPECT_EQ(runtime->TimeValues().frameCount, frames) << "no frame runs in the background";
        EXPECT_EQ(runtime->TimeValues().time, gameTime) << "game time stands still";
        EXPECT_LT(runtime->GetClock().Now() - unscaled, 0.05) << "the clock stands still too";

        PushWindowEvent(c.back);
        RunFrames(1);
        expected.push_back(false);
        EXPECT_EQ(pauses, expected) << c.back;
        EXPECT_FALSE(window->IsPaused());
        EXPECT_EQ(runtime->TimeValues().frameCount, frames + 1);
        EXPECT_LT(runtime->TimeValues().time - gameTime, 0.1) << "the time away is not counted on return";
    }
}

TEST_F(WindowTest, TheMouseIsTheFingerInScreenPixelsFromTheBottom) {
    // The display's own pointer moves there first, so that its motion events do not interleave.
    SDL_WarpMouseInWindow(SDL_GetWindowFromID(window->Id()), 100, 200);
    RunFrames(2);
    PushButton(SDL_MOUSEBUTTONDOWN, 100, 200);
    RunFrames(1);
    EXPECT_TRUE(Input::IsPointerDown());
    // SDL counts y from the top and Input from the bottom: 960 - 200 = 760, and below 960 - 300 =
    // 660.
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
    // The release above is still queued when the overlay hides, so the next frame handles it and
    // then the new press with no overlay in the way.
    Outside::Overlay::Hide();
    PushButton(SDL_MOUSEBUTTONDOWN, 270, 480);
    RunFrames(1);
    EXPECT_TRUE(Input::IsPointerDown());
}

TEST_F(WindowTest, WithoutAGraphicsCardTheWindowShowsTheFrameDrawnOffScreenAndMapsTheMouseBack) {
    if (!window->DrawsInSoftware()) GTEST_SKIP() << "this display has a graphics card: SDL's renderer draws";
    // The frame: its top half green over a red background.
    renderer->SetFallbackView({{0, 0}, 5.0f, Color{1, 0, 0, 1}});
    auto& canvasObject = SceneObject::Create("Canvas");
    canvasObject.AddComponent<RectTransform>();
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.FitToScreen();
    auto& top = SceneObject::Create("Top", &canvas.GetTransform()).AddComponent<RectTransform>();
    top.SetSizeDelta({540, 480});
    // At 480 high with its centre 240 above the middle, the image covers 480 to 960 from the
    // bottom of the frame.
    top.SetAnchoredPosition({0, 240});
    top.GetSceneObject().AddComponent<Image>().SetColor({0, 1, 0, 1});

    SDL_Window* sdlWindow = SDL_GetWindowFromID(window->Id());
    SDL_WarpMouseInWindow(sdlWindow, 10, 10);
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{540, 960}, Case{1080, 1920}}) {
        SDL_SetWindowSize(sdlWindow, c.width, c.height);
        int w = 0, h = 0;
        // The desktop may apply a resize some time after the request, so frames run until SDL
        // reports the wanted size, 100 at most. Starting from 0 makes at least one run.
        for (int i = 0; i < 100 && (w != c.width || h != c.height); ++i) {
            RunFrames(1);
            SDL_GetWindowSize(sdlWindow, &w, &h);
        }
        ASSERT_EQ(w, c.width);
        ASSERT_EQ(h, c.height);
        RunFrames(1);
        // Fetched again for each size, because a resize makes SDL's earlier window surface
        // invalid.
        SDL_Surface* shown = SDL_GetWindowSurface(sdlWindow);
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(shown->w, c.width);
        // Rows are pitch bytes apart, which can be more than width times pixel size. Copying the
        // bytes avoids a misaligned read, and ints print as numbers in a failure message.
        auto colourAt = [&](int x, int y) {
            Uint32 p = 0;
            std::memcpy(&p,
                        static_cast<const Uint8*>(shown->pixels) + y * shown->pitch + x * shown->format->BytesPerPixel,
                        shown->format->BytesPerPixel);
            Uint8 r = 0, g = 0, b = 0;
            SDL_GetRGB(p, shown->format, &r, &g, &b);
            return std::vector<int>{r, g, b};
        };
        EXPECT_EQ(colourAt(c.width / 2, c.height / 4), (std::vector<int>{0, 255, 0})) << c.width;
        EXPECT_EQ(colourAt(c.width / 2, c.height * 3 / 4), (std::vector<int>{255, 0, 0})) << c.width;
        // A click a quarter across and three quarters down the window is there in the frame.
        PushButton(SDL_MOUSEBUTTONDOWN, c.width / 4, c.height * 3 / 4);
        RunFrames(1);
        // At 1080 × 1920 the click is at (270, 1440). Halved, that is (135, 720) in the frame, and
        // 960 - 720 = 240 from the bottom.
        EXPECT_EQ(Input::PointerPosition(), (Vector2{135, 240})) << c.width;
        PushButton(SDL_MOUSEBUTTONUP, c.width / 4, c.height * 3 / 4);
        RunFrames(1);
    }
}

}  // namespace
}  // namespace Engine
