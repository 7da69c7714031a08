/*
 * Converts a saved start time into elapsed seconds: 2500 ms later gives 2.5.
 */
#include "sdk/Scripts/Ads/Max/Subscriptions_Ad_Sdk.h"

#include "sdk/Scripts/Core/Clock_Utc.h"

namespace VESTRA::Ads::Max {

double SecondsSince(long long startUnixMs) {
    return static_cast<double>(Core::Clock_Utc::NowUnixMs() - startUnixMs) / 1000.0;
}

}  // namespace VESTRA::Ads::Max
