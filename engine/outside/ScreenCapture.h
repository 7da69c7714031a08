#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Outside {

/// 24-bit RGB pixels, rows from the top.
struct CapturedImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgb;
};

/// Screen capture and PNG encoding of the stand-in platform. Main thread only.
/// The window front end hands in its frame; without one the capture is a
/// plain image of the device's screen size.
class ScreenCapture {
public:
    static CapturedImage CaptureScreen();
    /// Empty when the image is malformed (size and pixel count disagree).
    static std::vector<std::uint8_t> EncodeToPng(const CapturedImage& image);
    /// Writes the bytes to the file, replacing it; false on a write error.
    static bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

    static void SetFrameSource(std::function<CapturedImage()> source);
    static void Reset();
};

}  // namespace Outside
