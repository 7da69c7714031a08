/*
 * Lays out UTF-8 text in a box and draws it with glyphs rendered by FreeType. Draw and GlyphBoxes
 * share one path: the text is decoded to code points, Arrange picks the size and has Layout break
 * the lines, and both then walk those lines adding up the same advances, so boxes and drawing
 * agree. Glyphs come from a cache in each face. A FreeType face has one current size, so it must
 * be set before line metrics are read or a glyph is loaded.
 */
#include "engine/render/TextRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Engine {

// A FreeType face, the size it is set to now (0 before the first Use) and its rendered glyphs. It
// does not release the face itself; ~TextRasterizer does, while the library is still alive.
struct TextRasterizer::Face {
    FT_Face face = nullptr;
    int setSize = 0;
    std::unordered_map<std::uint64_t, Glyph> glyphs;

    void Use(int pixelSize) {
        if (setSize == pixelSize) return;
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
        setSize = pixelSize;
    }
    // FreeType metrics are in 1/64 pixel: 1216 reads as 19.0. They belong to the size last set, so
    // Use comes first.
    float Ascender() const { return static_cast<float>(face->size->metrics.ascender) / 64.0f; }
    float LineHeight() const { return static_cast<float>(face->size->metrics.height) / 64.0f; }
};

namespace {

// Invalid sequences read as U+FFFD, so broken text still draws something.
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        char32_t cp = c;
        if (c >= 0x80) {
            // The lead byte's top bits tell how many bytes follow, and each of those adds six
            // bits: E4 B8 AD starts as 4, becomes 0x138, then 0x4E2D.
            if ((c >> 5) == 6) {
                extra = 1, cp = c & 0x1F;
            } else if ((c >> 4) == 14) {
                extra = 2, cp = c & 0x0F;
            } else if ((c >> 3) == 30) {
                extra = 3, cp = c & 0x07;
            } else {
                extra = s.size();  // a stray continuation byte: never "ok" below
            }
        }
        // A sequence cut off by the end of the text fails here, before any byte past it is read.
        bool ok = i + extra < s.size();
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            ok = (cc & 0xC0) == 0x80;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Only one byte is skipped, so a good character right after a broken lead survives: E4
            // 41 gives U+FFFD, then "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// Rounds to whole pixels within 1 to 512, so 36.5 becomes 37 and 0 becomes 1; the glyph cache is
// keyed by the result.
int PixelSizeOf(float size) { return std::clamp(static_cast<int>(std::lround(size)), 1, 512); }

}  // namespace

TextRasterizer::TextRasterizer(std::string regularPath, std::string boldPath, std::string fallbackPath) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        Log::Error("the text renderer could not start FreeType; texts are not drawn");
        return;
    }
    _library = lib;
    auto open = [lib](const std::string& path, const char* package) -> std::unique_ptr<Face> {
        FT_Face f = nullptr;
        if (FT_New_Face(lib, path.c_str(), 0, &f) != 0) {
            Log::Error("the font '" + path + "' cannot be opened; install the package " + package);
            return nullptr;
        }
        auto face = std::make_unique<Face>();
        face->face = f;
        return face;
    };
    _regular = open(regularPath, "fonts-dejavu-core");
    // A null bold face makes FaceFor use the regular one, which serves both for equal paths and
    // for a bold file that fails to open.
    _bold = boldPath == regularPath ? nullptr : open(boldPath, "fonts-dejavu-core");
    if (!fallbackPath.empty()) _fallback = open(fallbackPath, "fonts-wqy-microhei");
}

TextRasterizer::~TextRasterizer() {
    // Faces go before the library, because FT_Done_FreeType destroys whatever faces it still has.
    for (auto* f : {_regular.get(), _bold.get(), _fallback.get()})
        if (f && f->face) FT_Done_Face(f->face);
    if (_library) FT_Done_FreeType(static_cast<FT_Library>(_library));
}

bool TextRasterizer::IsReady() const { return _regular != nullptr; }

TextRasterizer::Face* TextRasterizer::FaceFor(bool bold) { return bold && _bold ? _bold.get() : _regular.get(); }

// The reference stays valid while more glyphs are cached, since an unordered_map does not move its
// elements when it grows.
const TextRasterizer::Glyph& TextRasterizer::GetGlyph(Face& face, int pixelSize, char32_t ch) {
    std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | ch;
    auto it = face.glyphs.find(key);
    if (it != face.glyphs.end()) return it->second;
    Glyph g;
    // The glyph is cached under the face asked for, whichever face drew it.
    Face* from = &face;
    if (_fallback && FT_Get_Char_Index(face.face, ch) == 0 && FT_Get_Char_Index(_fallback->face, ch) != 0)
        from = _fallback.get();
    // Only the face that draws is resized. After a cache hit or a fallback glyph the asked face
    // may stand at another size, which is why Arrange calls Use itself.
    from->Use(pixelSize);
    // A glyph that fails to load is cached too, empty and with no advance.
    if (FT_Load_Char(from->face, ch, FT_LOAD_RENDER) == 0) {
        FT_GlyphSlot slot = from->face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = static_cast<int>(bm.width);
        g.height = static_cast<int>(bm.rows);
        g.advance = static_cast<float>(slot->advance.x) / 64.0f;
        g.coverage.resize(static_cast<std::size_t>(g.width) * g.height);
        for (int row = 0; row < g.height; ++row) {
            // FreeType's rows are `pitch` bytes apart; they are packed to `width` here because the
            // slot is overwritten by the next load.
            const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
            std::copy(src, src + g.width, g.coverage.begin() + static_cast<std::ptrdiff_t>(row) * g.width);
        }
    }
    return face.glyphs.emplace(key, std::move(g)).first->second;
}

std::vector<TextRasterizer::Line> TextRasterizer::Layout(const std::u32string& text, Face& face, int pixelSize,
                                                         float boxWidth, bool wrap) {
    // There is at least one line, even for empty text, and a final newline leaves an empty last
    // line.
    std::vector<Line> lines(1);
    std::size_t lastSpace = 0;  // index in the current line's chars after the last space; 0 = none
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t ch = text[i];
        Line* line = &lines.back();
        if (ch == U'\n') {
            lines.emplace_back();
            lastSpace = 0;
            continue;
        }
        if (ch == U'\r') continue;
        float advance = GetGlyph(face, pixelSize, ch).advance;
        // A space never starts a new line, it may hang past the box; an empty line takes even a
        // glyph wider than the box, so wrapping always moves on.
        if (wrap && ch != U' ' && !line->chars.empty() && line->width + advance > boxWidth) {
            Line next;
            // With 10-pixel glyphs and a 40-pixel box, "ab cd" overflows at "d" with lastSpace =
            // 3: "c" moves down, "ab" stays, and "d" joins "c". Without a space the line stays
            // whole and only the new character moves down.
            if (lastSpace > 0) {
                next.chars.assign(line->chars.begin() + static_cast<std::ptrdiff_t>(lastSpace), line->chars.end());
                next.index.assign(line->index.begin() + static_cast<std::ptrdiff_t>(lastSpace), line->index.end());
                line->chars.resize(lastSpace - 1);  // the space itself goes
                line->index.resize(lastSpace - 1);
            }
            auto width = [&](const Line& l) {
                float w = 0;
                for (char32_t c : l.chars) w += GetGlyph(face, pixelSize, c).advance;
                return w;
            };
            line->width = width(*line);
            next.width = width(next);
            lines.push_back(std::move(next));
            // push_back may have moved the lines, so the old pointer is no longer usable.
            line = &lines.back();
            lastSpace = 0;
        }
        line->chars.push_back(ch);
        // Newlines, carriage returns and the space dropped at a break leave no index behind, hence
        // their empty boxes in GlyphBoxes.
        line->index.push_back(i);
        line->width += advance;
        if (ch == U' ') lastSpace = line->chars.size();
    }
    return lines;
}

float TextRasterizer::MeasureLine(std::string_view text, float pixelSize, bool bold) {
    Face* face = FaceFor(bold);
    if (!face) return 0.0f;
    int px = PixelSizeOf(pixelSize);
    float w = 0.0f;
    for (char32_t ch : DecodeUtf8(text)) w += GetGlyph(*face, px, ch).advance;
    return w;
}

TextRasterizer::Arrangement TextRasterizer::Arrange(Face& face, const std::u32string& chars, float x0, float y0,
                                                    float x1, float y1, const TextStyle& style) {
    Arrangement a;
    a.boxW = std::max(0.0f, x1 - x0);
    const float boxH = std::max(0.0f, y1 - y0);
    a.px = PixelSizeOf(style.pixelSize);
    a.lines = Layout(chars, face, a.px, a.boxW, style.wrap);
    // Both limits allow half a pixel, so small rounding in the summed widths does not force a
    // smaller size.
    auto fits = [&](const std::vector<Line>& ls) {
        face.Use(a.px);
        float widest = 0;
        for (auto& l : ls) widest = std::max(widest, l.width);
        return widest <= a.boxW + 0.5f && static_cast<float>(ls.size()) * face.LineHeight() <= boxH + 0.5f;
    };
    if (style.autoSize) {
        const int minPx = PixelSizeOf(style.minPixelSize);
        while (a.px > minPx && !fits(a.lines)) {
            // Whole-number division drops at least one pixel each round (36, 32, 28, 25), so the
            // loop ends; at the minimum the text is kept whether it fits or not.
            a.px = std::max(minPx, a.px * 9 / 10);
            a.lines = Layout(chars, face, a.px, a.boxW, style.wrap);
        }
    }
    face.Use(a.px);
    a.lineH = face.LineHeight();
    a.ascender = face.Ascender();
    const float blockH = a.lineH * static_cast<float>(a.lines.size());
    const int anchor = static_cast<int>(style.anchor);
    // Relies on TextAnchor listing its values row by row: Right is 5, so column 2 and row 1.
    a.column = anchor % 3;
    const int row = anchor / 3;  // 0 left/top, 1 centre, 2 right/bottom
    // A block taller than its box spills over: centred, 140 in a box of 100 starts 20 above it.
    a.top = row == 0 ? y0 : row == 1 ? y0 + (boxH - blockH) / 2.0f : y1 - blockH;
    return a;
}

float TextRasterizer::Arrangement::LineStart(const Line& line, float x0) const {
    return column == 0 ? x0 : column == 1 ? x0 + (boxW - line.width) / 2.0f : x0 + boxW - line.width;
}

void TextRasterizer::Draw(RasterImage& image, std::string_view text, float x0, float y0, float x1, float y1,
                          const TextStyle& style, Rgba8 colour) {
    Face* face = FaceFor(style.bold);
    if (!face || text.empty() || colour.a == 0) return;
    const std::u32string chars = DecodeUtf8(text);
    const Arrangement a = Arrange(*face, chars, x0, y0, x1, y1, style);
    float top = a.top;
    for (const Line& line : a.lines) {
        float x = a.LineStart(line, x0);
        // The baseline is rounded once per line, so its glyphs share one pixel row. The pen keeps
        // its fraction and is rounded per glyph: advances of 10.4 land at 0, 10, 21, 31 without
        // drifting.
        const float baseline = std::round(top + a.ascender);
        for (char32_t ch : line.chars) {
            const Glyph& g = GetGlyph(*face, a.px, ch);
            if (!g.coverage.empty())
                image.BlendMask(static_cast<int>(std::lround(x)) + g.left, static_cast<int>(baseline) - g.top, g.width,
                                g.height, g.coverage.data(), g.width, colour);
            x += g.advance;
        }
        top += a.lineH;
    }
}

std::vector<GlyphBox> TextRasterizer::GlyphBoxes(std::string_view text, float x0, float y0, float x1, float y1,
                                                 const TextStyle& style) {
    const std::u32string chars = DecodeUtf8(text);
    // Sized before the checks below, so the caller gets one box per code point even when there is
    // no face.
    std::vector<GlyphBox> boxes(chars.size());
    Face* face = FaceFor(style.bold);
    if (!face || chars.empty()) return boxes;
    const Arrangement a = Arrange(*face, chars, x0, y0, x1, y1, style);
    float top = a.top;
    for (const Line& line : a.lines) {
        float x = a.LineStart(line, x0);
        for (std::size_t k = 0; k < line.chars.size(); ++k) {
            const float advance = GetGlyph(*face, a.px, line.chars[k]).advance;
            // The index leads back to the code point's place in the whole text, across line
            // breaks.
            boxes[line.index[k]] = GlyphBox{x, top, advance, a.lineH};
            x += advance;
        }
        top += a.lineH;
    }
    return boxes;
}

}  // namespace Engine
