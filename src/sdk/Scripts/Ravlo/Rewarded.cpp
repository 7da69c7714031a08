/*
 * Supplies the one history object behind the rewarded calls, built on the first call and kept with
 * its caches until the process ends.
 */
#include "sdk/Scripts/Ravlo/Rewarded.h"

#include "engine/outside/AdMediation.h"

namespace VESTRA::Ravlo {

Ravlo_Format& Rewarded::Format() {
    static Ravlo_Format format({
        "rewarded",
        "Trying to set ceiling for rewarded Ad Unit: ",
        "Ravlo is quitting for rewarded because its mode: ",
        "Ceiling for the first rewarded is: ",
        &Outside::AdMediation::SetRewardedAdExtraParameter,
    });
    return format;
}

}  // namespace VESTRA::Ravlo
