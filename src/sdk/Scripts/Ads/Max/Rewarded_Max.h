#pragma once

#include <cstdint>
#include <string>

#include "sdk/Scripts/Ads/Max/Subscriptions_Ad_Sdk.h"
#include "sdk/Scripts/Ads/RewardedAd.h"

namespace VESTRA::Ads::Max {

/// The rewarded unit on the ad-mediation SDK. A show completes exactly once, with true when the
/// reward event came: the SDK may send the reward just before or just after the close, so a close
/// without a reward waits kLateRewardSeconds of real time for it before it completes with false.
/// The closed show's completion is set aside for that wait, and a new show ends the wait first
/// (the closed one completes with false), so the wait never completes the new show.
class Rewarded_Max : public RewardedAd {
public:
    /// How long a close without a reward waits for a late one (real seconds).
    static constexpr double kLateRewardSeconds = 0.5;

    Rewarded_Max(std::string adUnit, bool autoFetch);
    ~Rewarded_Max() override;

    void Show(const std::string& placement) override;
    void Request() override;
    bool IsLoaded() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    void OnHidden();
    void OnReward();
    /// Completes the closed show with the reward flag and writes its watch result.
    void FinishClosedShow();
    /// Stops the wait for a late reward and completes the closed show with what came.
    void EndLateRewardWait();
    Engine::Routine WaitForLateReward();

    std::int64_t _adRequestStartTime = 0;
    bool _receivedReward = false;
    bool _isClicked = false;
    bool _isWatched = false;
    /// The show closed and its completion waits for a late reward.
    bool _awaitingLateReward = false;
    /// The completion of the show that closed, apart from that of a show started since.
    Callbacks_Once<bool> _closedShowCompletion;
    Engine::RoutineHandle _lateRewardWait;
    bool isFirstRewardedVideoRequest = true;
    Subscriptions_Ad_Sdk _subscriptions;
};

}  // namespace VESTRA::Ads::Max
