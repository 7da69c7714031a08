#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/RasterImage.h"

namespace Engine {

class Painter;
class TextRasterizer;

/// What part of the world is shown: an orthographic view centred on `centre`, `orthographicSize`
/// world units from the centre to the top edge (the width follows the image's aspect).
struct WorldView {
    Vector2 centre{};
    float orthographicSize = 5.0f;
    Color background{0.19f, 0.30f, 0.47f, 1.0f};
};

/// Draws the current scene through a Painter in the order world (through the main camera: sprite
/// renderers, meshes and bare colliders by sorting layer and order), then the UI model (canvases in
/// sorting order), then the outside SDKs' overlay. Sprites show their art (SvgArt) times their
/// tint; a sprite with no art keeps the plain look of its name (SpriteLook), and an object of such
/// a sprite with colliders shows their shapes in that colour; trigger colliders are outlines. Meshes
/// of the shader "Custom/WavySprite" wave (see WaveOffset). Off-screen (software) until a window
/// lends its renderer; screenshots are always drawn off-screen. While it exists it is the frame
/// source of Outside::ScreenCapture. Main thread only.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Draws the scene as it is now, at the engine's screen size: into the window when one lent
    /// its renderer, else off-screen.
    void Render();
    /// The last frame drawn off-screen (empty before the first Render); with a window, the scene
    /// as it is now, drawn off-screen for the purpose.
    const RasterImage& Frame();
    /// Writes Frame() as a PNG, replacing the file; false with a logged error on failure.
    bool WritePng(const std::string& path);
    /// Draws into a window's SDL_Renderer from now on (null: off-screen again); the renderer
    /// must outlive this or be taken back.
    void DrawOn(void* sdlRenderer);
    /// Shows the frame drawn in the window.
    void Present();
    /// The painter frames are drawn with now.
    Painter& CurrentPainter() { return *_painter; }

    /// How far the shader "Custom/WavySprite" moves a grid vertex at `local` (mesh units, the grid
    /// `width` × `height` rising from y 0) at `time` seconds: a sine travelling along the wave
    /// direction (0: up the picture, moving it sideways; else across, moving it up and down),
    /// growing from nothing at the static side (1: the top; else the bottom).
    static Vector2 WaveOffset(Vector2 local, float width, float height, float time, float frequency, float force,
                              float speed, float direction, float staticSide);

    /// The view used when the scene has no camera.
    void SetFallbackView(WorldView view) { _fallbackView = view; }
    /// The view of this frame: the scene's main camera, else the fallback.
    WorldView CurrentView() const;

    /// World point to pixel (from the top-left) in a width × height image under `view`.
    static Vector2 WorldToPixel(const WorldView& view, Vector2 world, int width, int height);
    /// Pixels per world unit.
    static float PixelsPerUnit(const WorldView& view, int height);

    TextRasterizer& Text() { return *_text; }

private:
    void DrawScene(Painter& painter);
    void DrawWorld(Painter& painter, const WorldView& view);

    std::unique_ptr<Painter> _painter;
    std::unique_ptr<Painter> _offScreen;  // for Frame() while a window draws
    RasterImage _frame;
    bool _frameStale = false;
    WorldView _fallbackView;
    std::unique_ptr<TextRasterizer> _text;
};

}  // namespace Engine
