/*
 * Produces screen images, encodes them as PNG in memory through libpng and writes bytes to disk.
 * The picture comes from a frame source held in a function-local static, or is a uniform grey
 * image when none is set. The steps do not call each other: the caller passes the image to the
 * encoder and the bytes to the writer.
 */
#include "engine/outside/ScreenCapture.h"

#include <fstream>
#include <utility>

#include <png.h>

#include "engine/outside/DeviceFacts.h"
#include "engine/outside/Journal.h"

namespace Outside {
namespace {

std::function<CapturedImage()>& Source() {
    static std::function<CapturedImage()> source;
    return source;
}

// libpng hands over its output in pieces; each is appended to the vector registered as the io
// pointer.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

}  // namespace

CapturedImage ScreenCapture::CaptureScreen() {
    Journal::Record("ScreenCapture", "CaptureScreen");
    if (const auto& source = Source()) return source();
    const DeviceInfo info = DeviceFacts::Current();
    CapturedImage image{info.ScreenWidth, info.ScreenHeight, {}};
    image.Rgb.assign(static_cast<std::size_t>(info.ScreenWidth) * info.ScreenHeight * 3, 0x40);
    return image;
}

std::vector<std::uint8_t> ScreenCapture::EncodeToPng(const CapturedImage& image) {
    std::vector<std::uint8_t> out;
    if (image.Width <= 0 || image.Height <= 0 ||
        image.Rgb.size() != static_cast<std::size_t>(image.Width) * image.Height * 3)
        return out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return out;
    png_infop info = png_create_info_struct(png);
    // With no error handler given, libpng reports an error by jumping back here with a nonzero
    // value. Bytes already in out are dropped, so the caller never gets a partial PNG.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return {};
    }
    png_set_write_fn(png, &out, AppendBytes, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.Width), static_cast<png_uint_32>(image.Height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Rows are packed without padding: at width 2 the stride is 6, so row 1 starts at byte 6.
    const std::size_t stride = static_cast<std::size_t>(image.Width) * 3;
    for (int y = 0; y < image.Height; ++y)
        png_write_row(png, const_cast<png_bytep>(image.Rgb.data() + stride * static_cast<std::size_t>(y)));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

bool ScreenCapture::WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    Journal::Record("ScreenCapture", "WriteFile", {path, std::to_string(bytes.size())});
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also ends here as false, since the write then does nothing.
    return static_cast<bool>(file);
}

void ScreenCapture::SetFrameSource(std::function<CapturedImage()> source) { Source() = std::move(source); }
void ScreenCapture::Reset() { Source() = nullptr; }

}  // namespace Outside
