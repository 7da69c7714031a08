/*
 * Answers from its arguments alone and keeps no state; the order of the tests matters, because the
 * first refusal is the one reported.
 */
#include "sdk/Scripts/Ads/Gate_Interstitial.h"

namespace VESTRA::Ads {

Gate_Interstitial::Step Gate_Interstitial::Decide(const Inputs& in) {
    if (!in.CanShowInter || in.IsIgnoreTemporary) return Step::DebugOrHeld;
    if (!in.PlacementListed) return Step::Placement;
    if (!in.HasUnit) return Step::NoUnit;
    if (in.LevelCount < in.FirstInterstitialLevel) return Step::Level;
    // Reaching the limit exactly passes: 30 seconds against an interval of 30 is not refused.
    if (in.SecondsSinceInterstitial < in.InterstitialInterval) return Step::Interval;
    if (in.SecondsSinceRewarded < in.BlockingTimeAfterReward) return Step::AfterReward;
    if ((in.IsContinueUsed || in.IsPayUsed) && !in.ShowAfterRewardInGameFinish) return Step::Continue;
    if (!in.IsLoaded) return Step::NotLoaded;
    return Step::Show;
}

bool Gate_Interstitial::IsListed(const std::string& triggers, const std::string& placement) {
    std::string list;
    for (char c : triggers)
        if (c != ' ') list += c;
    std::string::size_type start = 0;
    while (true) {
        const auto comma = list.find(',', start);
        // "a, b,,c" is tested as "a", "b", "" and "c", so an empty placement matches here, while a
        // placement containing a space cannot match.
        if (list.compare(start, comma == std::string::npos ? std::string::npos : comma - start, placement) == 0)
            return true;
        if (comma == std::string::npos) return false;
        start = comma + 1;
    }
}

}  // namespace VESTRA::Ads
