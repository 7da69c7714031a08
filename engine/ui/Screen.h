#pragma once

#include "engine/ui/Rect.h"

namespace Engine {

/// The screen the game is shown on, in pixels, origin at the bottom-left corner. Front ends set
/// it (the window on resize, headless runs keep the portrait default); tests may set it too.
class Screen {
public:
    /// The portrait window's default size.
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static int Width();
    static int Height();
    /// The part of the screen not covered by notches and system bars; the whole screen by default.
    static Rect SafeArea();

    /// Sets the size; the safe area becomes the whole screen unless it was set explicitly.
    static void SetSize(int width, int height);
    /// Sets the safe area; an empty rectangle returns to "the whole screen".
    static void SetSafeArea(Rect area);
    /// Back to the defaults (tests).
    static void Reset();
};

}  // namespace Engine
