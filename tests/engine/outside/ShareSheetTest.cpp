/*
 * Follows an image from the screen to the share sheet: CaptureScreen takes pixels from the frame
 * source, EncodeToPng turns them into bytes, WriteFile stores them under the temporary cache path
 * and Share is given that path. Share answers through a callback after some simulated time, so the
 * tests call RunFor before they read the outcome. The fixture points the cache path at a folder of
 * its own and deletes it afterwards.
 */
#include <gmock/gmock.h>

#include <png.h>

#include <filesystem>

#include "OutsideTest.h"
#include "engine/outside/DeviceFacts.h"
#include "engine/outside/ScreenCapture.h"
#include "engine/outside/ShareSheet.h"

namespace Outside::Testing {
namespace {

using ::testing::ElementsAre;

class ShareSheetTest : public OutsideTest {
protected:
    // The current device facts are copied, changed in one field and set again, so the rest of the
    // device stays as the base fixture left it.
    void SetUp() override {
        OutsideTest::SetUp();
        DeviceInfo info = DeviceFacts::Current();
        info.TemporaryCachePath =
            (std::filesystem::temp_directory_path() /
             ("outside-share-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed())))
                .string();
        DeviceFacts::Set(info);
    }
    void TearDown() override {
        // The folder is looked up through DeviceFacts, so this has to run while the path from
        // SetUp is still set. remove_all accepts a folder that was never created, as in tests that
        // write no file.
        std::filesystem::remove_all(DeviceFacts::Current().TemporaryCachePath);
        OutsideTest::TearDown();
    }
};

TEST_F(ShareSheetTest, CapturesTheFrameAsPngWritesTheSharedImageAndSharesIt) {
    ScreenCapture::SetFrameSource([] {
        CapturedImage image{3, 2, {}};
        // Six pixels of three bytes fill the 3 x 2 image. Red runs 0, 40, 80 up to 200, so a
        // shifted or swapped pixel shows in the comparison below.
        for (int i = 0; i < 6; ++i) image.Rgb.insert(image.Rgb.end(), {std::uint8_t(i * 40), 7, 200});
        return image;
    });
    const CapturedImage shot = ScreenCapture::CaptureScreen();
    const auto png = ScreenCapture::EncodeToPng(shot);
    const std::string path = (std::filesystem::path(DeviceFacts::TemporaryCachePath()) / "shared img.png").string();
    ASSERT_TRUE(ScreenCapture::WriteFile(path, png));
    ASSERT_TRUE(ScreenCapture::WriteFile(path, png)) << "overwrites";

    // The file decodes back to the captured pixels.
    png_image decoded{};
    decoded.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&decoded, path.c_str()));
    // The format goes between the two libpng calls: the first fills in the size, and
    // PNG_IMAGE_SIZE needs both to work out the buffer.
    decoded.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(decoded));
    ASSERT_TRUE(png_image_finish_read(&decoded, nullptr, pixels.data(), 0, nullptr));
    EXPECT_EQ(decoded.width, 3u);
    EXPECT_EQ(decoded.height, 2u);
    EXPECT_EQ(pixels, shot.Rgb);

    std::optional<ShareResult> result;
    std::string target;
    ShareSheet::Share({{path}, "Vorn", "I have made 10 score can u pass me? \nlink"},
                      [&](ShareResult r, const std::string& t) {
                          result = r;
                          target = t;
                      });
    // The callback must not run inside Share itself.
    EXPECT_FALSE(result);
    RunFor(0.6);
    EXPECT_EQ(result, ShareResult::Shared);
    EXPECT_EQ(target, "standin.share");
    EXPECT_EQ(ShareSheet::Test::Requests()[0].Subject, "Vorn");
}

TEST_F(ShareSheetTest, WithoutAFrameSourceTheCaptureHasTheScreenSize) {
    DeviceFacts::SetScreen(54, 96, 160);
    const CapturedImage shot = ScreenCapture::CaptureScreen();
    EXPECT_EQ(shot.Width, 54);
    EXPECT_EQ(shot.Height, 96);
    EXPECT_EQ(shot.Rgb.size(), 54u * 96u * 3u);
    // A 2 x 2 image needs 12 bytes and gets 3, so the encoder returns nothing.
    EXPECT_TRUE(ScreenCapture::EncodeToPng({2, 2, {1, 2, 3}}).empty()) << "pixel count does not match the size";
}

TEST_F(ShareSheetTest, AMissingFileOrATestResultMakesTheShareFail) {
    std::vector<std::string> results;
    const auto record = [&](ShareResult r, const std::string&) { results.push_back(ToString(r)); };
    // This share names a file that does not exist; the second one has no file and gets its outcome
    // from SetResult.
    ShareSheet::Share({{"/nonexistent/shared img.png"}, "Vorn", "text"}, record);
    ShareSheet::Test::SetResult(ShareResult::NotShared, "");
    ShareSheet::Share({{}, "Vorn", "text"}, record);
    RunFor(0.6);
    EXPECT_THAT(results, ElementsAre("NotShared", "NotShared"));
    EXPECT_EQ(Journal::Count("ShareSheet", "ShareDone"), 2u);
}

}  // namespace
}  // namespace Outside::Testing
