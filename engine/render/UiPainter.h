#pragma once

#include <vector>

#include "engine/core/Rect.h"

namespace Engine {

class Graphic;
class Painter;
class RichText;
class TextRasterizer;

/// Draws the UI model over the world: every drawn graphic of every canvas in draw order (sorting
/// roots by layer and order, then hierarchy order). Images show their sprite's art times their colour
/// (a name with no art: a rectangle or ellipse in the look of the name), filled images only their filled part; rich
/// texts use the TrueType faces; a control's target graphic shows the pressed and disabled states.
class UiPainter {
public:
    /// Screen pixels (origin bottom-left) become image rows from the top of `image`.
    static void Draw(Painter& image, TextRasterizer& text);
    /// One graphic, as Draw paints it.
    static void DrawGraphic(Painter& image, TextRasterizer& text, const Graphic& graphic);

    /// Where a text's code points are drawn, in screen pixels (origin bottom-left).
    static std::vector<Rect> GlyphRects(TextRasterizer& text, const RichText& rt, float screenHeight);

    /// Colour factors of a control's target graphic in the pressed and disabled states.
    static constexpr float kPressedShade = 0.78f;
    static constexpr float kDisabledShade = 0.78f;
    static constexpr float kDisabledAlpha = 0.5f;
};

}  // namespace Engine
