#pragma once

#include "engine/core/Vector2.h"

namespace Engine {

class Painter;
class TextRasterizer;

/// The outside SDKs' full-window screens (an ad playing, the store's purchase sheet), drawn over
/// the game and answering the pointer while they show. Layout is in pixels from the top-left.
class OverlayView {
public:
    /// A button of the overlay, pixels from the top-left corner.
    struct Box {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool Contains(Vector2 p) const { return p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1; }
    };

    /// True while an outside screen covers the window; the game then gets no pointer events.
    static bool IsShowing();
    /// Draws the shown overlay, if any, over the whole image.
    static void Draw(Painter& image, TextRasterizer& text);
    /// A click (press and release) at `point`, pixels from the top-left of a width × height image:
    /// the purchase sheet's buttons confirm or decline, an ad's close button closes it early.
    /// True when the overlay took the click.
    static bool Click(Vector2 point, int width, int height);

    // where the buttons are, for drawing, clicking and tests
    static Box ConfirmButton(int width, int height);
    static Box DeclineButton(int width, int height);
    static Box CloseButton(int width, int height);
};

}  // namespace Engine
