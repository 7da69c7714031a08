#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/RasterImage.h"
#include "engine/render/SurfaceRaster.h"

namespace Engine {

class TextRasterizer;
struct TextStyle;

/// Draws one frame through SDL2's renderer: accelerated in a window where the machine has it,
/// software into an off-screen image otherwise, with the same calls. Pixels from the top-left.
/// In software, shapes and upright pictures are drawn straight into the image's pixels
/// (SurfaceRaster), which is several times quicker than SDL's general blending; only turned
/// pictures and meshes go through SDL's renderer there.
/// Sprites come from SvgArt, drawn once at the size they are shown and kept as textures; text
/// blocks are kept as textures too, so a frame that looks like the last costs only copies.
/// Textures unused for a while are let go. Main thread only.
class Painter {
public:
    /// A software renderer drawing into an image of its own, sized by BeginFrame.
    static std::unique_ptr<Painter> OffScreen();
    /// Draws with a window's SDL_Renderer (not owned; it must outlive the painter).
    static std::unique_ptr<Painter> ForRenderer(void* sdlRenderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Starts a frame of width × height pixels filled with `background`.
    void BeginFrame(int width, int height, Rgba8 background);
    /// Lets go of the textures no frame used lately.
    void EndFrame();
    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsOffScreen() const { return _ownsRenderer; }

    // shapes, blended over what is there
    void FillRect(float x0, float y0, float x1, float y1, Rgba8 colour);
    /// A rectangle shading evenly from `top` at its top edge to `bottom` at its bottom edge.
    void FillRectShaded(float x0, float y0, float x1, float y1, Rgba8 top, Rgba8 bottom);
    void FillEllipse(float cx, float cy, float rx, float ry, Rgba8 colour);
    /// A convex polygon, or one every point of which the first point sees (a pie from its centre).
    void FillPolygon(const std::vector<Vector2>& points, Rgba8 colour);
    /// Triangles, three points each.
    void FillTriangles(const std::vector<Vector2>& points, Rgba8 colour);
    void StrokePolyline(const std::vector<Vector2>& points, float width, bool closed, Rgba8 colour);
    void StrokeRect(float x0, float y0, float x1, float y1, float width, Rgba8 colour);

    /// The art of `name` drawn at textureWidth × textureHeight pixels, mapped onto `corners`
    /// (the picture's top-left, top-right, bottom-right, bottom-left) and tinted; `uv` picks the part
    /// of the picture shown (x, y, width, height in 0..1 from its top-left). False when there is no art.
    bool DrawArt(std::string_view name, int textureWidth, int textureHeight, const Vector2 (&corners)[4], Rgba8 tint,
                 const float (&uv)[4] = kWholePicture);
    /// The art of `name` on a mesh: pixel positions, texture coordinates (0..1 from the top-left)
    /// and triangles as index triples. False when there is no art.
    bool DrawArtMesh(std::string_view name, int textureWidth, int textureHeight, const std::vector<Vector2>& points,
                     const std::vector<Vector2>& uvs, const std::vector<int>& triangles, Rgba8 tint);
    /// Text as TextRasterizer lays it out in the box, in `colour`, shifted by (dx, dy).
    void DrawText(TextRasterizer& text, std::string_view shown, float x0, float y0, float x1, float y1,
                  const TextStyle& style, Rgba8 colour, float dx = 0.0f, float dy = 0.0f);

    /// Later drawing reaches only the pixels whose centres lie in [x0, x1) × [y0, y1).
    void SetClip(float x0, float y0, float x1, float y1);
    /// Drawing reaches the whole frame again.
    void ResetClip();

    /// The frame drawn so far (off-screen painters only; a window's reads back nothing).
    void ReadPixels(RasterImage& out);
    /// Shows the frame in the window (window painters only).
    void Present();

    /// Where a frame of frameWidth × frameHeight pixels shows in an area of areaWidth ×
    /// areaHeight: as large as fits with its aspect kept, centred.
    struct Box {
        int x = 0, y = 0, width = 0, height = 0;
    };
    static Box Letterbox(int areaWidth, int areaHeight, int frameWidth, int frameHeight);
    /// Shows the frame drawn off-screen in an SDL window's own surface, letterboxed, for a
    /// window with no graphics card to draw with (off-screen painters only); false when the
    /// window has no surface.
    bool ShowIn(void* sdlWindow);

    /// Textures kept now (sprites and text blocks), for tests and benchmarks.
    std::size_t CachedTextures() const { return _textures.size(); }

    static constexpr float kWholePicture[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    /// Frames a texture stays after its last use while the cache is over budget.
    static constexpr std::int64_t kKeepFrames = 120;
    /// Pixels of textures kept before unused ones go.
    static constexpr std::size_t kPixelBudget = std::size_t{24} << 20;

private:
    struct Texture {
        void* texture = nullptr;  // SDL_Texture
        int width = 0;
        int height = 0;
        bool opaque = false;
        int left = 0;  // where a text block's ink starts, from its box's top-left
        int top = 0;
        std::int64_t lastUsed = 0;
        std::vector<std::uint32_t> premultiplied;  // for SurfaceRaster, in software only
        SurfaceRaster::Picture Picture() const { return {premultiplied.data(), width, height, opaque}; }
    };

    Painter() = default;
    void Geometry(const void* vertices, int count, const int* indices, int indexCount, void* texture,
                  bool opaque = false);
    Texture* ArtTexture(std::string_view name, int width, int height);
    void DropTextures();
    void SetDrawColour(Rgba8 colour);
    /// Whether the frame's pixels are drawn straight (software); SDL's queued drawing is
    /// finished first, so that what is drawn keeps its order, and the frame is cleared unless
    /// what comes `hidesFrame` (an opaque picture or fill over all of it).
    bool Direct(bool hidesFrame = false);
    /// Keeps a software copy of a new texture's pixels, premultiplied.
    void KeepPixels(Texture& t, const std::uint32_t* straight, int pitchWords);

    void* _renderer = nullptr;  // SDL_Renderer
    void* _surface = nullptr;   // SDL_Surface of an off-screen painter
    bool _ownsRenderer = false;
    SurfaceRaster _raster;       // over _surface's pixels
    bool _sdlQueued = false;     // SDL drew since its queue was last flushed
    bool _clearPending = false;  // software frames are cleared when first drawn in
    Rgba8 _background;
    int _width = 0;
    int _height = 0;
    std::int64_t _frame = 0;
    std::size_t _pixels = 0;
    std::unordered_map<std::string, Texture> _textures;
    RasterImage _scratch;
    std::string _key;  // the text cache's key, built without allocating once it is long enough
};

}  // namespace Engine
