#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/OverlayView.h"
#include "engine/render/Painter.h"
#include "engine/render/SceneRenderer.h"

namespace Engine {

namespace {

using SteadyClock = std::chrono::steady_clock;

// While minimised nothing is drawn; the loop only waits for events this long at a time.
constexpr int kPausedWaitMs = 50;

SDL_Window* AsWindow(void* p) { return static_cast<SDL_Window*>(p); }
SDL_Renderer* AsRenderer(void* p) { return static_cast<SDL_Renderer*>(p); }

// Whether the renderer draws on the processor after all: SDL's software renderer, or OpenGL
// done in software (a virtual display, a machine without a driver for its card). `what` then
// says which.
bool RendersOnTheProcessor(SDL_Renderer* renderer, std::string& what) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    const std::string name = info.name ? info.name : "";
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0 || name == "software") {
        what = "SDL's software renderer";
        return true;
    }
    if (name.rfind("opengl", 0) != 0) return false;
    // The renderer's context is current once it is made.
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
    const std::string gl = text ? reinterpret_cast<const char*>(text) : "";
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"})
        if (gl.find(soft) != std::string::npos) {
            what = "OpenGL drawn on the processor by " + gl;
            return true;
        }
    return false;
}

}  // namespace

bool Window::IsDisplayPresent() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

std::unique_ptr<Window> Window::Open(const char* title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("the window cannot open: SDL video did not start (") + SDL_GetError() + ")");
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    w->_width = Screen::Width();
    w->_height = Screen::Height();
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w->_width, w->_height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window) {
        Log::Error(std::string("the window cannot open: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    w->_window = window;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The graphics card's renderer where there is one.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    std::string software = "no renderer of SDL's starts";
    if (renderer && RendersOnTheProcessor(renderer, software)) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    if (renderer) {
        w->_renderer = renderer;
        if (SDL_RendererInfo info{}; SDL_GetRendererInfo(renderer, &info) == 0)
            Log::Info(std::string("the window draws with SDL's ") + (info.name ? info.name : "unknown") + " renderer");
        // A logical size letterboxes the picture and maps mouse positions back to frame pixels.
        SDL_RenderSetLogicalSize(renderer, w->_width, w->_height);
    } else {
        // Without a graphics card the frame is drawn off-screen, as for a screenshot, which is
        // quicker on the processor than any renderer, and copied into the window's own surface.
        // That surface must be the display's own memory, not one more texture in software.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!SDL_GetWindowSurface(window)) {
            Log::Error(std::string("the window cannot draw: ") + SDL_GetError());
            return nullptr;  // the destructor closes the window
        }
        w->_software = true;
        Log::Info("the window draws with the engine's software painter into its own surface (" + software + ")");
    }
    SDL_SetWindowMinimumSize(window, w->_width / 4, w->_height / 4);
    return w;
}

Window::~Window() {
    if (_renderer) SDL_DestroyRenderer(AsRenderer(_renderer));
    if (_window) SDL_DestroyWindow(AsWindow(_window));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::pair<int, int> Window::AspectKeptSize(int oldWidth, int oldHeight, int newWidth, int newHeight, double aspect) {
    if (aspect <= 0.0 || newWidth <= 0 || newHeight <= 0) return {newWidth, newHeight};
    const bool widthLeads = std::abs(newWidth - oldWidth) * oldHeight >= std::abs(newHeight - oldHeight) * oldWidth;
    if (widthLeads) return {newWidth, std::max(1, static_cast<int>(std::lround(newWidth / aspect)))};
    return {std::max(1, static_cast<int>(std::lround(newHeight * aspect))), newHeight};
}

std::uint32_t Window::Id() const { return SDL_GetWindowID(AsWindow(_window)); }

void Window::SetPaused(Runtime& runtime, bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    // Game time stops with the clock; Run steps no frames until the window is back.
    runtime.GetClock().SetPaused(paused);
    runtime.SetPaused(paused);
}

void Window::Pointer(PointerAction action, float x, float y) {
    const int w = Screen::Width(), h = Screen::Height();
    if (_software) {
        // From the window to the frame letterboxed in it (a renderer's logical size does this).
        int windowW = 0, windowH = 0;
        SDL_GetWindowSize(AsWindow(_window), &windowW, &windowH);
        if (const Painter::Box box = Painter::Letterbox(windowW, windowH, w, h); box.width > 0 && box.height > 0) {
            x = (x - static_cast<float>(box.x)) * static_cast<float>(w) / static_cast<float>(box.width);
            y = (y - static_cast<float>(box.y)) * static_cast<float>(h) / static_cast<float>(box.height);
        }
    }
    // The outside SDKs' screens cover the game: they take the clicks, except the release of a
    // press the game already got.
    if (OverlayView::IsShowing() && !(action != PointerAction::Down && _mouseDown)) {
        if (action == PointerAction::Up) OverlayView::Click({x, y}, w, h);
        return;
    }
    if (action == PointerAction::Down) _mouseDown = true;
    if (action == PointerAction::Up) _mouseDown = false;
    const PointerPhase phase = action == PointerAction::Down   ? PointerPhase::Down
                               : action == PointerAction::Move ? PointerPhase::Move
                                                               : PointerPhase::Up;
    Input::Feed(phase, {x, static_cast<float>(h) - y});
}

bool Window::PumpEvents(Runtime& runtime) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: _closed = true; break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE: _closed = true; break;
                    case SDL_WINDOWEVENT_MINIMIZED: _minimised = true; break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_EXPOSED: _minimised = false; break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        _focused = false;
                        runtime.SetFocused(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        _focused = true;
                        runtime.SetFocused(true);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        auto [w, h] = AspectKeptSize(_width, _height, e.window.data1, e.window.data2,
                                                     static_cast<double>(Screen::Width()) / Screen::Height());
                        _width = w;
                        _height = h;
                        if (w != e.window.data1 || h != e.window.data2) SDL_SetWindowSize(AsWindow(_window), w, h);
                        break;
                    }
                    default: break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    Pointer(PointerAction::Down, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (_mouseDown || (e.motion.state & SDL_BUTTON_LMASK))
                    Pointer(PointerAction::Move, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    Pointer(PointerAction::Up, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                break;
            case SDL_KEYDOWN:
                // A letter's name is the letter in upper case ("A"), as Input names it.
                if (!e.key.repeat) Input::FeedKey(std::string(SDL_GetKeyName(e.key.keysym.sym)));
                break;
            case SDL_TEXTINPUT: Input::FeedText(e.text.text); break;
            default: break;
        }
    }
    // A phone pauses the app when it leaves the foreground; here minimising or losing focus.
    SetPaused(runtime, _minimised || !_focused);
    if (_closed) runtime.RequestQuit();
    return !_closed;
}

void Window::Present(SceneRenderer& renderer) {
    if (_software) renderer.CurrentPainter().ShowIn(_window);
    else if (!renderer.CurrentPainter().IsOffScreen()) renderer.Present();
}

void Window::Run(Runtime& runtime, SceneRenderer& renderer, std::optional<std::int64_t> frames,
                 std::optional<double> seconds) {
    if (_renderer) renderer.DrawOn(_renderer);  // in software it keeps drawing off-screen
    const auto start = SteadyClock::now();
    auto nextFrame = start;
    std::int64_t ran = 0;
    while (!runtime.IsQuitRequested()) {
        if (frames && ran >= *frames) break;
        if (seconds && std::chrono::duration<double>(SteadyClock::now() - start).count() >= *seconds) break;
        if (!PumpEvents(runtime)) break;
        if (_paused) {
            if (!_minimised) {  // the still scene stays on show
                renderer.Render();
                Present(renderer);
            }
            SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
            nextFrame = SteadyClock::now();
            continue;
        }
        runtime.Step();
        ++ran;
        renderer.Render();
        Present(renderer);

        int fps = Application::TargetFrameRate();
        if (fps <= 0) fps = kDefaultFrameRate;
        nextFrame += std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(1.0 / fps));
        const auto now = SteadyClock::now();
        if (nextFrame < now) nextFrame = now;  // late frames are not made up by rushing the next ones
        std::this_thread::sleep_until(nextFrame);
    }
    // The window's textures go with its renderer: the scene renderer lets go of them now.
    if (_renderer) renderer.DrawOn(nullptr);
}

}  // namespace Engine
