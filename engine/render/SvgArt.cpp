/*
 * Turns a sprite name into pixels: the name gives a path, the path a parsed librsvg handle, and
 * cairo renders that handle into a surface whose colours are then taken back to straight alpha.
 * Two process-wide caches stand in between: Handles() owns the parsed files by path, while Known()
 * only borrows their pointers by name. Both keep null as an answer, so a failed lookup is not
 * repeated until ForgetMissing. An entry that Known() still points at must not leave Handles().
 */
#include "engine/render/SvgArt.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {

struct HandleDeleter {
    void operator()(RsvgHandle* h) const {
        if (h) g_object_unref(h);
    }
};
using HandlePtr = std::unique_ptr<RsvgHandle, HandleDeleter>;

/// Parsed files by path; a null handle marks a name with no usable file.
std::map<std::string, HandlePtr>& Handles() {
    static std::map<std::string, HandlePtr> handles;
    return handles;
}

/// Handles by name under the assets folder they were found in: every frame asks for each
/// sprite by name, and building its path each time costs more than the drawing of small ones.
struct ByName {
    // With is_transparent here and std::equal_to<> below, find() takes a string_view without
    // building a std::string.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::filesystem::path assets;
    std::unordered_map<std::string, RsvgHandle*, Hash, std::equal_to<>> handles;
};

ByName& Known() {
    static ByName known;
    return known;
}

std::set<std::string>& Missing() {
    static std::set<std::string> missing;
    return missing;
}

// Keeps a name to one file directly in the sprite folder; ".." is refused anywhere, so "a..b" has
// no art either.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

RsvgHandle* FindFile(std::string_view name);

RsvgHandle* Find(std::string_view name) {
    ByName& known = Known();
    // Under another folder the same name may mean another file, so the names are looked up anew;
    // files already parsed stay in Handles() by path.
    if (const std::filesystem::path& assets = Runtime::Current().AssetsDirectory(); assets != known.assets) {
        known.handles.clear();
        known.assets = assets;
    }
    if (auto it = known.handles.find(name); it != known.handles.end()) return it->second;
    RsvgHandle* handle = FindFile(name);
    // Stored under the full name asked for, null included, so "Coin" and "Coin(Clone)" have an
    // entry each with the same handle.
    known.handles.emplace(std::string(name), handle);
    return handle;
}

RsvgHandle* FindFile(std::string_view name) {
    // A sprite copied out of an atlas keeps its picture.
    constexpr std::string_view kClone = "(Clone)";
    // "Coin(Clone)(Clone)" becomes "Coin" in two rounds; a name that is nothing but the suffix is
    // kept.
    while (name.size() > kClone.size() && name.substr(name.size() - kClone.size()) == kClone)
        name.remove_suffix(kClone.size());
    if (!IsPlainName(name)) return nullptr;
    const std::string path = SvgArt::PathOf(name);
    auto& handles = Handles();
    if (auto it = handles.find(path); it != handles.end()) return it->second.get();
    HandlePtr handle;
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        const std::string bytes = text.str();
        GError* error = nullptr;
        handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &error));
        if (!handle) {
            Log::Error("the art '" + path + "' cannot be read: " + (error ? error->message : "unknown error"));
            if (error) g_error_free(error);
        }
    }
    if (!handle) {
        // A file that is there but cannot be parsed counts as missing too. The name goes in
        // without its clone suffix.
        Missing().insert(std::string(name));
#ifndef NDEBUG
        Log::Warning("no art for the sprite '" + std::string(name) + "' (" + path + "); it is drawn as a plain shape");
#endif
    }
    // Taken before the move empties `handle`; the object itself stays put, so the pointer holds as
    // long as the map entry does.
    RsvgHandle* raw = handle.get();
    handles.emplace(path, std::move(handle));
    return raw;
}

}  // namespace

std::string SvgArt::PathOf(std::string_view name) {
    return (Resources::AssetsDirectory() / "Sprites" / (std::string(name) + ".svg")).string();
}

bool SvgArt::Has(std::string_view name) { return Find(name) != nullptr; }

bool SvgArt::Render(std::string_view name, int width, int height, Pixels& out) {
    // Checked before the lookup, so a bad size neither reads a file nor marks the name as missing.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
    RsvgHandle* handle = Find(name);
    if (!handle) return false;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    if (!drawn) {
        Log::Error("the art '" + std::string(name) +
                   "' cannot be drawn: " + (error ? error->message : "unknown error"));
        if (error) g_error_free(error);
    }
    cairo_destroy(cr);
    // Cairo may hold back drawing; the flush must come before the pixels are read directly.
    cairo_surface_flush(surface);
    if (drawn) {
        out.width = width;
        out.height = height;
        out.argb.resize(static_cast<std::size_t>(width) * height);
        out.opaque = true;
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < height; ++y) {
            // The stride is in bytes and may exceed width × 4, so rows are found from the byte
            // pointer, while `out` is packed tight.
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            std::uint32_t* dst = &out.argb[static_cast<std::size_t>(y) * width];
            for (int x = 0; x < width; ++x) {
                // Cairo keeps premultiplied colour; textures blend straight colour.
                const std::uint32_t p = row[x];
                const std::uint32_t a = p >> 24;
                if (a == 255) {
                    dst[x] = p;
                    continue;
                }
                out.opaque = false;
                if (a == 0) {
                    dst[x] = 0;
                    continue;
                }
                // Divides by alpha, rounded to nearest: a = 128, c = 64 gives (16320 + 64) / 128 =
                // 128. The cap keeps a channel larger than its alpha from spilling into the next
                // one.
                auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255u, (c * 255u + a / 2) / a); };
                dst[x] = a << 24 | un((p >> 16) & 255u) << 16 | un((p >> 8) & 255u) << 8 | un(p & 255u);
            }
        }
    }
    cairo_surface_destroy(surface);
    return drawn;
}

const std::set<std::string>& SvgArt::MissingNames() { return Missing(); }

// Lets files added since be found: the null answers leave both caches, while parsed pictures stay
// and are not read again.
void SvgArt::ForgetMissing() {
    Missing().clear();
    Known().handles.clear();
    for (auto it = Handles().begin(); it != Handles().end();) it = it->second ? std::next(it) : Handles().erase(it);
}

}  // namespace Engine
