/*
 * Checks the SDK's log and a few device and text helpers against fixed answers. Both log tests set
 * a level on the one shared Log, open an Engine::LogCapture and then log, so the capture holds
 * just the lines of that step. The level outlives a test, so each puts it back to Error at its
 * end. The helper test has no such order to keep, as its calls are static and independent.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Internal/Utils/Info_Country_Net_Revenue.h"
#include "sdk/Scripts/Internal/Utils/Util_Device_Data.h"
#include "sdk/Scripts/Internal/Utils/Utils_Device.h"
#include "sdk/Scripts/Internal/Utils/Utils_String.h"

namespace {

using VESTRA::Core::Log;

TEST(SdkLog, EachLevelAddsItsLinesAndBelowZeroSilences) {
    struct Case {
        int level;
        int errors, warnings, infos;  // infos: information plus debug lines
    };
    // Each level keeps the lines of the one below. At 0 the two errors are Error() and Exception()
    // with a string; 3 adds the debug line, which reaches the engine as Info too, hence 2 infos.
    const Case cases[] = {{-1, 0, 0, 0}, {0, 2, 0, 0}, {1, 2, 1, 0}, {2, 2, 1, 1}, {3, 2, 1, 2}};
    for (const auto& c : cases) {
        Log::Instance().SetLogLevel(c.level);
        Engine::LogCapture capture;
        Log::Instance().Error("e", "T");
        Log::Instance().Exception(std::string("x"), "T");
        Log::Instance().Warn("w", "T");
        Log::Instance().Info("i", "T");
        Log::Instance().Debug("d", "T");
        EXPECT_EQ(capture.Count(Engine::LogLevel::Error), c.errors) << c.level;
        EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), c.warnings) << c.level;
        EXPECT_EQ(capture.Count(Engine::LogLevel::Info), c.infos) << c.level;
    }
    Log::Instance().SetLogLevel(VESTRA::Core::LogLevel::Error);
}

TEST(SdkLog, LinesCarryLevelTagAndMessage) {
    Log::Instance().SetLogLevel(VESTRA::Core::LogLevel::Debug);
    Engine::LogCapture capture;
    Log::Instance().Info("Checking internet connection...", "CheckInternetConnection");
    // A null message leaves the text after the tag empty; the line is still written.
    Log::Instance().Warn(static_cast<const char*>(nullptr), "Tag");
    Log::Instance().Exception(std::runtime_error("boom"), "Tag");
    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].message, "[INFO]VESTRA/CheckInternetConnection: Checking internet connection...");
    EXPECT_EQ(lines[1].message, "[WARN]VESTRA/Tag: ");
    EXPECT_EQ(lines[2].level, Engine::LogLevel::Exception);
    EXPECT_EQ(lines[2].message, "boom") << "an exception object goes out as it is";
    Log::Instance().SetLogLevel(VESTRA::Core::LogLevel::Error);
}

TEST(SdkUtils, DeviceAndTextHelpers) {
    using namespace VESTRA::Internal::Utils;
    EXPECT_FALSE(Utils_Device::IsTablet(1080, 1920, 440, true));
    EXPECT_TRUE(Utils_Device::IsTablet(1600, 2560, 320, true));
    EXPECT_FALSE(Utils_Device::IsTablet(799, 799, 50, true));
    // Same numbers as the tablet above, so the last flag alone turns the answer to false.
    EXPECT_FALSE(Utils_Device::IsTablet(1600, 2560, 320, false));
    EXPECT_EQ(Util_Device_Data::OsVersion("Android OS 13"), "Android 13");
    EXPECT_EQ(Util_Device_Data::OsVersion("Plain"), "Android Plain");
    EXPECT_EQ(Utils_String::GetAdType(1), "interstitial");
    EXPECT_EQ(Utils_String::GetAdType(3), "");
    EXPECT_EQ(Utils_String::GetAdType(-1), "");
    // The input holds a backslash and an n as two characters and comes back with one real newline.
    EXPECT_EQ(Utils_String::GetValueOrOriginal(std::string("one\\ntwo"), "x"), "one\ntwo");
    EXPECT_EQ(Utils_String::GetValueOrOriginal(std::string(""), "fallback"), "fallback");
    EXPECT_EQ(Utils_String::GetValueOrOriginal(std::nullopt, "fallback"), "fallback");
    EXPECT_DOUBLE_EQ(Info_Country_Net_Revenue::GetMultiplier("uae"), 0.6666);
    EXPECT_DOUBLE_EQ(Info_Country_Net_Revenue::GetMultiplier("GB"), 0.7);
    EXPECT_DOUBLE_EQ(Info_Country_Net_Revenue::GetMultiplier("de"), 0.5858);
}

}  // namespace
