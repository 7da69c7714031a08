#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "sdk/Scripts/Core/Mono_Auto_Singleton.h"
#include "sdk/Scripts/Data/Response_Get_Cross_Promotion.h"

namespace VESTRA::Internal {

/// The one promoted game of the publisher kept on the device: its offer under "VESTRA.CrossPromo",
/// its video in "VESTRACrossVideos" of the data folder, both dropped 60 days after the download.
/// The video's file name comes from the offer, so only a plain id and a known video extension make
/// one; the store page is built only from a plain bundle id. Main thread only.
class Promo_VESTRA_Cross : public Core::Mono_Auto_Singleton<Promo_VESTRA_Cross> {
public:
    using Offer = Data::Response_Get_Cross_Promotion;

    static constexpr const char* FolderName = "VESTRACrossVideos";
    /// How long a downloaded video stays in use: 60 days.
    static constexpr std::int64_t kCacheLifetimeMs = 5'184'000'000;

    Promo_VESTRA_Cross() = default;

    /// Raised when a cached video is ready to be played.
    Engine::Event<> OnCrossPromotionReady;

    bool IsReady() const { return _videoInCache; }
    const std::optional<Offer>& Game() const { return _promoGame; }
    const std::filesystem::path& BasePath() const { return _basePath; }
    /// The Unix milliseconds of the cached download; 0 without one.
    std::int64_t LastCacheTime() const { return _lastCacheTime; }

    /// Raises OnCrossPromotionReady when a video is cached; the advertising id is not used.
    void Init(const std::string& userAdvertisingId);
    /// Takes the first offer whose game is not installed here.
    void OnResponse_Get_Cross_Promotion(const std::vector<Offer>& offers);
    void OnGetCrossPromotionError(const std::string& error);
    /// Keeps the downloaded video of the current offer and starts its 60 days.
    void OnVideoDownloadComplete(const std::vector<std::uint8_t>& videoFileBytes);
    void OnError();
    /// Deletes the current offer's video, then both saved keys.
    void DeleteLocalData();

    /// `GameId` + the extension of `Url` ("abc-1.mp4"); none, with a warning, when the id holds
    /// anything but letters, digits, "_" and "-", or the extension is not mp4 or webm.
    static std::optional<std::string> VideoFileName(const Offer& offer);
    /// The current offer's video file inside BasePath; none without an offer or a safe name.
    std::optional<std::filesystem::path> VideoPath() const;
    /// "market://details?id=" + `AndroidBundleId`; none, with a warning, unless the id is
    /// dot-separated parts of letters, digits, "_" and "-".
    static std::optional<std::string> StoreAddress(const Offer& offer);

    /// The offer as saved: its property names as keys.
    static std::string OfferJson(const Offer& offer);
    /// Throws when the text is not such a record.
    static Offer OfferFromJson(const std::string& json);

protected:
    /// Restores the cache and lets an expired one go.
    void Awake() override;

private:
    bool _videoInCache = false;
    std::int64_t _lastCacheTime = 0;
    std::optional<Offer> _promoGame;
    std::filesystem::path _basePath;
};

}  // namespace VESTRA::Internal
