/*
 * Keeps one cross-promotion offer and its video on the device between launches. Awake restores the
 * saved offer, its time and the state of the video file, or drops them once they are too old; Init
 * then announces a cached video. Otherwise a backend response picks the offer, and the finished
 * download writes the file, saves the offer and raises the same event. The current offer gives the
 * video its file name, so it must be set before a download is stored and kept until the old file
 * is deleted.
 */
#include "sdk/Scripts/Internal/Promo_VESTRA_Cross.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <tuple>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "sdk/Scripts/Core/Clock_Utc.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Internal/Storage_Unity.h"
#include "sdk/Scripts/Internal/Utils/Constants.h"
#include "sdk/Scripts/Internal/Utils/Utils_Device.h"

namespace VESTRA::Internal {

namespace {

using Offer = Promo_VESTRA_Cross::Offer;
using Utils::Constants;

Core::Log& Logger() { return Core::Log::Instance(); }

/// The saved form of an offer: the record's property names as keys.
struct SavedOffer : Offer {
    // These keys are the saved format: renaming one loses that field from offers already on the
    // device.
    static constexpr auto JsonFields() {
        return std::tuple{
            Engine::JsonKey("AndroidBundleId", &Offer::AndroidBundleId),
            Engine::JsonKey("AppStoreId", &Offer::AppStoreId),
            Engine::JsonKey("ButtonText", &Offer::ButtonText),
            Engine::JsonKey("Format", &Offer::Format),
            Engine::JsonKey("Text", &Offer::Text),
            Engine::JsonKey("Url", &Offer::Url),
            Engine::JsonKey("ImpressionUrl", &Offer::ImpressionUrl),
            Engine::JsonKey("ClickUrl", &Offer::ClickUrl),
            Engine::JsonKey("GameId", &Offer::GameId),
            Engine::JsonKey("GameName", &Offer::GameName),
            Engine::JsonKey("Creative", &Offer::Creative),
        };
    }
};

// The cast matters: isalnum on a negative char is undefined. Dots and slashes do not pass, so a
// checked name cannot leave its folder.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

// all_of holds for empty text, hence the separate test.
bool IsPlainName(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), IsNameChar); }

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

/// The extension of the address's last path segment, its dot included; empty without one.
std::string UrlExtension(std::string_view url) {
    // Query and fragment go first, so their dots and slashes do not count: "a/clip.mp4?v=1.2"
    // gives ".mp4".
    url = url.substr(0, url.find_first_of("?#"));
    // Without a slash, npos + 1 wraps to 0 and the whole text is the segment.
    const std::string_view segment = url.substr(url.find_last_of('/') + 1);
    const std::size_t dot = segment.find_last_of('.');
    return dot == std::string_view::npos ? std::string() : std::string(segment.substr(dot));
}

std::int64_t ParseCacheTime(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "12x" parses 12 but stops early and throws. Awake catches
    // it.
    if (text.empty() || ec != std::errc() || at != end)
        throw std::runtime_error("The cross promotion's cache time is not a number: \"" + text + "\"");
    return value;
}

}  // namespace

std::string Promo_VESTRA_Cross::OfferJson(const Offer& offer) {
    SavedOffer saved;
    static_cast<Offer&>(saved) = offer;
    return Engine::Json::Serialize(saved);
}

Offer Promo_VESTRA_Cross::OfferFromJson(const std::string& json) { return Engine::Json::Deserialize<SavedOffer>(json); }

// The name is the game id plus a known extension in lower case: game "g7" with "clip.MP4" gives
// "g7.mp4". Anything else is refused, since both parts come from the offer.
std::optional<std::string> Promo_VESTRA_Cross::VideoFileName(const Offer& offer) {
    static constexpr std::array<std::string_view, 2> kVideoExtensions = {".mp4", ".webm"};
    const std::string extension = Lower(UrlExtension(offer.Url));
    const bool knownExtension =
        std::find(kVideoExtensions.begin(), kVideoExtensions.end(), extension) != kVideoExtensions.end();
    if (!IsPlainName(offer.GameId) || !knownExtension) {
        Logger().Warn(
            "Refused a cross promo video named after game \"" + offer.GameId + "\" and address \"" + offer.Url + "\"",
            "VideoFileName");
        return std::nullopt;
    }
    return offer.GameId + extension;
}

// Worked out from the current offer on each call, so without an offer there is no path, even if a
// file exists.
std::optional<std::filesystem::path> Promo_VESTRA_Cross::VideoPath() const {
    if (!_promoGame) return std::nullopt;
    const std::optional<std::string> name = VideoFileName(*_promoGame);
    if (!name) return std::nullopt;
    return _basePath / *name;
}

std::optional<std::string> Promo_VESTRA_Cross::StoreAddress(const Offer& offer) {
    const std::string_view id = offer.AndroidBundleId;
    bool plain = !id.empty();
    // The <= lets a trailing dot be seen: for "com." the second round starts at 4, equal to the
    // size, finds an empty part and refuses the id. "com.a" passes with the parts "com" and "a".
    for (std::size_t start = 0; plain && start <= id.size();) {
        const std::size_t dot = std::min(id.find('.', start), id.size());
        plain = IsPlainName(id.substr(start, dot - start));
        start = dot + 1;
    }
    if (!plain) {
        Logger().Warn("Refused a store page for the bundle id \"" + offer.AndroidBundleId + "\"", "StoreAddress");
        return std::nullopt;
    }
    return "market://details?id=" + offer.AndroidBundleId;
}

void Promo_VESTRA_Cross::Awake() {
    Mono_Auto_Singleton::Awake();
    GetSceneObject().DontDestroyOnLoad();
    _basePath = Engine::Application::PersistentDataPath() / FolderName;
    std::error_code made;
    // An existing folder is not an error here; a real failure is logged and Awake carries on.
    std::filesystem::create_directories(_basePath, made);
    if (made) Logger().Exception("Could not create " + _basePath.string() + ": " + made.message(), "Awake");

    auto& storage = Storage_Unity::Instance();
    try {
        if (storage.HasKey(Constants::CrossPromotionData)) {
            _promoGame = OfferFromJson(storage.GetString(Constants::CrossPromotionData));
            _lastCacheTime = ParseCacheTime(storage.GetString(Constants::CrossPromotionCacheTime));
            const std::optional<std::filesystem::path> video = VideoPath();
            std::error_code ignored;
            // A saved offer alone is not enough; if its file is gone, Init stays silent.
            _videoInCache = video && std::filesystem::is_regular_file(*video, ignored);
            Logger().Debug(
                "Found cached cross promo video: " + _promoGame->GameId + " at " + std::to_string(_lastCacheTime),
                "Awake");
        }
        if (Core::Clock_Utc::NowUnixMs() - _lastCacheTime > kCacheLifetimeMs) {
            _videoInCache = false;
            Logger().Debug("Cache expired for cross promo, will be requesting a new one if necessary", "Awake");
            // The offer still names its video here, so the file goes with the keys.
            DeleteLocalData();
            _promoGame.reset();
        } else {
            Logger().Debug("No requests will be made: cached Cross Promo video is ready to be played.", "Awake");
        }
    } catch (const std::exception& e) {
        // An unreadable offer or time counts as having no cache.
        Logger().Exception(e, "Awake");
        _videoInCache = false;
        _promoGame.reset();
    }
}

// Clears the file and the keys but not the fields in memory. Removing a file that does not exist
// is not an error.
void Promo_VESTRA_Cross::DeleteLocalData() {
    if (const std::optional<std::filesystem::path> video = VideoPath()) {
        std::error_code failed;
        std::filesystem::remove(*video, failed);
        if (failed)
            Logger().Exception("Could not delete " + video->string() + ": " + failed.message(), "DeleteLocalData");
    }
    auto& storage = Storage_Unity::Instance();
    storage.Delete(Constants::CrossPromotionData);
    storage.Delete(Constants::CrossPromotionCacheTime);
}

void Promo_VESTRA_Cross::Init(const std::string& /*userAdvertisingId*/) {
    Logger().Debug("Initializing Cross Promotion..", "Init");
    // Raised during this call, so listeners must subscribe before Init.
    if (_videoInCache && !OnCrossPromotionReady.IsEmpty()) OnCrossPromotionReady.Invoke();
}

void Promo_VESTRA_Cross::OnResponse_Get_Cross_Promotion(const std::vector<Offer>& offers) {
    constexpr const char* kTag = "OnResponse_Get_Cross_Promotion";
    Logger().Info("Got " + std::to_string(offers.size()) + " Cross Promotion ads:", kTag);
    std::vector<const Offer*> remaining;
    for (const Offer& offer : offers) {
        if (Utils::Utils_Device::IsPKWAppInstalled(offer.AndroidBundleId)) {
            Logger().Debug("Skipping installed app " + offer.GameName + " (" + offer.GameId + ")", kTag);
        } else {
            // Pointers into the caller's list, valid only during this call; the chosen offer is
            // therefore copied below.
            remaining.push_back(&offer);
        }
    }
    if (remaining.empty()) {
        Logger().Warn(
            "Tried to show cross promo, but either there are no adverts or this device has all of them "
            "installed.",
            kTag);
        DeleteLocalData();
        return;
    }
    // The first offer not installed wins, so the backend's order decides.
    _promoGame = *remaining.front();
    Logger().Debug("Setting current cross promo game to " + _promoGame->GameName + " (" + _promoGame->GameId, kTag);
}

void Promo_VESTRA_Cross::OnGetCrossPromotionError(const std::string& /*error*/) {
    Logger().Debug("Cross Promotion returned error!", "OnGetCrossPromotionError");
    DeleteLocalData();
}

// Relies on the offer chosen by OnResponse_Get_Cross_Promotion, which names the file and is saved
// with it.
void Promo_VESTRA_Cross::OnVideoDownloadComplete(const std::vector<std::uint8_t>& videoFileBytes) {
    if (videoFileBytes.empty() || !_promoGame) {
        OnError();
        return;
    }
    try {
        Logger().Info("Download success!", "OnVideoDownloadComplete");
        const std::optional<std::filesystem::path> video = VideoPath();
        if (!video) throw std::runtime_error("The cross promo offer gives no safe video file name");
        // Written aside and renamed, so a half-written video never passes for the cached one.
        const std::filesystem::path partial = video->string() + ".part";
        {
            std::ofstream out(partial, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(videoFileBytes.data()),
                      static_cast<std::streamsize>(videoFileBytes.size()));
            // Closed before the check, so that a failure while flushing also shows in the stream's
            // state.
            out.close();
            if (!out) throw std::runtime_error("Could not write " + partial.string());
        }
        std::filesystem::rename(partial, *video);
        _videoInCache = true;
        _lastCacheTime = Core::Clock_Utc::NowUnixMs();
        auto& storage = Storage_Unity::Instance();
        // Awake looks for the offer key and then expects a time, so the time is written first.
        storage.SetString(Constants::CrossPromotionCacheTime, std::to_string(_lastCacheTime));
        // The offer is kept with its time, so the next launch finds the video again.
        storage.SetString(Constants::CrossPromotionData, OfferJson(*_promoGame));
    } catch (const std::exception& e) {
        Logger().Exception(e, "OnVideoDownloadComplete");
        OnError();
        return;
    }
    // Outside the try, so a listener that throws does not cause the fresh video to be deleted.
    OnCrossPromotionReady.Invoke();
}

void Promo_VESTRA_Cross::OnError() {
    Logger().Warn("Error downloading cross promo video", "OnError");
    // Must come before the reset below, because the file's path is built from the offer.
    DeleteLocalData();
    _videoInCache = false;
    _lastCacheTime = 0;
    _promoGame.reset();
}

}  // namespace VESTRA::Internal
