/*
 * Holds the one Ravlo_Format that the Banner methods share.
 */
#include "sdk/Scripts/Ravlo/Banner.h"

#include "engine/outside/AdMediation.h"

namespace VESTRA::Ravlo {

Ravlo_Format& Banner::Format() {
    // Built on the first call and kept, so cached modes and steps last for the process.
    static Ravlo_Format format({
        "banner",
        "Trying to set ceiling for banner CPM for Ad Unit: ",
        "Ravlo is disabled for banner or has mode: ",
        "Ceiling for the first banner impression: ",
        &Outside::AdMediation::SetBannerExtraParameter,
    });
    return format;
}

}  // namespace VESTRA::Ravlo
