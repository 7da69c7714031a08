#pragma once

namespace Engine {

/// The size of the screen (the window, or the headless frame) in pixels. The front end sets it;
/// 540 x 960 (portrait) until then.
class Screen {
 public:
  static int Width();
  static int Height();
  /// Front ends only. Non-positive sizes are ignored.
  static void SetSize(int width, int height);
};

}  // namespace Engine
