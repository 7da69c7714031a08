/*
 * Paints UI graphics into a Painter whose rows run from the top, while the UI's own rectangles run
 * from the bottom. Draw passes each visible graphic to DrawGraphic, which flips its rectangle,
 * narrows the clip to the masks above it and hands over by type to DrawImage, DrawText or a plain
 * fill. Colours are settled before painting: effective colour first, then the shade of a pressed
 * or disabled control. The only state carried between steps is the painter's clip, which is set
 * and reset within one DrawGraphic call. GlyphRects shares StyleOf with the text drawing, so both
 * lay text out with the same style.
 */
#include "engine/render/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteLook.h"
#include "engine/render/SvgArt.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/UIShadow.h"

namespace Engine {

namespace {

constexpr float kTwoPi = 6.2831853f;
// Steps of a full circle; a partial pie takes its share, so a quarter gets 12.
constexpr int kPieSteps = 48;
// The loop runs from this number down to 0, which makes one ring more than the steps: nine.
constexpr int kShadowSteps = 8;
// A gradient is drawn in bands of about this height, at most kGradientBands of them.
constexpr float kGradientBandPixels = 6.0f;
// The cap is reached at 384 pixels of height; taller gradients get taller bands.
constexpr int kGradientBands = 64;

// A graphic that is a control's target shows the control's state.
Color WithControlState(const Graphic& g, Color c) {
    // Looks at the selectables on the graphic's own object. The first one that targets this
    // graphic and is pressed or disabled decides the colour; a normal one lets the search go on.
    for (const Selectable* s : g.GetSceneObject().GetComponents<Selectable>()) {
        if (s->TargetGraphic() != &g) continue;
        switch (s->CurrentState()) {
            case Selectable::State::Pressed:
                // Pressing darkens but keeps alpha: a red of 0.5 becomes 0.39.
                return {c.r * UiPainter::kPressedShade, c.g * UiPainter::kPressedShade, c.b * UiPainter::kPressedShade,
                        c.a};
            case Selectable::State::Disabled:
                return {c.r * UiPainter::kDisabledShade, c.g * UiPainter::kDisabledShade,
                        c.b * UiPainter::kDisabledShade, c.a * UiPainter::kDisabledAlpha};
            case Selectable::State::Normal: break;
        }
    }
    return c;
}

// The cast relies on both enums listing their values in the same order; reordering one alone would
// misplace text.
TextAnchor AnchorOf(RichText::Alignment a) { return static_cast<TextAnchor>(static_cast<int>(a)); }

// Rings from the outside in, each with the same alpha, so that the stack reaches the shadow's
// alpha at its solid inner part.
void DrawShadow(Painter& painter, const UIShadow& shadow, float groupAlpha, float x0, float y0, float x1, float y1) {
    Color c = shadow.GetColor();
    c.a *= groupAlpha;
    const float size = shadow.Size();
    // With no alpha or no size there is nothing to stack.
    if (c.a <= 0.0f || size <= 0.0f) return;
    // Distance by which the innermost ring reaches past the rectangle. With size 16 and spread
    // 0.25 it is 4, and the rings shrink from 16 to 4 in steps of 1.5.
    const float solid = size * shadow.Spread();
    // Nine layers of alpha r cover 1 - (1 - r)^9, and this solves for r. A shadow alpha of 0.5
    // gives about 0.074 per ring. The limit of 0.999 keeps r below 1, where a single ring would
    // already be opaque.
    const float ring = 1.0f - std::pow(1.0f - std::min(c.a, 0.999f), 1.0f / (kShadowSteps + 1));
    c.a = ring;
    const Rgba8 colour = Rgba8::From(c);
    for (int k = kShadowSteps; k >= 0; --k) {
        const float d = solid + (size - solid) * static_cast<float>(k) / kShadowSteps;
        painter.FillRect(x0 - d, y0 - d, x1 + d, y1 + d, colour);
    }
}

// A filled image's shown part: its rectangle cut down, and the same part of its picture.
struct Shown {
    float x0, y0, x1, y1;
    // Left, top, width and height as fractions of the picture, not two corners.
    float uv[4] = {0.0f, 0.0f, 1.0f, 1.0f};
};

void DrawImage(Painter& painter, const Image& img, float x0, float y0, float x1, float y1) {
    const std::string name = img.SpriteName();
    const bool art = SvgArt::Has(name);
    SpriteLook look = SpriteLook::ForName(name);
    // Art has its own colours, which the image's colour tints; a plain shape takes the name's.
    const Color tinted =
        WithControlState(img, art ? img.EffectiveColor() : SpriteLook::Tinted(look.colour, img.EffectiveColor()));
    // Dividing the effective alpha by the image's own leaves the factor it inherits, which the
    // shadow should fade with: 0.25 over 0.5 gives 0.5. An own alpha of zero would divide by zero,
    // so it counts as 1.
    const float own = img.GetColor().a;
    const float groupAlpha = own > 0.0f ? img.EffectiveColor().a / own : 1.0f;
    for (const UIShadow* shadow : img.GetSceneObject().GetComponents<UIShadow>())
        if (shadow->IsEnabled()) DrawShadow(painter, *shadow, groupAlpha, x0, y0, x1, y1);
    Rgba8 colour = Rgba8::From(tinted);
    // Tested after the shadows, so a fully transparent image can still cast one.
    if (colour.a == 0) return;
    const UIGradient* gradient = img.GetSceneObject().GetComponent<UIGradient>();
    if (!art && gradient && gradient->IsEnabled() && img.GetType() == Image::Type::Simple &&
        look.shape == SpriteLook::Shape::Rectangle && y1 > y0) {
        // Bands from the top, each shading from the gradient's colour at its top to the one at its bottom.
        const int bands = std::clamp(static_cast<int>(std::ceil((y1 - y0) / kGradientBandPixels)), 1, kGradientBands);
        // Edge k of the bands; neighbours share an edge, so no gap opens between them. A height of
        // 100 pixels gives 17 bands.
        auto at = [&](int k) { return y0 + (y1 - y0) * static_cast<float>(k) / static_cast<float>(bands); };
        auto shade = [&](int k) {
            return Rgba8::From(SpriteLook::Tinted(tinted, gradient->Evaluate(static_cast<float>(k) / bands)));
        };
        for (int k = 0; k < bands; ++k) painter.FillRectShaded(x0, at(k), x1, at(k + 1), shade(k), shade(k + 1));
        return;
    }
    // Pixel size of the whole picture, at least 1 by 1. It stays uncut for a filled image, where
    // the uv part selects what shows.
    const int texW = std::max(1, static_cast<int>(std::lround(x1 - x0)));
    const int texH = std::max(1, static_cast<int>(std::lround(y1 - y0)));
    Shown shown{x0, y0, x1, y1};
    if (const RectTransform* rect = img.GetRectTransform();
        art && rect && img.GetType() != Image::Type::Filled &&
        std::fmod(rect->GetTransform().WorldRotationZ(), 360.0f) != 0.0f) {
        // A turned picture (a spinning icon): drawn at its own size onto its turned corners.
        Vector3 world[4];
        // The corners are passed on starting from index 1 to match the order used further down:
        // top left, top right, bottom right, bottom left.
        rect->GetWorldCorners(world);
        const float h = static_cast<float>(painter.Height());
        const Vector2 corners[4] = {{world[1].x, h - world[1].y},
                                    {world[2].x, h - world[2].y},
                                    {world[3].x, h - world[3].y},
                                    {world[0].x, h - world[0].y}};
        // The upright box around a turned picture is larger than the picture, so its size comes
        // from the local rectangle and scale. The absolute value allows for mirrored scales.
        const Rect local = rect->GetRect();
        const Vector3 scale = rect->GetTransform().LossyScale();
        painter.DrawArt(name, std::max(1, static_cast<int>(std::lround(std::abs(local.width * scale.x)))),
                        std::max(1, static_cast<int>(std::lround(std::abs(local.height * scale.y)))), corners, colour);
        return;
    }
    if (img.GetType() == Image::Type::Filled) {
        const float t = img.FillAmount();
        if (t <= 0.0f) return;
        switch (img.GetFillMethod()) {
            case Image::FillMethod::Horizontal:
                if (img.FillOrigin() == 0) {
                    shown.x1 = x0 + (x1 - x0) * t;
                } else {
                    // Filling from the right at 0.25 keeps the last quarter: uv starts at 0.75 and
                    // is 0.25 wide.
                    shown.x0 = x1 - (x1 - x0) * t;
                    shown.uv[0] = 1.0f - t;
                }
                shown.uv[2] = t;
                break;
            case Image::FillMethod::Vertical:  // origin 0 is the bottom, which is the larger row
                if (img.FillOrigin() == 0) {
                    shown.y0 = y1 - (y1 - y0) * t;
                    shown.uv[1] = 1.0f - t;
                } else {
                    shown.y1 = y0 + (y1 - y0) * t;
                }
                shown.uv[3] = t;
                break;
            default: {
                // A full pie is the whole rectangle, so it falls through to the ordinary drawing
                // below.
                if (t >= 1.0f) break;
                // Radial fills as a pie from the top, clockwise, clipped to the rectangle.
                const float cx = (x0 + x1) / 2.0f, cy = (y0 + y1) / 2.0f;
                // The full diagonal is twice the distance from centre to corner, so no arc point
                // falls inside the rectangle before clamping.
                const float r = std::hypot(x1 - x0, y1 - y0);
                std::vector<Vector2> pie{{cx, cy}};
                const int steps = std::max(2, static_cast<int>(kPieSteps * t));
                for (int i = 0; i <= steps; ++i) {
                    float a = kTwoPi * t * static_cast<float>(i) / static_cast<float>(steps);
                    Vector2 p{cx + r * std::sin(a), cy - r * std::cos(a)};
                    pie.push_back({std::clamp(p.x, x0, x1), std::clamp(p.y, y0, y1)});
                }
                if (art) {
                    std::vector<Vector2> uvs;
                    std::vector<int> triangles;
                    // Each point's place in the rectangle becomes its place in the picture. The
                    // divisor of at least 1 avoids dividing by zero on an empty rectangle.
                    for (Vector2 p : pie)
                        uvs.push_back({(p.x - x0) / std::max(1.0f, x1 - x0), (p.y - y0) / std::max(1.0f, y1 - y0)});
                    // A fan of triangles around point 0, the centre.
                    for (int i = 1; i + 1 < static_cast<int>(pie.size()); ++i)
                        triangles.insert(triangles.end(), {0, i, i + 1});
                    painter.DrawArtMesh(name, texW, texH, pie, uvs, triangles, colour);
                } else {
                    painter.FillPolygon(pie, colour);
                }
                return;
            }
        }
    }
    if (art) {
        const Vector2 corners[4] = {
            {shown.x0, shown.y0}, {shown.x1, shown.y0}, {shown.x1, shown.y1}, {shown.x0, shown.y1}};
        painter.DrawArt(name, texW, texH, corners, colour, shown.uv);
    } else if (look.shape == SpriteLook::Shape::Ellipse) {
        painter.FillEllipse((shown.x0 + shown.x1) / 2.0f, (shown.y0 + shown.y1) / 2.0f, (shown.x1 - shown.x0) / 2.0f,
                            (shown.y1 - shown.y0) / 2.0f, colour);
    } else {
        painter.FillRect(shown.x0, shown.y0, shown.x1, shown.y1, colour);
    }
}

TextStyle StyleOf(const RichText& rt) {
    // Font sizes are in local units; the vertical scale turns them into pixels, and a flipped text
    // keeps a positive size.
    const float scale = std::abs(rt.GetTransform().LossyScale().y);
    TextStyle style;
    style.bold = (rt.FontStyle() & RichText::Bold) != 0;
    style.anchor = AnchorOf(rt.GetAlignment());
    style.autoSize = rt.EnableAutoSizing();
    // With auto sizing this is the upper limit and minPixelSize the lower one.
    style.pixelSize = (style.autoSize ? rt.FontSizeMax() : rt.FontSize()) * scale;
    style.minPixelSize = rt.FontSizeMin() * scale;
    return style;
}

void DrawText(Painter& image, TextRasterizer& text, const RichText& rt, float x0, float y0, float x1, float y1) {
    const std::string shown = rt.ShownText();
    if (shown.empty()) return;
    Color base = rt.EffectiveColor();
    if (rt.EnableVertexGradient()) {
        const ColorGradient& g = rt.ColorGradientPreset() ? *rt.ColorGradientPreset() : rt.GetColorGradient();
        base = SpriteLook::Tinted(base, g.topLeft);  // one colour per text is enough here
    }
    Rgba8 colour = Rgba8::From(WithControlState(rt, base));
    const TextStyle style = StyleOf(rt);
    const float outline = rt.OutlineWidth();
    // The outline fades with the text's alpha. Its offset is at least one pixel: width 0.3 at 60
    // pixels gives 2.7, rounded to 3.
    if (outline > 0.0f) {
        Color oc = rt.OutlineColor();
        oc.a *= base.a;
        Rgba8 outlineColour = Rgba8::From(oc);
        // Outline width is a fraction of the glyph size, as on the phone's text shader.
        const float d = std::max(1.0f, std::round(outline * style.pixelSize * 0.15f));
        // Four shifted copies go down first, so the text itself lands on top of them.
        for (Vector2 o : {Vector2{-d, 0}, Vector2{d, 0}, Vector2{0, -d}, Vector2{0, d}})
            image.DrawText(text, shown, x0, y0, x1, y1, style, outlineColour, o.x, o.y);
    }
    image.DrawText(text, shown, x0, y0, x1, y1, style, colour);
}

}  // namespace

void UiPainter::DrawGraphic(Painter& image, TextRasterizer& text, const Graphic& graphic) {
    const Rect r = graphic.WorldRect();
    const float h = static_cast<float>(image.Height());
    // Flips the vertical axis: on an image 960 high, a rectangle from 100 to 300 covers rows 660
    // to 860.
    const float x0 = r.xMin(), x1 = r.xMax(), y0 = h - r.yMax(), y1 = h - r.yMin();
    // The masks above clip it to the overlap of their rectangles.
    float cx0 = 0.0f, cy0 = 0.0f, cx1 = static_cast<float>(image.Width()), cy1 = h;
    bool clipped = false;
    // Starts at the parent, so a mask on the graphic's own object does not clip it.
    for (const Transform* t = graphic.GetTransform().Parent(); t; t = t->Parent()) {
        const auto* mask = t->GetSceneObject().GetComponent<RectMask2D>();
        const auto* rect = t->GetSceneObject().GetComponent<RectTransform>();
        if (!mask || !mask->IsEnabled() || !rect) continue;
        Vector3 corners[4];
        rect->GetWorldCorners(corners);
        // Opposite corners may come in either order under a negative scale, hence the min and max.
        cx0 = std::max(cx0, std::min(corners[0].x, corners[2].x));
        cx1 = std::min(cx1, std::max(corners[0].x, corners[2].x));
        cy0 = std::max(cy0, h - std::max(corners[0].y, corners[2].y));
        cy1 = std::min(cy1, h - std::min(corners[0].y, corners[2].y));
        clipped = true;
    }
    if (clipped) {
        // An empty overlap hides the graphic. Leaving before SetClip means there is no clip to
        // reset.
        if (cx0 >= cx1 || cy0 >= cy1) return;
        image.SetClip(cx0, cy0, cx1, cy1);
    }
    if (auto* img = dynamic_cast<const Image*>(&graphic)) {
        DrawImage(image, *img, x0, y0, x1, y1);
    } else if (auto* rt = dynamic_cast<const RichText*>(&graphic)) {
        DrawText(image, text, *rt, x0, y0, x1, y1);
    } else if (auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
        // A texture is known by name only: drawn in that name's look.
        const Color look = SpriteLook::ForName(raw->TextureName()).colour;
        image.FillRect(x0, y0, x1, y1, Rgba8::From(SpriteLook::Tinted(look, raw->EffectiveColor())));
    } else {
        image.FillRect(x0, y0, x1, y1, Rgba8::From(WithControlState(graphic, graphic.EffectiveColor())));
    }
    // Early returns inside DrawImage and DrawText still come back here; without the reset the clip
    // would cut the next graphic.
    if (clipped) image.ResetClip();
}

std::vector<Rect> UiPainter::GlyphRects(TextRasterizer& text, const RichText& rt, float screenHeight) {
    const Rect r = rt.WorldRect();
    std::vector<Rect> rects;
    // The boxes come back in rows from the top, so each is flipped by its lower edge: y 100 and
    // height 20 on a screen of 960 give 840. Pass the height of the image drawn on, or the boxes
    // will not match.
    for (const GlyphBox& b : text.GlyphBoxes(rt.ShownText(), r.xMin(), screenHeight - r.yMax(), r.xMax(),
                                             screenHeight - r.yMin(), StyleOf(rt)))
        rects.emplace_back(b.x, screenHeight - b.y - b.height, b.width, b.height);
    return rects;
}

void UiPainter::Draw(Painter& image, TextRasterizer& text) {
    // Later graphics paint over earlier ones, so the order must be kept. The visibility test is
    // here alone; a direct call to DrawGraphic skips it.
    for (const Graphic* g : Canvas::GraphicsInDrawOrder())
        if (g->IsDrawn()) DrawGraphic(image, text, *g);
}

}  // namespace Engine
