/*
 * Holds the screen's size and optional safe area in one function-local static, built on first use,
 * which the static accessors read and write without locking.
 */
#include "engine/ui/Screen.h"

namespace Engine {

namespace {
struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    Rect safeArea;
    bool hasSafeArea = false;
};
ScreenState& State() {
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }

Rect Screen::SafeArea() {
    const ScreenState& s = State();
    if (s.hasSafeArea) return s.safeArea;
    return {0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Screen::SetSize(int width, int height) {
    State().width = width;
    State().height = height;
}

void Screen::SetSafeArea(Rect area) {
    // A width or height of zero or less clears the flag, so SafeArea follows the current size
    // again.
    State().hasSafeArea = area.width > 0.0f && area.height > 0.0f;
    State().safeArea = area;
}

void Screen::Reset() { State() = ScreenState{}; }

}  // namespace Engine
