#pragma once

#include <cstdint>
#include <string>

#include "sdk/Scripts/Analytics/LevelStatus.h"
#include "sdk/Scripts/Core/Singleton_Auto.h"
#include "sdk/Scripts/Core/VESTRA.h"

namespace VESTRA::Internal {

/// Running sums of the player's value to the publisher, kept in the preference store: ad revenue in
/// all and per format, impressions per format, levels played and won, in-app purchase revenue and
/// its currency. Within the first day after first touch, each backend revenue threshold the player
/// reaches sends its one-time event "ad_whale_d0_pct_t" + percentile × 100; after each change, and
/// at each new session, the conversion-value query runs. Main thread only.
class Tracker_Conversion_Value : public Core::Singleton_Auto<Tracker_Conversion_Value> {
public:
    /// Events count until this many milliseconds after first touch.
    static constexpr std::int64_t kFirstDayMilliseconds = 86'399'999;
    static constexpr const char* kEventPrefix = "ad_whale_d0_pct_t";
    static constexpr const char* kSentKeyPrefix = "VESTRA.CPA.Sent.";

    /// One threshold event; `Sent` lives in the preference store, so it survives a crash.
    class CPAEvent {
    public:
        explicit CPAEvent(std::string name) : Name(std::move(name)) {}
        /// The percentile × 100 as text ("500").
        std::string Name;
        bool Sent() const;
        /// Written and flushed at once.
        void SetSent(bool sent);
    };

    /// Loads every sum; a missing key gives 0 (the currency: the empty text).
    void Init();

    // recorders
    /// A paid impression. AppOpen (or any other type) adds to the total revenue only.
    void OnImpression(Ads::AdUnitType type, float revenue);
    void OnLevel(Analytics::LevelStatus status);
    void OnInAppPurchase(double revenue, const std::string& currency);
    void OnSessionChange();
    /// Sends the threshold events the player has reached within the first day. A failure is logged
    /// and goes no further.
    void TrySendCPAEvents();

    // sums
    float GetSumRevenue() const { return _sumRevenue; }
    float GetSumBannerRevenue() const { return _sumBannerRevenue; }
    float GetSumInterstitialRevenue() const { return _sumInterstitialRevenue; }
    float GetSumRewardedRevenue() const { return _sumRewardedRevenue; }
    std::int32_t GetSumLevelEvents() const { return _sumLevelEvents; }
    std::int32_t GetSumSuccessfulLevelEvents() const { return _sumSuccessfulLevelEvents; }
    std::int32_t GetBannerImpressions() const { return _sumBannerImpressions; }
    std::int32_t GetInterstitialImpressions() const { return _sumInterstitialImpressions; }
    std::int32_t GetRewardedImpressions() const { return _sumRewardedImpressions; }
    const std::string& GetIAPCurrency() const { return _iapCurrency; }
    double GetIAPRevenue() const { return _sumIAPRevenue; }

private:
    friend class Core::Singleton_Auto<Tracker_Conversion_Value>;
    Tracker_Conversion_Value() = default;

    void GatherAndSend();

    float _sumRevenue = 0;
    float _sumBannerRevenue = 0;
    float _sumInterstitialRevenue = 0;
    float _sumRewardedRevenue = 0;
    double _sumIAPRevenue = 0;
    std::string _iapCurrency;
    std::int32_t _sumLevelEvents = 0;
    std::int32_t _sumSuccessfulLevelEvents = 0;
    std::int32_t _sumBannerImpressions = 0;
    std::int32_t _sumInterstitialImpressions = 0;
    std::int32_t _sumRewardedImpressions = 0;

    // saved keys (a stored format)
    static constexpr const char* _sumRevenueKey = "VESTRA.CVT.T";
    static constexpr const char* _sumBannerRevenueKey = "VESTRA.CVT.B";
    static constexpr const char* _sumInterstitialRevenueKey = "VESTRA.CVT.I";
    static constexpr const char* _sumRewardedRevenueKey = "VESTRA.CVT.R";
    static constexpr const char* _sumIAPRevenueKey = "VESTRA.CVT.TIAP";
    static constexpr const char* _iapCurrencyKey = "VESTRA.CVT.IAPC";
    static constexpr const char* _sumLevelEventsKey = "VESTRA.CVT.Lvl";
    static constexpr const char* _sumSuccessfulLevelEventsKey = "VESTRA.CVT.SLvl";
    static constexpr const char* _sumBannerImpressionsKey = "VESTRA.CVT.I.B";
    static constexpr const char* _sumInterstitialImpressionsKey = "VESTRA.CVT.I.I";
    static constexpr const char* _sumRewardedImpressionsKey = "VESTRA.CVT.I.R";
};

}  // namespace VESTRA::Internal
