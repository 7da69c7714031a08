/*
 * Checks that a data folder has one owner at a time, that a missing one is created, and that a
 * refusal returns null with a message saying why. Each test works below a fresh temporary
 * directory, which is removed afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/DataFolder.h"

using Engine::DataFolder;
namespace fs = std::filesystem;

namespace {

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vorn-folder-XXXXXX").string();
        // mkdtemp writes the final name over the X's in pattern, so temp must be taken from it
        // afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        temp = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(temp, ec);
    }
    fs::path temp;
};

}  // namespace

TEST_F(DataFolderTest, UnusableFoldersAreRefusedWithTheirName) {
    std::ofstream(temp / "file") << "x";
    struct Case {
        fs::path folder;
        const char* says;
    };
    for (const Case& c : {Case{"", "empty path"}, Case{temp / "file", "cannot be used"},
                          Case{temp / "file" / "below", "cannot be used"}}) {
        std::string error;
        EXPECT_EQ(DataFolder::Claim(c.folder, error), nullptr) << c.folder;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        // An empty path has no name to look for in the message.
        if (!c.folder.empty()) {
            EXPECT_NE(error.find("'" + c.folder.string() + "'"), std::string::npos) << error;
        }
    }
}

TEST_F(DataFolderTest, OneClaimAtATimeAndTheFolderIsMadeWhenMissing) {
    const fs::path folder = temp / "a" / "b";
    std::string error;
    auto first = DataFolder::Claim(folder, error);
    ASSERT_NE(first, nullptr) << error;
    EXPECT_TRUE(fs::is_directory(folder));

    // The first claim is still held, so a second one from this same process is refused too.
    auto second = DataFolder::Claim(folder, error);
    EXPECT_EQ(second, nullptr);
    EXPECT_NE(error.find("'" + folder.string() + "' is in use by another vorn process"), std::string::npos) << error;

    first.reset();
    EXPECT_NE(DataFolder::Claim(folder, error), nullptr) << "released with its owner: " << error;
}
