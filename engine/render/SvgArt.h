#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The game's vector art: one hand-written SVG file per sprite name, "Sprites/<name>.svg" under
/// the assets folder, rasterised by librsvg. Parsed files are kept by path for the whole process;
/// a name with no file is remembered (and, in development builds, logged once as a warning) so
/// that callers keep their plain shape. Main thread only.
class SvgArt {
public:
    /// Straight-alpha pixels, 0xAARRGGBB words, rows from the top.
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> argb;
        /// No pixel is less than fully opaque.
        bool opaque = false;
    };

    /// Whether a file draws `name`. Names with a path separator, "..", or nothing have none.
    static bool Has(std::string_view name);
    /// The art of `name` drawn to fill width × height pixels (the file's own aspect rules apply);
    /// false when there is no art or the size is empty or too big.
    static bool Render(std::string_view name, int width, int height, Pixels& out);
    /// The file that would draw `name` under the current assets folder.
    static std::string PathOf(std::string_view name);
    /// Every name asked for that had no file, since the start (or the last ForgetMissing).
    static const std::set<std::string>& MissingNames();
    static void ForgetMissing();

    /// Longest side a sprite is drawn at, in pixels.
    static constexpr int kMaxSide = 4096;
};

}  // namespace Engine
