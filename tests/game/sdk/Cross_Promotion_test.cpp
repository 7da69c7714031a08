// The cross-promotion cache and its panel, and the middle rate-us panel, on the SDK's prompt
// canvas. The SDK's wall clock is held still, so cache ages are exact.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/media/VideoPlayer.h"
#include "engine/outside/DeviceFacts.h"
#include "engine/outside/NativeBridge.h"
#include "engine/outside/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "sdk/Scripts/Analytics/EventBase.h"
#include "sdk/Scripts/Internal/Promo_VESTRA_Cross.h"
#include "sdk/Scripts/Internal/Storage_Unity.h"
#include "sdk/Scripts/Internal/Utils/Constants.h"
#include "sdk/Scripts/UI/Middle_Rate_Us_Panel.h"
#include "sdk/Scripts/UI/Panel_Cross_Promotion.h"

namespace {

using VESTRA::Internal::Promo_VESTRA_Cross;
using VESTRA::Internal::Storage_Unity;
using VESTRA::Internal::Utils::Constants;
using VESTRA::UI::Middle_Rate_Us_Panel;
using VESTRA::UI::Panel_Cross_Promotion;
using Offer = Promo_VESTRA_Cross::Offer;

// Every cache age below is counted back from this instant, because SetUp makes the SDK clock
// return it on each call. A cache time of kNow - kDayMs is therefore one day old, however long the
// test itself takes.
constexpr std::int64_t kNow = 1'800'000'000'000;
constexpr std::int64_t kDayMs = 86'400'000;

// The id and the address are parameters because the video's file name comes from these two: the
// defaults give "skyline-2.mp4". A test that needs another name, store id or creative changes the
// returned copy.
Offer SomeOffer(const std::string& gameId = "skyline-2", const std::string& url = "https://cdn.example/v/clip.mp4") {
    Offer offer;
    offer.GameId = gameId;
    offer.GameName = "Skyline";
    offer.Url = url;
    offer.Text = "Build the tallest tower";
    offer.ButtonText = "Get it free";
    offer.AndroidBundleId = "com.vorn.skyline";
    offer.Creative = "tower-30s";
    return offer;
}

// Base for the cache tests and, through the two classes derived from it, for both panels. It holds
// the clock, records the promotion events and can leave a cache behind as if an earlier launch had
// written it.
class CrossPromotionTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        VESTRA::Core::Clock_Utc::SetSource([] { return kNow; });
        // Only event types that start with "cross_promo_" are kept: rfind with position 0 can
        // match only at the start. Each becomes one string, such as "cross_promo_click
        // skyline-2/Skyline/tower-30s", so a single comparison covers the type and its three
        // values.
        VESTRA::Analytics::GRPC_Analytics::Test::SetObserver([this](const VESTRA::Analytics::EventBase& e) {
            if (e.EventType().rfind("cross_promo_", 0) == 0)
                _events.push_back(e.EventType() + " " + e.Data("game_id") + "/" + e.Data("game_name") + "/" +
                                  e.Data("creative"));
        });
    }
    void TearDown() override {
        // The observer holds a pointer to this fixture, so it is taken out before the base tears
        // down and the fixture goes away.
        VESTRA::Analytics::GRPC_Analytics::Test::SetObserver(nullptr);
        BackendFixture::TearDown();
    }

    static Storage_Unity& Storage() { return Storage_Unity::Instance(); }
    std::filesystem::path Folder() const { return _dataDir / Promo_VESTRA_Cross::FolderName; }

    /// What an earlier download left: the offer, its time and (unless told) its video.
    void SaveCache(const Offer& offer, const std::string& cacheTime, bool withVideo = true) {
        // Both keys are written straight to storage, past the cache object, so a cache that
        // already exists is not told. Call NewCache() afterwards to have them read. The file
        // always ends in ".mp4", which fits only offers whose address has that extension.
        Storage().SetString(Constants::CrossPromotionData, Promo_VESTRA_Cross::OfferJson(offer));
        Storage().SetString(Constants::CrossPromotionCacheTime, cacheTime);
        // Stopping here leaves keys that point to a video that was not written, the state the
        // panel's playback failure test needs.
        if (!withVideo) return;
        std::filesystem::create_directories(Folder());
        std::ofstream(Folder() / (offer.GameId + ".mp4")) << "video bytes";
    }
    /// The cache as a new process restores it.
    Promo_VESTRA_Cross& NewCache() {
        // The old instance is destroyed and a frame run before Instance() is asked again, so what
        // comes back has to be built from storage. A reference from an earlier call must not be
        // used after this.
        if (auto* old = Promo_VESTRA_Cross::ExistingInstance()) {
            Engine::Destroy(&old->GetSceneObject());
            _runtime->RunFrames(1);
        }
        // Cleared after the old cache is gone and before the new one is made, so the lines and
        // exception counts a test reads start with the restore itself.
        _log->Clear();
        return *Promo_VESTRA_Cross::Instance();
    }
    // True when either key is left, so a false result proves that both are gone, while a true one
    // does not prove that both are there.
    static bool HasKeys() {
        return Storage().HasKey(Constants::CrossPromotionData) || Storage().HasKey(Constants::CrossPromotionCacheTime);
    }
    bool HasLine(const std::string& line) const {
        // The whole message must match, level tag included. A line with a variable ending needs
        // the log's own Contains instead.
        for (const auto& l : _log->Lines())
            if (l.message == line) return true;
        return false;
    }

    std::vector<std::string> _events;
};

// ---- the cache ----

TEST_F(CrossPromotionTest, ACachedVideoStaysInUseForSixtyDaysAndGoesWithItsKeysAfter) {
    struct Case {
        const char* name;
        std::int64_t age;
        bool kept;
    };
    // The limit is inclusive. Sixty days are 60 * 86,400,000 = 5,184,000,000 ms, so a cache time
    // of 1,794,816,000,000 is still kept and one millisecond earlier is dropped. The product
    // exceeds 32 bits, which is why the day length is a 64-bit constant.
    const Case cases[] = {
        {"a day old", kDayMs, true},
        {"exactly 60 days old", 60 * kDayMs, true},
        {"60 days and 1 ms old", 60 * kDayMs + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written again for each row, because a row that expires removes the keys and the video.
        SaveCache(SomeOffer(), std::to_string(kNow - c.age));
        auto& cache = NewCache();
        EXPECT_EQ(cache.IsReady(), c.kept);
        EXPECT_EQ(cache.Game().has_value(), c.kept);
        EXPECT_EQ(HasKeys(), c.kept);
        EXPECT_EQ(std::filesystem::exists(Folder() / "skyline-2.mp4"), c.kept) << "the video goes with its keys";
        // Expected in every row, the expired one too: the restore reports what it found whatever
        // the age turns out to be. The two lines checked after it exclude each other and tell the
        // outcome.
        EXPECT_TRUE(HasLine("[DEBUG]VESTRA/Awake: Found cached cross promo video: skyline-2 at " +
                            std::to_string(kNow - c.age)));
        EXPECT_EQ(HasLine("[DEBUG]VESTRA/Awake: Cache expired for cross promo, will be requesting a new one if "
                          "necessary"),
                  !c.kept);
        EXPECT_EQ(HasLine("[DEBUG]VESTRA/Awake: No requests will be made: cached Cross Promo video is ready to be "
                          "played."),
                  c.kept);
    }
}

TEST_F(CrossPromotionTest, AnUnreadableCacheIsLoggedStartsEmptyAndKeepsItsKeys) {
    struct Case {
        const char* name;
        std::string offer;
        std::optional<std::string> cacheTime;
    };
    // The second row matters most: 1799999999999 is 1 ms before kNow, so a parser that stopped at
    // the "x" would take it for a fresh time. The whole text has to be a number. The last row has
    // a good time, which leaves the cut-off JSON as the only reason to fail.
    const Case cases[] = {
        {"a time that is not a number", Promo_VESTRA_Cross::OfferJson(SomeOffer()), "yesterday"},
        {"a number with more after it", Promo_VESTRA_Cross::OfferJson(SomeOffer()), "1799999999999x"},
        {"no time", Promo_VESTRA_Cross::OfferJson(SomeOffer()), std::nullopt},
        {"an offer that is not JSON", "{\"GameId\": ", std::to_string(kNow)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The time left by the row before would otherwise turn the "no time" row into a readable
        // cache.
        Storage().Delete(Constants::CrossPromotionCacheTime);
        Storage().SetString(Constants::CrossPromotionData, c.offer);
        if (c.cacheTime) Storage().SetString(Constants::CrossPromotionCacheTime, *c.cacheTime);
        auto& cache = NewCache();
        EXPECT_FALSE(cache.IsReady());
        EXPECT_FALSE(cache.Game().has_value());
        // Exactly one, since NewCache() emptied the log just before the restore. The offer's key
        // must survive, unlike after an expiry, which deletes it.
        EXPECT_EQ(_log->Count(Engine::LogLevel::Exception), 1);
        EXPECT_TRUE(Storage().HasKey(Constants::CrossPromotionData));
    }
}

TEST_F(CrossPromotionTest, TheVideoFileIsNamedOnlyFromAPlainIdAndAVideoExtension) {
    struct Case {
        const char* gameId;
        const char* url;
        std::optional<std::string> name;
    };
    // The id may hold letters, digits, "-" and "_", but no dot or slash, and may not be empty. The
    // extension is read from the last part of the path, before any "?" or "#", and lower-cased:
    // "clip.WebM?sig=a.b#t=1" gives "webm", not "b". A dot in a folder name, as in "v.mp4/clip",
    // does not count.
    const Case cases[] = {
        {"skyline-2", "https://cdn.example/v/clip.mp4", "skyline-2.mp4"},
        {"Sky_Line", "https://cdn.example/v/clip.WebM?sig=a.b#t=1", "Sky_Line.webm"},
        {"../x", "https://cdn.example/v/clip.mp4", std::nullopt},
        {"/etc/passwd", "https://cdn.example/v/clip.mp4", std::nullopt},
        {"a.b", "https://cdn.example/v/clip.mp4", std::nullopt},
        {"", "https://cdn.example/v/clip.mp4", std::nullopt},
        {"skyline", "https://cdn.example/v/clip.sh", std::nullopt},
        {"skyline", "https://cdn.example/v/clip", std::nullopt},
        {"skyline", "https://cdn.example/v.mp4/clip", std::nullopt},
        {"skyline", "https://cdn.example/v/clip.mp4/../../x.mp4\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gameId) + " " + c.url);
        // Emptied for each row so that the warning count belongs to this one call: none for a name
        // given, one for a refusal.
        _log->Clear();
        EXPECT_EQ(Promo_VESTRA_Cross::VideoFileName(SomeOffer(c.gameId, c.url)), c.name);
        EXPECT_EQ(_log->Count(Engine::LogLevel::Warning), c.name ? 0 : 1) << "a refusal is warned";
    }
}

TEST_F(CrossPromotionTest, TheStorePageIsBuiltOnlyFromAPlainBundleId) {
    struct Case {
        const char* bundleId;
        std::optional<std::string> address;
    };
    // Dots may only separate parts that are not empty, so a leading, trailing or doubled dot is
    // refused. A "&" would add a second parameter to the store address and a "/" would change its
    // path; both give no address at all, not a cleaned-up one.
    const Case cases[] = {
        {"com.vorn.skyline", "market://details?id=com.vorn.skyline"},
        {"sky_line-2", "market://details?id=sky_line-2"},
        {"com..skyline", std::nullopt},
        {".com.skyline", std::nullopt},
        {"com.skyline.", std::nullopt},
        {"com.skyline&referrer=x", std::nullopt},
        {"com/skyline", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundleId);
        Offer offer = SomeOffer();
        offer.AndroidBundleId = c.bundleId;
        EXPECT_EQ(Promo_VESTRA_Cross::StoreAddress(offer), c.address);
    }
}

TEST_F(CrossPromotionTest, TheFirstOfferNotInstalledBecomesTheGameAndNoneLeftClearsTheKeys) {
    Offer installed = SomeOffer("tower-1");
    installed.GameName = "Tower";
    installed.AndroidBundleId = "com.vorn.tower";
    Offer first = SomeOffer("skyline-2"), second = SomeOffer("meadow-3");
    second.AndroidBundleId = "com.vorn.meadow";
    // Only the tower's bundle id is marked as installed. The other two offers both qualify, so the
    // choice between them shows that list order decides.
    Outside::NativeBridge::Test::SetInstalledApp("com.vorn.tower", true);
    auto& cache = NewCache();

    cache.OnResponse_Get_Cross_Promotion({installed, first, second});
    ASSERT_TRUE(cache.Game().has_value());
    EXPECT_EQ(cache.Game()->GameId, "skyline-2");
    const std::string tag = "VESTRA/OnResponse_Get_Cross_Promotion: ";
    EXPECT_TRUE(HasLine("[INFO]" + tag + "Got 3 Cross Promotion ads:"));
    EXPECT_TRUE(HasLine("[DEBUG]" + tag + "Skipping installed app Tower (tower-1)"));
    EXPECT_TRUE(HasLine("[DEBUG]" + tag + "Setting current cross promo game to Skyline (skyline-2"))
        << "the line has no closing parenthesis";

    // The keys are put back so that their absence afterwards can only come from the call under
    // test. This list holds nothing but the installed game, so no offer remains to choose.
    SaveCache(first, std::to_string(kNow));
    cache.OnResponse_Get_Cross_Promotion({installed});
    EXPECT_TRUE(HasLine("[WARN]" + tag +
                        "Tried to show cross promo, but either there are no adverts or this device has all of "
                        "them installed."));
    EXPECT_FALSE(HasKeys());

    // Stored once more, because the response before has just removed them. An error reply must
    // clear the cache in the same way as an empty choice.
    SaveCache(first, std::to_string(kNow));
    cache.OnGetCrossPromotionError("unavailable");
    EXPECT_TRUE(HasLine("[DEBUG]VESTRA/OnGetCrossPromotionError: Cross Promotion returned error!"));
    EXPECT_FALSE(HasKeys());
}

TEST_F(CrossPromotionTest, ADownloadedVideoIsKeptAndTheNextProcessFindsIt) {
    auto& cache = NewCache();
    int ready = 0;
    auto subscription = cache.OnCrossPromotionReady.Subscribe([&] { ++ready; });
    cache.OnResponse_Get_Cross_Promotion({SomeOffer()});
    // Three bytes stand in for the download. The cache names the file from the offer chosen in the
    // call before, so the response has to come first.
    cache.OnVideoDownloadComplete({'m', 'p', '4'});
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(cache.IsReady());
    EXPECT_TRUE(HasLine("[INFO]VESTRA/OnVideoDownloadComplete: Download success!"));
    std::ifstream video(Folder() / "skyline-2.mp4");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(video), {}), "mp4");
    // The time kept is that of the finished download, read from the held clock. The next restore
    // thus sees an age of zero.
    EXPECT_EQ(Storage().GetString(Constants::CrossPromotionCacheTime), std::to_string(kNow));
    // With a video already in place, Init raises the ready event again instead of leaving a late
    // listener waiting, which takes the count from 1 to 2.
    cache.Init("");
    EXPECT_EQ(ready, 2) << "Init tells a listener the video is there";

    // The subscription belongs to the cache that NewCache() is about to destroy, so it is dropped
    // while that cache still exists. The first reference is not used from here on.
    subscription.Reset();
    auto& restored = NewCache();
    EXPECT_TRUE(restored.IsReady());
    ASSERT_TRUE(restored.Game().has_value());
    EXPECT_EQ(restored.Game()->ButtonText, "Get it free");
    EXPECT_EQ(restored.Game()->Creative, "tower-30s");
}

TEST_F(CrossPromotionTest, AFailedDownloadClearsTheCache) {
    struct Case {
        const char* name;
        std::optional<Offer> offer;
        std::vector<std::uint8_t> bytes;
        bool logsException;
    };
    // Three ways to fail with one outcome: nothing received, nothing to name the file after, and
    // an id that gives no file name. Only the last logs an exception besides the warning. The
    // second row relies on the first having cleared the keys, so that its cache starts without an
    // offer.
    const Case cases[] = {
        {"no bytes", SomeOffer(), {}, false},
        {"no offer", std::nullopt, {'v'}, false},
        {"an offer naming no safe file", SomeOffer("../../prefs"), {'v'}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier download's keys, unless there is to be no offer at all.
        if (c.offer) SaveCache(SomeOffer("older"), std::to_string(kNow));
        auto& cache = NewCache();
        // The new offer takes the place of the restored "older" one, so the download that follows
        // is judged by the new id.
        if (c.offer) cache.OnResponse_Get_Cross_Promotion({*c.offer});
        int ready = 0;
        auto subscription = cache.OnCrossPromotionReady.Subscribe([&] { ++ready; });
        cache.OnVideoDownloadComplete(c.bytes);
        EXPECT_EQ(ready, 0);
        EXPECT_FALSE(cache.IsReady());
        EXPECT_FALSE(cache.Game().has_value());
        // The restored cache carried kNow as its time, so zero shows that the object's own state
        // was reset along with the stored keys.
        EXPECT_EQ(cache.LastCacheTime(), 0);
        EXPECT_FALSE(HasKeys());
        EXPECT_TRUE(HasLine("[WARN]VESTRA/OnError: Error downloading cross promo video"));
        EXPECT_EQ(_log->Count(Engine::LogLevel::Exception), c.logsException ? 1 : 0);
        EXPECT_FALSE(std::filesystem::exists(_dataDir / "prefs.mp4"));
    }
}

// ---- the panel ----

class CrossPromotionPanelTest : public CrossPromotionTest {
protected:
    // Takes the panel the canvas already holds and does not make one. The result is used
    // unchecked, so the fixture's canvas has to be up first.
    static Panel_Cross_Promotion& Panel() { return *Panel_Cross_Promotion::ExistingInstance(); }
    // Reads the flag of the object that is shown and hidden, not that of the panel component,
    // which exists while nothing is on screen.
    static bool PanelShown() { return Panel().CrossPromoGO.Get()->ActiveSelf(); }
};

TEST_F(CrossPromotionPanelTest, WithoutASavedOfferShowDoesNothingAndWritesNothing) {
    // Lines from start-up are dropped so that the log can be required to stay empty. NewCache() is
    // deliberately not called here, as it would create the cache whose absence is checked at the
    // end.
    _log->Clear();
    Panel().Show();
    _runtime->RunFrames(3);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(_log->Lines().empty());
    EXPECT_FALSE(std::filesystem::exists(Folder())) << "not even the cache was made";
}

TEST_F(CrossPromotionPanelTest, TheCachedVideoPlaysWithTheOffersTextsAndAClickOpensItsStorePage) {
    SaveCache(SomeOffer(), std::to_string(kNow - kDayMs));
    // Restores the one-day-old offer before Show, well inside the sixty days. The texts and the
    // address are set by Show itself and are checked before a frame runs; playing, the picture and
    // the impression are checked after three frames.
    NewCache();
    Panel().Show();
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Panel().HeadlineText.Get()->Text(), "Build the tallest tower");
    EXPECT_EQ(Panel().ButtonText.Get()->Text(), "Get it free");
    EXPECT_EQ(Panel().Player.Get()->Url(), "file://" + (Folder() / "skyline-2.mp4").string());
    _runtime->RunFrames(3);
    EXPECT_TRUE(Panel().Player.Get()->IsPlaying());
    EXPECT_NE(Panel().Image.Get()->GetTexture(), nullptr) << "the picture shows the video";
    EXPECT_EQ(_events, (std::vector<std::string>{"cross_promo_impression skyline-2/Skyline/tower-30s"}));

    // Pressed through the button's event, which proves that the panel is connected to it. One
    // press both reports the click and opens the store address built from the offer's bundle id.
    Panel().PlayButton.Get()->OnClick().Invoke();
    EXPECT_EQ(_events.back(), "cross_promo_click skyline-2/Skyline/tower-30s");
    EXPECT_EQ(Outside::UrlOpener::OpenedUrls(), (std::vector<std::string>{"market://details?id=com.vorn.skyline"}));

    Panel().CloseButton.Get()->OnClick().Invoke();
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Panel().Player.Get()->IsPlaying());
}

TEST_F(CrossPromotionPanelTest, AVideoThatWillNotPlayHidesThePanelAndReportsNoImpression) {
    // The keys are good but the file is absent, so the player is the one to fail. Its error
    // handler hides the panel, and no impression is counted for a video nobody saw.
    SaveCache(SomeOffer(), std::to_string(kNow - kDayMs), /*withVideo=*/false);
    NewCache();
    Panel().Show();
    _runtime->RunFrames(3);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(_events.empty());
    // Contains rather than HasLine, because the player's own words follow "error: ".
    EXPECT_TRUE(_log->Contains(Engine::LogLevel::Info, "[DEBUG]VESTRA/PlayerOnError: VideoPlayer: error: "));

    // An offer whose store id is not plain: the click is reported, no page opens.
    Offer odd = SomeOffer();
    odd.AndroidBundleId = "com.vorn&x=1";
    SaveCache(odd, std::to_string(kNow - kDayMs));
    NewCache();
    Panel().Show();
    _runtime->RunFrames(3);
    Panel().OnPlayClick();
    EXPECT_EQ(_events.back(), "cross_promo_click skyline-2/Skyline/tower-30s");
    EXPECT_TRUE(Outside::UrlOpener::OpenedUrls().empty());
}

// ---- the middle rate-us panel ----

class RateUsPanelTest : public CrossPromotionTest {
protected:
    static Middle_Rate_Us_Panel& Panel() { return *Middle_Rate_Us_Panel::ExistingInstance(); }
    // Fetched from the panel on each call. Its scale, not its active flag, tells whether the text
    // is visible: 0 is hidden and 1 is full size.
    static Engine::RichText& Review() { return *Panel()._reviewText.Get(); }
    static float ScaleOf(Engine::Component& c) { return c.GetTransform().LocalScale().x; }
    static void SetDevelopmentBuild(bool development) {
        // Starts from the current facts and changes one flag, so everything else the device
        // reports stays as the fixture set it.
        Outside::DeviceInfo info = Outside::DeviceFacts::Current();
        info.DevelopmentBuild = development;
        Outside::DeviceFacts::Set(info);
    }
};

TEST_F(RateUsPanelTest, OpenShowsTheSettingsTextHiddenUntilAYes) {
    Panel().Open(nullptr);
    EXPECT_TRUE(Panel().IsOpen());
    EXPECT_EQ(Review().Text(), "Please rate us");
    EXPECT_EQ(ScaleOf(Review()), 0.0f);
    Panel().Close(nullptr);
    // Changed between two openings, which shows that the text is read each time the panel opens
    // and not once at start. Without a remote value the built-in "Please rate us" is used.
    Config().GetRemoteData()["rate_us_text"] = "Five stars?";
    Panel().Open(nullptr);
    EXPECT_EQ(Review().Text(), "Five stars?");
    int completed = 0;
    Panel().Close([&] { ++completed; });
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_EQ(completed, 1);
}

TEST_F(RateUsPanelTest, AYesShrinksTheButtonsBringsTheTextBackAndClosesAfterAbout1275Ms) {
    Panel().Open(nullptr);
    auto& rect = *Review().GetComponent<Engine::RectTransform>();
    const Engine::Vector2 place = rect.AnchoredPosition();
    int completed = 0;
    Panel().OnYes([&] { ++completed; });
    // The text jumps down by kTextDrop at once, before any frame, and later rises back to the
    // place noted above. That place has to be read before OnYes.
    EXPECT_EQ(rect.AnchoredPosition().y, place.y - Middle_Rate_Us_Panel::kTextDrop);

    _runtime->RunFrames(12);  // 0.2 s: the buttons are gone, the text is coming in
    EXPECT_EQ(ScaleOf(*Panel()._yesButton.Get()), 0.0f);
    EXPECT_EQ(ScaleOf(*Panel()._noButton.Get()), 0.0f);
    EXPECT_EQ(ScaleOf(Review()), 1.0f);
    EXPECT_GT(Review().GetColor().a, 0.0f);

    _runtime->RunFrames(48);  // 1 s: the text is in place, the panel still up
    EXPECT_TRUE(Panel().IsOpen());
    EXPECT_EQ(rect.AnchoredPosition(), place);
    EXPECT_EQ(Review().GetColor().a, 1.0f);
    EXPECT_EQ(completed, 0);
    // Continues the count from the 12 + 48 frames already run, at 60 frames a second. The limit of
    // 120 frames ends the loop after two seconds if the panel stays up. The expected 1.275 s are
    // 76.5 frames, so with four frames of tolerance 73 to 80 pass.
    int frames = 60;
    while (Panel().IsOpen() && frames < 120) {
        _runtime->RunFrames(1);
        ++frames;
    }
    // Each tween of the chain starts in the update after the one before ends: a frame apiece.
    EXPECT_NEAR(frames / 60.0, 1.275, 4 / 60.0);
    EXPECT_EQ(completed, 1);

    Panel().Open(nullptr);
    EXPECT_EQ(ScaleOf(*Panel()._yesButton.Get()), 1.0f) << "the buttons are back for the next time";
}

TEST_F(RateUsPanelTest, TheRAndTKeysWorkOnlyInADevelopmentBuild) {
    for (const bool development : {false, true}) {
        SCOPED_TRACE(development ? "development build" : "player's build");
        SetDevelopmentBuild(development);
        // In a development build R opens the panel and T closes it. In a player's build both are
        // ignored, so after the Open call below the panel is still up when T has been fed, which
        // is why the second expectation is negated. The last Close lets the next round begin with
        // the panel down.
        Engine::Input::FeedKey('R');
        _runtime->RunFrames(1);
        EXPECT_EQ(Panel().IsOpen(), development);
        Panel().Open(nullptr);
        Engine::Input::FeedKey('t');
        _runtime->RunFrames(1);
        EXPECT_EQ(Panel().IsOpen(), !development);
        Panel().Close(nullptr);
    }
}

}  // namespace
