#include "engine/core/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"

#ifndef VORN_ASSETS_DIR
#define VORN_ASSETS_DIR "assets"
#endif

namespace Engine {
namespace fs = std::filesystem;

namespace {

bool IsSafeName(const std::string& name) {
    if (name.empty()) return false;
    fs::path p(name);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

fs::path Resources::DefaultAssetsDirectory() {
    if (const char* env = std::getenv("VORN_ASSETS"); env && *env) return fs::path(env);
    return fs::path(VORN_ASSETS_DIR);
}

fs::path Resources::AssetsDirectory() { return Runtime::Current().AssetsDirectory(); }

std::optional<fs::path> Resources::FindFile(const std::string& name) {
    if (!IsSafeName(name)) return std::nullopt;
    fs::path base = AssetsDirectory() / "Resources";
    fs::path wanted = base / fs::path(name);
    std::error_code ec;
    fs::path dir = wanted.parent_path();
    std::string stem = wanted.filename().string();
    if (!fs::is_directory(dir, ec)) return std::nullopt;
    std::optional<fs::path> best;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const fs::path& p = entry.path();
        if (p.extension() == ".meta") continue;
        if (p.stem().string() == stem || p.filename().string() == stem) {
            // Directory order is arbitrary; take the smallest name so the choice is stable.
            if (!best || p.filename() < best->filename()) best = p;
        }
    }
    return best;
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    auto path = FindFile(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const SceneObject* Resources::LoadTemplate(const std::string& name) { return Templates::Find(name); }

}  // namespace Engine
