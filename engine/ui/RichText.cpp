/*
 * Extracts links from marked-up text, finds which link lies under a point, and edits the text's
 * look through its material. SetText parses the links once, giving each a half-open range of code
 * points that LinkAt and LinkPoint use as indexes into GlyphRects. Those rectangles come from the
 * layout installed with SetGlyphLayout or, without one, from a fixed-width estimate. The outline,
 * underlay and dilate setters go through FontMaterial, which copies the shared material before the
 * first edit so that other users of it keep their look.
 */
#include "engine/ui/RichText.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

namespace {

// UTF-8 continuation bytes have the top bits 10. A two-byte character such as C3 A9 has one of
// them, so skipping these bytes counts it once.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Reads <link="id">text</link> pairs with their place in the shown text; a link without its
// closing tag runs to the end, and a new link closes the one before.
std::vector<RichText::Link> ParseLinks(const std::string& text) {
    std::vector<RichText::Link> links;
    RichText::Link current;
    bool open = false;
    std::size_t shown = 0;
    // Does nothing when no link is open, so a stray closing tag is harmless.
    auto close = [&] {
        if (!open) return;
        current.last = shown;
        links.push_back(current);
        open = false;
    };
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '<') {
            const std::size_t tagEnd = text.find('>', at);
            if (tagEnd == std::string::npos) break;  // an open tag hides the rest, as ShownText does
            const std::string tag = text.substr(at + 1, tagEnd - at - 1);
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test. Tags that match neither branch are skipped without being counted.
            if (tag.rfind("link=", 0) == 0) {
                close();
                std::string id = tag.substr(5);
                // Strips quotes only as a matching pair; the length check keeps a lone quote from
                // serving as both ends.
                if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front())
                    id = id.substr(1, id.size() - 2);
                // Both ends start at the current count, and close() later sets the end. With three
                // characters before the tag and four inside the link, the range is 3 to 7, the end
                // excluded.
                current = RichText::Link{id, {}, shown, shown};
                open = true;
            } else if (tag == "/link") {
                close();
            }
            at = tagEnd + 1;
            continue;
        }
        // The link's text takes every byte, while the position below advances once per code point.
        if (open) current.text.push_back(text[at]);
        if (!IsContinuationByte(text[at])) ++shown;
        ++at;
    }
    close();
    return links;
}

// One slot shared by all RichText objects and created on first use. It is returned by reference so
// that SetGlyphLayout can replace it.
RichText::GlyphLayout& CurrentGlyphLayout() {
    static RichText::GlyphLayout layout;
    return layout;
}

// Without a front end's fonts: every code point as wide as kAdvance of the size, words wrapped at
// spaces, lines placed in the box as the text's alignment says.
std::vector<Rect> EstimatedGlyphs(const RichText& text) {
    constexpr float kAdvance = 0.55f, kLineHeight = 1.2f;
    const std::string shown = text.ShownText();
    const Rect box = text.WorldRect();
    // The box is in world space, so the font size is scaled to match; a mirrored object has a
    // negative scale, hence the absolute value. Auto-sized text is estimated at its largest size,
    // with no shrinking to fit.
    const float size =
        (text.EnableAutoSizing() ? text.FontSizeMax() : text.FontSize()) * std::abs(text.GetTransform().LossyScale().y);
    const float advance = size * kAdvance, lineHeight = size * kLineHeight;

    // Lines of code-point indices; a line break or a wrapped space belongs to no line.
    std::vector<std::vector<std::size_t>> lines(1);
    std::size_t count = 0, lastSpace = 0;  // lastSpace: entries of the line before the last space + 1
    for (std::size_t at = 0; at < shown.size(); ++at) {
        if (IsContinuationByte(shown[at])) continue;
        const std::size_t index = count++;
        const char c = shown[at];
        if (c == '\n') {
            lines.emplace_back();
            lastSpace = 0;
            continue;
        }
        // The character already took an index, so later glyphs keep their numbers, but it gets no
        // place on a line.
        if (c == '\r') continue;
        auto* line = &lines.back();
        // With an advance of 11 and a box 60 wide, five glyphs fit and the sixth would need 66, so
        // it wraps. Spaces may hang over the edge, and the empty-line check still puts one glyph
        // on each line of a box that is too narrow.
        if (c != ' ' && !line->empty() && static_cast<float>(line->size() + 1) * advance > box.width) {
            std::vector<std::size_t> next;
            // The unfinished word moves down and the space before it is dropped. For "ab cde"
            // wrapping at the e, lastSpace is 3: c and d move to the next line and the old one
            // shrinks to "ab". Without a space, the word is split right here.
            if (lastSpace > 0) {
                next.assign(line->begin() + static_cast<std::ptrdiff_t>(lastSpace), line->end());
                line->resize(lastSpace - 1);
            }
            lines.push_back(std::move(next));
            // Adding a line may reallocate the vector, which would leave the old pointer dangling.
            line = &lines.back();
            lastSpace = 0;
        }
        line->push_back(index);
        if (c == ' ') lastSpace = line->size();
    }

    // One rectangle per code point; those on no line keep the default one.
    std::vector<Rect> rects(count);
    const int alignment = static_cast<int>(text.GetAlignment());
    // The alignment value is read as row times 3 plus column, so 5 means row 1, column 2: middle
    // right.
    const int column = alignment % 3, row = alignment / 3;  // 0 left/top, 1 centre, 2 right/bottom
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // World y grows upwards, so lines are laid from this edge down. Two lines of 24 centred in a
    // box 100 high start 26 below its top.
    float top = row == 0   ? box.yMax()
                : row == 1 ? box.yMax() - (box.height - blockHeight) / 2.0f
                           : box.yMin() + blockHeight;
    for (const auto& line : lines) {
        const float width = advance * static_cast<float>(line.size());
        float x = column == 0 ? box.xMin() : column == 1 ? box.xMin() + (box.width - width) / 2.0f : box.xMax() - width;
        for (std::size_t index : line) {
            rects[index] = Rect(x, top - lineHeight, advance, lineHeight);
            x += advance;
        }
        top -= lineHeight;
    }
    return rects;
}

}  // namespace

void RichText::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _links = ParseLinks(_text);
    SetAllDirty();
}

// Working on single bytes is enough, because the bytes of a multi-byte UTF-8 character never equal
// an angle bracket.
std::string RichText::ShownText() const {
    std::string out;
    bool inTag = false;
    for (char c : _text) {
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        else if (!inTag) out.push_back(c);
    }
    return out;
}

void RichText::SetFont(std::shared_ptr<FontAsset> font) {
    _font = std::move(font);
    // Replaces a private copy, along with its outline and underlay edits; a font without a
    // material leaves the current one in place.
    if (_font && _font->material) SetFontSharedMaterial(_font->material);
}

void RichText::SetFontSharedMaterial(MaterialPtr material) {
    _sharedMaterial = std::move(material);
    // The material now belongs to the caller as well, so the next edit must copy it again.
    _ownsMaterial.value = false;
    SetAllDirty();
}

MaterialPtr RichText::FontMaterial() {
    // Later calls return the same copy, so successive edits add up. With no material set, a new
    // one is created.
    if (!_ownsMaterial.value) {
        _sharedMaterial = _sharedMaterial ? std::make_shared<Material>(*_sharedMaterial)
                                          : std::make_shared<Material>("TextDistanceField");
        _ownsMaterial.value = true;
    }
    return _sharedMaterial;
}

// Reads the shared material directly, so asking for a value does not create a private copy.
float RichText::MaterialFloat(const char* name) const {
    return _sharedMaterial ? _sharedMaterial->GetFloat(name) : 0.0f;
}

Color RichText::OutlineColor() const {
    return _sharedMaterial ? _sharedMaterial->GetColor(kOutlineColor, Color::Black()) : Color::Black();
}
void RichText::SetOutlineColor(Color color) { FontMaterial()->SetColor(kOutlineColor, color); }
float RichText::OutlineWidth() const { return MaterialFloat(kOutlineWidth); }
void RichText::SetOutlineWidth(float width) { FontMaterial()->SetFloat(kOutlineWidth, width); }

bool RichText::UnderlayEnabled() const {
    return _sharedMaterial && _sharedMaterial->IsKeywordEnabled(kUnderlayKeyword);
}
Color RichText::UnderlayColor() const {
    return _sharedMaterial ? _sharedMaterial->GetColor(kUnderlayColor, Color::Black()) : Color::Black();
}
void RichText::SetUnderlay(Color color, float offsetX, float offsetY, float dilate, float softness) {
    // The first edit may swap the material, so the one returned here is used for every write
    // below.
    MaterialPtr m = FontMaterial();
    m->EnableKeyword(kUnderlayKeyword);
    m->SetColor(kUnderlayColor, color);
    m->SetFloat(kUnderlayOffsetX, offsetX);
    m->SetFloat(kUnderlayOffsetY, offsetY);
    m->SetFloat(kUnderlayDilate, dilate);
    m->SetFloat(kUnderlaySoftness, softness);
}

float RichText::FaceDilate() const { return MaterialFloat(kFaceDilate); }
void RichText::SetFaceDilate(float dilate) { FontMaterial()->SetFloat(kFaceDilate, dilate); }

// The layout should return rectangles in code-point order, since links index into them; LinkAt and
// LinkPoint tolerate a list that is too short.
void RichText::SetGlyphLayout(GlyphLayout layout) { CurrentGlyphLayout() = std::move(layout); }

std::vector<Rect> RichText::GlyphRects() const {
    const auto& layout = CurrentGlyphLayout();
    return layout ? layout(*this) : EstimatedGlyphs(*this);
}

// The pointer refers into _links, so it must not be kept across a SetText that changes the text.
const RichText::Link* RichText::LinkAt(Vector2 screenPoint) const {
    if (_links.empty()) return nullptr;
    const std::vector<Rect> rects = GlyphRects();
    for (const Link& link : _links)
        for (std::size_t i = link.first; i < link.last && i < rects.size(); ++i)
            if (rects[i].width > 0.0f && rects[i].Contains(screenPoint)) return &link;
    return nullptr;
}

std::optional<Vector2> RichText::LinkPoint(std::size_t index) const {
    if (index >= _links.size()) return std::nullopt;
    const Link& link = _links[index];
    const std::vector<Rect> rects = GlyphRects();
    // Covers only the first line of the link. The centre of a box around a wrapped link could fall
    // on text outside it.
    std::optional<Rect> line;
    for (std::size_t i = link.first; i < link.last && i < rects.size(); ++i) {
        const Rect& r = rects[i];
        if (r.width <= 0.0f) continue;
        if (!line) {
            line = r;
        } else if (r.y == line->y) {
            // Glyphs with the same y widen the span: neighbours at 0 to 11 and 11 to 22 give a
            // centre of 11. A different y means the next line and ends the search.
            line = Rect::MinMax(std::min(line->xMin(), r.xMin()), line->yMin(), std::max(line->xMax(), r.xMax()),
                                line->yMax());
        } else {
            break;
        }
    }
    // Reached when no glyph of the link has any width, for instance when the link is empty.
    if (!line) return std::nullopt;
    return line->Center();
}

}  // namespace Engine
