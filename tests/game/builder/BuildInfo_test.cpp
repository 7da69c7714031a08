/*
 * Checks how the build record is loaded from the game's resources and how the build number is
 * compared with that of the previous run. Each test writes a resource or leaves it out, starts a
 * runtime on its own directory and asks BuildInfo, which reads the record and updates the saved
 * number.
 */
#include "Builder/BuildInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace {

class BuildInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Named after the running test, so tests do not share prefs or resources.
        _dir = std::filesystem::temp_directory_path() /
               ("vorn_buildinfo_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir / "assets" / "Resources");
        // A static value that outlives the runtime, so it would carry over from an earlier test in
        // the same process.
        Builder::BuildInfo::LastRunBuildNumber.clear();
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    std::unique_ptr<Engine::Runtime> Process() {
        Engine::RuntimeOptions options;
        options.dataDirectory = _dir / "data";
        options.assetsDirectory = _dir / "assets";
        return std::make_unique<Engine::Runtime>(std::move(options));
    }
    void WriteResource(const std::string& text) {
        std::ofstream(_dir / "assets" / "Resources" / "BuildInfo.txt") << text;
    }

    std::filesystem::path _dir;
};

// One launch per test: the framework's auto-created managers are not made again once a process quits.
TEST_F(BuildInfoTest, ReadsTheRecordAndRemembersTheLastRunsBuild) {
    WriteResource("[BuildInfo]\nAppVersion: 1.0.0\nBuildNumber: 42\n");
    auto runtime = Process();
    // Must be saved before BuildInfo is first asked: that reads 41 as the last run's number and
    // then overwrites it with 42.
    Engine::Prefs::SetString("LastRunBuildNumber", "41");
    EXPECT_EQ(Builder::BuildInfo::BuildNumber(), "42");
    EXPECT_EQ(Builder::BuildInfo::AppVersion(), "1.0.0");
    EXPECT_NE(Engine::SceneObject::Find("Builder.BuildInfo"), nullptr);
    EXPECT_EQ(Builder::BuildInfo::LastRunBuildNumber, "41");
    EXPECT_TRUE(Builder::BuildInfo::HasBuildNumberChanged());
    EXPECT_EQ(Engine::Prefs::GetString("LastRunBuildNumber"), "42");
}

TEST_F(BuildInfoTest, WithoutTheResourceTheBuildNumberIsEmpty) {
    auto runtime = Process();
    EXPECT_EQ(Builder::BuildInfo::Data(), nullptr);
    EXPECT_EQ(Builder::BuildInfo::BuildNumber(), "");
    // Without a number there is nothing to compare, so this is not taken as a change.
    EXPECT_FALSE(Builder::BuildInfo::HasBuildNumberChanged());
}

TEST_F(BuildInfoTest, AnUnreadableRecordLeavesTheBuildNumberEmpty) {
    // The header line is missing, so the record is refused and no number is saved for the next
    // run.
    WriteResource("BuildNumber: 3\n");
    auto runtime = Process();
    EXPECT_EQ(Builder::BuildInfo::BuildNumber(), "");
    EXPECT_FALSE(Engine::Prefs::HasKey("LastRunBuildNumber"));
}

}  // namespace
