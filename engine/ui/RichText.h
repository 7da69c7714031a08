#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// A font by name with the material its glyphs draw with.
struct FontAsset {
    std::string name;
    MaterialPtr material;
};

/// Corner colours of a text; the mode says how many of them count.
struct ColorGradient {
    enum class Mode { Single = 0, HorizontalGradient = 1, VerticalGradient = 2, FourCornersGradient = 3 };
    Mode colorMode = Mode::FourCornersGradient;
    Color topLeft = Color::White();
    Color topRight = Color::White();
    Color bottomLeft = Color::White();
    Color bottomRight = Color::White();
};

/// Text with size, style, alignment and the effects of its font material (outline, underlay,
/// glow, face dilation), a vertex gradient, and links written as <link="id">text</link>.
/// The effect accessors read and write the text's own material (see FontMaterial).
class RichText : public Clonable<RichText, Graphic> {
public:
    enum Style { Normal = 0, Bold = 1, Italic = 2, Underline = 4, Strikethrough = 64 };
    enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    // material property names shared with text effects
    static constexpr const char* kFaceDilate = "_FaceDilate";
    static constexpr const char* kOutlineColor = "_OutlineColor";
    static constexpr const char* kOutlineWidth = "_OutlineWidth";
    static constexpr const char* kUnderlayColor = "_UnderlayColor";
    static constexpr const char* kUnderlayOffsetX = "_UnderlayOffsetX";
    static constexpr const char* kUnderlayOffsetY = "_UnderlayOffsetY";
    static constexpr const char* kUnderlayDilate = "_UnderlayDilate";
    static constexpr const char* kUnderlaySoftness = "_UnderlaySoftness";
    static constexpr const char* kUnderlayKeyword = "UNDERLAY_ON";
    static constexpr const char* kGlowColor = "_GlowColor";
    static constexpr const char* kGlowKeyword = "GLOW_ON";

    struct Link {
        std::string id;
        std::string text;
        /// Where the link's text lies in ShownText, in code points: [first, last).
        std::size_t first = 0;
        std::size_t last = 0;
    };
    /// Where each code point of a text's ShownText is drawn: one screen rectangle per code point
    /// (a line's height tall; empty for line breaks). Front ends that draw text supply it.
    using GlyphLayout = std::function<std::vector<Rect>(const RichText&)>;

    RichText() = default;
    RichText(const RichText&) = default;

    // content and layout
    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    bool EnableAutoSizing() const { return _autoSizing; }
    void SetEnableAutoSizing(bool value) { _autoSizing = value; }
    float FontSizeMin() const { return _fontSizeMin; }
    void SetFontSizeMin(float size) { _fontSizeMin = size; }
    float FontSizeMax() const { return _fontSizeMax; }
    void SetFontSizeMax(float size) { _fontSizeMax = size; }
    /// Flags of Style.
    int FontStyle() const { return _style; }
    void SetFontStyle(int style) { _style = style; }
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { _alignment = alignment; }

    // font and materials
    const std::shared_ptr<FontAsset>& Font() const { return _font; }
    /// Also makes the font's material the shared material.
    void SetFont(std::shared_ptr<FontAsset> font);
    /// The material shared with other texts of the font (null before a font or material is set).
    const MaterialPtr& FontSharedMaterial() const { return _sharedMaterial; }
    void SetFontSharedMaterial(MaterialPtr material);
    /// This text's own material: a copy of the shared one made on first use, which then becomes
    /// the shared material of this text only.
    MaterialPtr FontMaterial();

    // effects on the text's own material
    Color OutlineColor() const;
    void SetOutlineColor(Color color);
    float OutlineWidth() const;
    void SetOutlineWidth(float width);
    bool UnderlayEnabled() const;
    Color UnderlayColor() const;
    /// Turns the underlay on with these values.
    void SetUnderlay(Color color, float offsetX, float offsetY, float dilate, float softness);
    float FaceDilate() const;
    void SetFaceDilate(float dilate);

    // vertex gradient
    bool EnableVertexGradient() const { return _gradientEnabled; }
    void SetEnableVertexGradient(bool value) { _gradientEnabled = value; }
    const ColorGradient& GetColorGradient() const { return _gradient; }
    void SetColorGradient(ColorGradient gradient) { _gradient = gradient; }
    const std::shared_ptr<ColorGradient>& ColorGradientPreset() const { return _gradientPreset; }
    void SetColorGradientPreset(std::shared_ptr<ColorGradient> preset) { _gradientPreset = std::move(preset); }

    /// The links of the text in order; tags are not part of the shown text.
    const std::vector<Link>& Links() const { return _links; }
    /// The text without its markup tags.
    std::string ShownText() const;

    // where links are drawn
    /// Replaces the layout that places code points on screen; an empty one goes back to the
    /// built-in estimate (every code point 0.55 of the font size wide, lines 1.2 tall).
    static void SetGlyphLayout(GlyphLayout layout);
    /// One rectangle per code point of ShownText, as the current layout places them.
    std::vector<Rect> GlyphRects() const;
    /// The link drawn under a screen point, or null.
    const Link* LinkAt(Vector2 screenPoint) const;
    /// The centre of the first line of the link at `index` on screen; none when it shows nothing.
    std::optional<Vector2> LinkPoint(std::size_t index) const;

private:
    float MaterialFloat(const char* name) const;

    std::string _text;
    float _fontSize = 36.0f;
    bool _autoSizing = false;
    float _fontSizeMin = 18.0f;
    float _fontSizeMax = 72.0f;
    int _style = Normal;
    Alignment _alignment = Alignment::TopLeft;
    std::shared_ptr<FontAsset> _font;
    MaterialPtr _sharedMaterial;
    // A copied text shares the material until it writes to it, then takes its own copy.
    struct OwnsFlag {
        bool value = false;
        OwnsFlag() = default;
        OwnsFlag(const OwnsFlag&) {}
        OwnsFlag& operator=(const OwnsFlag&) {
            value = false;
            return *this;
        }
    } _ownsMaterial;
    bool _gradientEnabled = false;
    ColorGradient _gradient;
    std::shared_ptr<ColorGradient> _gradientPreset;
    std::vector<Link> _links;
};

}  // namespace Engine
