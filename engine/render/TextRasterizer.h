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

/// Where one code point is drawn: its advance by the line's height, pixels from the top-left.
struct GlyphBox {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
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
    /// Where Draw would put each code point of `text` (line breaks and spaces lost to wrapping
    /// get an empty box).
    std::vector<GlyphBox> GlyphBoxes(std::string_view text, float x0, float y0, float x1, float y1,
                                     const TextStyle& style);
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
        /// Each char's place in the laid-out text.
        std::vector<std::size_t> index;
        float width = 0.0f;
    };
    /// The lines of a text in its box at the size it is drawn.
    struct Arrangement {
        std::vector<Line> lines;
        int px = 0;
        float lineH = 0.0f, ascender = 0.0f, top = 0.0f, boxW = 0.0f;
        int column = 0;
        float LineStart(const Line& line, float x0) const;
    };

    const Glyph& GetGlyph(Face& face, int pixelSize, char32_t ch);
    Face* FaceFor(bool bold);
    std::vector<Line> Layout(const std::u32string& text, Face& face, int pixelSize, float boxWidth, bool wrap);
    Arrangement Arrange(Face& face, const std::u32string& chars, float x0, float y0, float x1, float y1,
                        const TextStyle& style);

    std::unique_ptr<Face> _regular;
    std::unique_ptr<Face> _bold;
    std::unique_ptr<Face> _fallback;
    void* _library = nullptr;  // FT_Library, kept out of the header
};

}  // namespace Engine
