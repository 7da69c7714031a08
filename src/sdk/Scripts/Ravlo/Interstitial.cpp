/*
 * Holds the one Ravlo_Format behind the Interstitial methods, separate from the banner's state.
 */
#include "sdk/Scripts/Ravlo/Interstitial.h"

#include "engine/outside/AdMediation.h"

namespace VESTRA::Ravlo {

Ravlo_Format& Interstitial::Format() {
    // Built on the first call; later calls return the same object with its cached settings.
    static Ravlo_Format format({
        "interstitial",
        "Trying to set ceiling for interstitial Ad Unit: ",
        "Ravlo is disabled for interstitial or has mode: ",
        "Ceiling for first interstitial: ",
        &Outside::AdMediation::SetInterstitialExtraParameter,
    });
    return format;
}

}  // namespace VESTRA::Ravlo
