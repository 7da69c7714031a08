/*
 * Pins the simulated device that other code sees: its default facts, the overrides a test can set,
 * and a clipboard and URL opener whose calls land in the journal. The facts are process-wide, so
 * an override lasts until a reset restores the defaults.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "OutsideTest.h"
#include "engine/outside/Clipboard.h"
#include "engine/outside/DeviceFacts.h"
#include "engine/outside/UrlOpener.h"

namespace Outside::Testing {
namespace {

using ::testing::ElementsAre;

class DeviceFactsTest : public OutsideTest {};

TEST_F(DeviceFactsTest, DefaultsDescribeAPhoneAndAreStableAcrossResets) {
    const DeviceInfo info = DeviceFacts::Current();
    EXPECT_EQ(info.UniqueIdentifier.size(), 32u);
    EXPECT_EQ(info.PlatformName, "Android");
    EXPECT_GT(info.SystemMemoryMb, 0);
    EXPECT_GT(info.ProcessorCount, 0);
    EXPECT_EQ(info.Reachability, NetworkReachability::ReachableViaLocalAreaNetwork);
    // A reset must restore the same identifier instead of drawing a new one, or the device would
    // look different after each reset.
    DeviceFacts::Reset();
    EXPECT_EQ(DeviceFacts::Current().UniqueIdentifier, info.UniqueIdentifier);
    EXPECT_TRUE(std::filesystem::is_directory(DeviceFacts::TemporaryCachePath()));
}

TEST_F(DeviceFactsTest, TestsChangeReachabilityAndScreen) {
    DeviceFacts::SetReachability(NetworkReachability::NotReachable);
    DeviceFacts::SetScreen(1600, 2560, 320);
    EXPECT_EQ(DeviceFacts::Reachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(DeviceFacts::Current().ScreenWidth, 1600);
    EXPECT_FLOAT_EQ(DeviceFacts::Current().ScreenDpi, 320);
    // The full reset also covers device facts, which is what keeps the overrides above from
    // reaching another test.
    ResetAll();
    EXPECT_EQ(DeviceFacts::Reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(DeviceFactsTest, ClipboardAndUrlsAreRecordedAndNothingIsOpened) {
    Clipboard::SetText("line 1\nline 2\n");
    EXPECT_EQ(Clipboard::GetText(), "line 1\nline 2\n");
    UrlOpener::OpenUrl("market://details?id=com.other.game");
    UrlOpener::OpenUrl("https://privacy.example/privacy");
    EXPECT_THAT(UrlOpener::OpenedUrls(),
                ElementsAre("market://details?id=com.other.game", "https://privacy.example/privacy"));
    // No service filter is given, so an extra record from anywhere would fail the match. Line
    // breaks are journaled as they are, unescaped.
    EXPECT_THAT(Journal::Texts(), ElementsAre("Clipboard.SetText(line 1\nline 2\n)",
                                              "UrlOpener.OpenUrl(market://details?id=com.other.game)",
                                              "UrlOpener.OpenUrl(https://privacy.example/privacy)"));
}

}  // namespace
}  // namespace Outside::Testing
