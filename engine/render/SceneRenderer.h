#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/RasterImage.h"

namespace Engine {

class TextRasterizer;

/// What part of the world is shown: an orthographic view centred on `centre`, `orthographicSize`
/// world units from the centre to the top edge (the width follows the image's aspect).
struct WorldView {
    Vector2 centre{};
    float orthographicSize = 5.0f;
    Color background{0.19f, 0.30f, 0.47f, 1.0f};
};

/// The software renderer: draws the current scene into an off-screen RGBA image in the order
/// world (through the main camera: sprite renderers, meshes and bare colliders by sorting layer and
/// order), then the UI model (canvases in sorting order), then the outside SDKs' overlay. Sprites
/// are shapes in the look of their name (SpriteLook) times their tint; an object with colliders
/// shows their shapes in that colour; trigger colliders are outlines. Used by the window and, headless, for
/// screenshots. While it exists it is the frame source of Outside::ScreenCapture. Main thread only.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Draws the scene as it is now into the frame, at the engine's screen size.
    void Render();
    /// The last frame drawn (empty before the first Render).
    const RasterImage& Frame() const { return _frame; }
    /// Writes the last frame as a PNG, replacing the file; false with a logged error on failure.
    bool WritePng(const std::string& path) const;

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
    void DrawWorld(const WorldView& view);

    RasterImage _frame;
    WorldView _fallbackView;
    std::unique_ptr<TextRasterizer> _text;
};

}  // namespace Engine
