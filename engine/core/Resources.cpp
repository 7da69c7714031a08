/*
 * Turns a resource name into a file below the assets folder's Resources directory by scanning the
 * one directory the name points to. Failed lookups are kept in a table for the whole process with
 * the directory's write time, and FindFile asks that table before it touches the directory.
 * LoadText reads what FindFile returns, while templates come from their own registry and involve
 * no file.
 */
#include "engine/core/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unordered_map>

#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"

#ifndef VORN_ASSETS_DIR
// A relative fallback, resolved against the working directory when the build defines no folder.
#define VORN_ASSETS_DIR "assets"
#endif

namespace Engine {
namespace fs = std::filesystem;

namespace {

// Checks the name part by part without asking the disk: "a..b" passes, while "a/../b" is refused
// although it would stay inside.
bool IsSafeName(const std::string& name) {
    if (name.empty()) return false;
    fs::path p(name);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// A name looked for and not found, with the state of its folder then. Asked again while the
// folder is unchanged, the answer is the same without a scan (a game asks again for a missing
// sound at every contact). Main thread only, like the runtime.
struct Miss {
    fs::path assets;
    fs::path dir;
    bool dirExisted = false;
    fs::file_time_type stamp{};
};

std::unordered_map<std::string, Miss>& Misses() {
    static std::unordered_map<std::string, Miss> misses;
    return misses;
}

bool StillMissing(const Miss& miss, const fs::path& assets) {
    if (miss.assets != assets) return false;
    std::error_code ec;
    const auto stamp = fs::last_write_time(miss.dir, ec);
    const bool exists = !ec;
    // A folder that was absent and still is counts as unchanged; one that appeared, vanished or
    // has a new write time calls for a fresh scan.
    return exists == miss.dirExisted && (!exists || stamp == miss.stamp);
}

}  // namespace

fs::path Resources::DefaultAssetsDirectory() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("VORN_ASSETS"); env && *env) return fs::path(env);
    return fs::path(VORN_ASSETS_DIR);
}

fs::path Resources::AssetsDirectory() { return Runtime::Current().AssetsDirectory(); }

std::optional<fs::path> Resources::FindFile(const std::string& name) {
    const fs::path& assets = Runtime::Current().AssetsDirectory();
    auto& misses = Misses();
    if (auto it = misses.find(name); it != misses.end() && StillMissing(it->second, assets)) return std::nullopt;
    if (!IsSafeName(name)) return std::nullopt;
    fs::path base = assets / "Resources";
    fs::path wanted = base / fs::path(name);
    std::error_code ec;
    fs::path dir = wanted.parent_path();
    std::string stem = wanted.filename().string();
    auto remember = [&](const std::optional<fs::path>& found) {
        if (found) {
            // Drops an outdated miss, or the table would keep an entry for a name that now has a
            // file.
            misses.erase(name);
            return;
        }
        Miss miss{assets, dir, false, {}};
        std::error_code stampError;
        miss.stamp = fs::last_write_time(dir, stampError);
        miss.dirExisted = !stampError;
        misses[name] = std::move(miss);
    };
    if (!fs::is_directory(dir, ec)) {
        remember(std::nullopt);
        return std::nullopt;
    }
    std::optional<fs::path> best;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const fs::path& p = entry.path();
        // "pop.meta" has the stem "pop" and "pop.wav.meta" the stem "pop.wav", so without this
        // either could be taken for the resource.
        if (p.extension() == ".meta") continue;
        // A name with its extension works too: "Audio/pop" matches pop.ogg and pop.wav and gets
        // pop.ogg, while "Audio/pop.wav" gets exactly that file.
        if (p.stem().string() == stem || p.filename().string() == stem) {
            // Directory order is arbitrary; take the smallest name so the choice is stable.
            if (!best || p.filename() < best->filename()) best = p;
        }
    }
    remember(best);
    return best;
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    auto path = FindFile(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file puts the output stream in a failed state here, but str() still gives an empty
    // string, which callers can tell from nothing.
    text << in.rdbuf();
    return text.str();
}

const SceneObject* Resources::LoadTemplate(const std::string& name) { return Templates::Find(name); }

}  // namespace Engine
