#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/RasterImage.h"

namespace Engine {

/// Where text sits in its box, as the UI model's nine alignments put it.
enum class TextAnchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// How one block of text is laid out and drawn.
struct TextStyle {
    float pixelSize = 36.0f;
    bool bold = false;
    TextAnchor anchor = TextAnchor::TopLeft;
    /// Lines break at spaces (and inside words too long for the box); explicit newlines always break.
    bool wrap = true;
    /// When set, the size shrinks (not below `minPixelSize`) until the text fits its box.
    bool autoSize = false;
    float minPixelSize = 10.0f;
};

/// TrueType text through FreeType with a glyph cache per face and pixel size. Characters the
/// regular or bold face lacks (Chinese, say) come from the fallback face; characters none of them
/// has are drawn as the face's missing-glyph box. Not thread-safe; one per renderer.
class TextRasterizer {
public:
    /// The Debian font package's regular and bold faces.
    static constexpr const char* kRegularFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    /// The Debian CJK font package's face (its collection's first face), for both weights.
    static constexpr const char* kFallbackFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    /// Logs an error (once per face) when a face cannot be opened: without the regular face no
    /// text is drawn, without the fallback the characters only it has are boxes.
    TextRasterizer(std::string regularPath = kRegularFontPath, std::string boldPath = kBoldFontPath,
                   std::string fallbackPath = kFallbackFontPath);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    bool IsReady() const;

    /// Draws UTF-8 `text` inside the box [x0, x1) × [y0, y1) (pixels from the top-left).
    /// Text outside the box is not clipped, as on the phone.
    void Draw(RasterImage& image, std::string_view text, float x0, float y0, float x1, float y1, const TextStyle& style,
              Rgba8 colour);
    /// Width of one line of text in pixels (no wrapping).
    float MeasureLine(std::string_view text, float pixelSize, bool bold);

private:
    struct Glyph {
        int left = 0, top = 0, width = 0, height = 0;
        float advance = 0.0f;
        std::vector<std::uint8_t> coverage;
    };
    struct Face;
    struct Line {
        std::vector<char32_t> chars;
        float width = 0.0f;
    };

    const Glyph& GetGlyph(Face& face, int pixelSize, char32_t ch);
    Face* FaceFor(bool bold);
    std::vector<Line> Layout(const std::u32string& text, Face& face, int pixelSize, float boxWidth, bool wrap);

    std::unique_ptr<Face> _regular;
    std::unique_ptr<Face> _bold;
    std::unique_ptr<Face> _fallback;
    void* _library = nullptr;  // FT_Library, kept out of the header
};

}  // namespace Engine
