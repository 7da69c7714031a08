#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/Resources.h"
#include "engine/render/SvgArt.h"
#include "engine/ui/Sprite.h"
#include "tests/game/play/PlayedSession.h"

namespace {

namespace fs = std::filesystem;

/// Pixels that are not fully transparent when `name` is drawn at 48 × 48; -1 when it is not drawn.
int DrawnPixels(const std::string& name) {
    Engine::SvgArt::Pixels pixels;
    if (!Engine::SvgArt::Render(name, 48, 48, pixels)) return -1;
    int drawn = 0;
    for (std::uint32_t p : pixels.argb) drawn += (p >> 24) != 0;
    return drawn;
}

/// What makes a sprite file reach beyond itself or need a font, empty when nothing does.
std::string Outside(const std::string& text) {
    for (const char* banned :
         {"<script", "<image", "<text", "<foreignObject", "<style", "<use", "<!DOCTYPE", "<!ENTITY"})
        if (text.find(banned) != std::string::npos) return banned;
    if (text.find("href") != std::string::npos) return "href";
    for (std::size_t at = text.find("url("); at != std::string::npos; at = text.find("url(", at + 1))
        if (text.compare(at, 5, "url(#") != 0) return text.substr(at, 12);
    return {};
}

TEST(SpriteFiles, EverySpriteTheGameNamesIsDrawnFromItsFile) {
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    // By now the composed scene, every template (skins, popups, stages) and every catalogue have
    // made their pictures, each through Sprite: the names are the content's own.
    const std::set<std::string>& names = Engine::Sprite::NamesMade();
    ASSERT_GT(names.size(), 1u);
    std::set<std::string> missing;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        if (!Engine::SvgArt::Has(name)) {
            missing.insert(name);
            continue;
        }
        EXPECT_GT(DrawnPixels(name), 0) << "the art draws something";
    }
    std::string list;
    for (const std::string& name : missing) list += " " + name;
    EXPECT_TRUE(missing.empty()) << "no art (assets/Sprites/<name>.svg) for:" << list;
}

TEST(SpriteFiles, EveryFileInTheSpritesFolderParsesAndStaysWithinItself) {
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    int files = 0;
    for (const auto& entry : fs::directory_iterator(Engine::Resources::AssetsDirectory() / "Sprites")) {
        const fs::path& file = entry.path();
        SCOPED_TRACE(file.filename().string());
        ++files;
        ASSERT_EQ(file.extension(), ".svg");
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(Outside(text.str()), "");
        EXPECT_NE(text.str().find("viewBox=\""), std::string::npos) << "it scales to the size drawn";
        EXPECT_TRUE(Engine::SvgArt::Has(file.stem().string())) << "librsvg reads it";
    }
    EXPECT_GT(files, 1);
}

}  // namespace
