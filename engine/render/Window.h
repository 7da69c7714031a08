#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Vector2.h"

namespace Engine {

class Runtime;
class SceneRenderer;

/// The portrait game window on SDL2: the scene renderer draws each frame with the window's SDL
/// renderer where the machine has a graphics card, else off-screen in software and copied into
/// the window's own surface (OpenGL done on the processor is the slower of the two), keeps its aspect
/// when resized (the picture is letterboxed while the size settles), paces the loop to the target
/// frame rate on the runtime's clock (give the runtime a RealClock), feeds the left mouse button
/// to Engine::Input as the finger (screen pixels from the bottom-left) and key presses and typed
/// text beside it, pauses the game on minimise
/// and focus loss as a phone does in the background (the pause hooks run, the clock stands still
/// and no frames are stepped until the window is back), and asks the runtime to quit when closed.
/// Main thread only; one at a time.
class Window {
public:
    /// Frames per second when the game sets no target frame rate.
    static constexpr int kDefaultFrameRate = 60;

    /// Whether a display is there to open a window on ($DISPLAY or $WAYLAND_DISPLAY).
    static bool IsDisplayPresent();
    /// Opens a window of the engine's screen size (540 × 960 unless set); null with a logged
    /// error when SDL cannot open one.
    static std::unique_ptr<Window> Open(const char* title = "vorn");
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Runs frames until the window closes, a quit is requested, `frames` frames ran or `seconds`
    /// of real time passed (no limit when neither is given); paused frames are not run. The scene
    /// renderer draws in the window meanwhile, and off-screen again after. The caller then shuts
    /// the runtime down.
    void Run(Runtime& runtime, SceneRenderer& renderer, std::optional<std::int64_t> frames = std::nullopt,
             std::optional<double> seconds = std::nullopt);
    /// Handles the events waiting in the queue (quit, pause, pointer, resize); false once the
    /// window was asked to close.
    bool PumpEvents(Runtime& runtime);
    /// Shows the frame the renderer drew in this window (during Run).
    void Present(SceneRenderer& renderer);

    /// The window size that keeps `aspect` (width / height) after the user resized to
    /// newWidth × newHeight from oldWidth × oldHeight: the side that changed more leads.
    static std::pair<int, int> AspectKeptSize(int oldWidth, int oldHeight, int newWidth, int newHeight, double aspect);

    /// SDL's id of the window (events pushed by tests carry it).
    std::uint32_t Id() const;
    bool IsPaused() const { return _paused; }
    /// Whether frames are drawn off-screen and copied into the window's surface (no graphics card).
    bool DrawsInSoftware() const { return _software; }
    bool IsMinimised() const { return _minimised; }

private:
    Window() = default;
    void SetPaused(Runtime& runtime, bool paused);
    enum class PointerAction { Down, Move, Up };
    void Pointer(PointerAction action, float x, float y);

    void* _window = nullptr;    // SDL_Window
    void* _renderer = nullptr;  // SDL_Renderer, none when drawing in software
    bool _software = false;     // frames are drawn off-screen and copied into the window's surface
    int _width = 0;
    int _height = 0;
    bool _paused = false;
    bool _minimised = false;
    bool _focused = true;
    bool _mouseDown = false;
    bool _closed = false;
};

}  // namespace Engine
