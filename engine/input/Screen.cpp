/*
 * Holds the process-wide screen size in pixels.
 */
#include "engine/input/Screen.h"

namespace Engine {

namespace {
int gWidth = 540;
int gHeight = 960;
}  // namespace

int Screen::Width() { return gWidth; }
int Screen::Height() { return gHeight; }

void Screen::SetSize(int width, int height) {
  // Refusing both together keeps width and height positive, so callers can divide by them.
  if (width <= 0 || height <= 0) return;
  gWidth = width;
  gHeight = height;
}

}  // namespace Engine
