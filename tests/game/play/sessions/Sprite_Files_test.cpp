#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"
#include "tests/game/play/PlayedSession.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// What is wrong with a sprite file, empty when nothing: well-formed XML (every tag closed in
/// order), an <svg> root with a viewBox, and nothing that reaches outside the file or needs fonts.
std::string Fault(const std::string& text) {
    for (const char* banned :
         {"<script", "<image", "<text", "<foreignObject", "<style", "<use", "<!DOCTYPE", "<!ENTITY"})
        if (text.find(banned) != std::string::npos) return std::string("has ") + banned;
    for (std::size_t at = text.find("url("); at != std::string::npos; at = text.find("url(", at + 1))
        if (text.compare(at, 5, "url(#") != 0) return "refers outside the file";
    if (text.find("href") != std::string::npos) return "refers to another file";
    std::vector<std::string> open;
    std::size_t roots = 0;
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        const std::size_t end = text.find('>', at);
        if (end == std::string::npos) return "a tag is not closed";
        const std::string tag = text.substr(at + 1, end - at - 1);
        if (tag.empty()) return "an empty tag";
        if (tag[0] == '?' || tag.rfind("!--", 0) == 0) continue;
        const std::size_t nameEnd = tag.find_first_of(" \t\r\n/", tag[0] == '/' ? 1 : 0);
        if (tag[0] == '/') {
            const std::string name = tag.substr(1, nameEnd == std::string::npos ? std::string::npos : nameEnd - 1);
            if (open.empty() || open.back() != name) return "</" + name + "> closes nothing open";
            open.pop_back();
            continue;
        }
        const std::string name = tag.substr(0, nameEnd);
        if (open.empty() && roots++ > 0) return "more than one root";
        if (open.empty() && (name != "svg" || tag.find("viewBox=\"") == std::string::npos))
            return "the root is not an <svg> with a viewBox";
        const std::size_t quotes = std::count(tag.begin(), tag.end(), '"');
        if (quotes % 2 != 0) return "<" + name + "> has an unclosed quote";
        if (tag.back() != '/') open.push_back(name);
    }
    if (roots == 0) return "no <svg>";
    if (!open.empty()) return "<" + open.back() + "> is never closed";
    return {};
}

TEST(SpriteFiles, TheFaultCheckTellsWhatIsWrongWithAFile) {
    const std::string ok = "<svg viewBox=\"0 0 1 1\"><g><rect width=\"1\"/></g></svg>";
    EXPECT_EQ(Fault(ok), "");
    struct Case {
        const char* text;
        const char* fault;
    };
    const Case cases[] = {
        {"<svg viewBox=\"0 0 1 1\"><g><rect/></svg>", "</svg> closes nothing open"},
        {"<svg viewBox=\"0 0 1 1\"><g>", "<g> is never closed"},
        {"<svg width=\"1\"></svg>", "the root is not an <svg> with a viewBox"},
        {"<svg viewBox=\"0 0 1 1\"></svg><svg viewBox=\"0 0 1 1\"></svg>", "more than one root"},
        {"<svg viewBox=\"0 0 1 1\"><text>a</text></svg>", "has <text"},
        {"<svg viewBox=\"0 0 1 1\"><image/></svg>", "has <image"},
        {"<svg viewBox=\"0 0 1 1\"><rect fill=\"url(http://x/#a)\"/></svg>", "refers outside the file"},
        {"<svg viewBox=\"0 0 1 1\"><a href=\"x.svg\"/></svg>", "refers to another file"},
        {"<svg viewBox=\"0 0 1 1\"><rect fill=\"red/></svg>", "<rect> has an unclosed quote"},
    };
    for (const Case& c : cases) EXPECT_EQ(Fault(c.text), c.fault) << c.text;
}

TEST(SpriteFiles, EverySpriteTheGameNamesHasAWellFormedFile) {
    PlayedSession s;
    ASSERT_TRUE(s.Launch());
    // The composed scene, every template (skins, popups, stages) and every catalogue have been
    // made by now, each picture through Sprite; the names are theirs.
    const std::set<std::string>& names = Engine::Sprite::NamesMade();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_EQ(name.find_first_of("/\\"), std::string::npos) << "a sprite name is a plain file name";
        ASSERT_EQ(name.find(".."), std::string::npos);
        const fs::path file = Engine::Resources::AssetsDirectory() / "Sprites" / (name + ".svg");
        ASSERT_TRUE(fs::is_regular_file(file)) << "no art: " << file;
        EXPECT_EQ(Fault(ReadAll(file)), "");
    }
}

TEST(SpriteFiles, EveryFileInTheSpritesFolderIsSelfContained) {
    int files = 0;
    for (const auto& entry : fs::directory_iterator(Engine::Resources::DefaultAssetsDirectory() / "Sprites")) {
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(entry.path().extension(), ".svg");
        EXPECT_EQ(Fault(ReadAll(entry.path())), "");
        ++files;
    }
    EXPECT_GT(files, 0);
}

}  // namespace
