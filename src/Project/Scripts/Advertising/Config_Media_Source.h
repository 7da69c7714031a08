#pragma once

#include "sdk/Scripts/Ads/Config_Media_Source.h"

namespace Vorn::Advertising {

/// The interstitial gate's media-source record; its shape belongs to the SDK, which builds it.
using Config_Media_Source = VESTRA::Ads::Config_Media_Source;

}  // namespace Vorn::Advertising
