/*
 * Holds the one slot table that the game fills and the SDK reads, created empty on first use.
 */
#include "sdk/Scripts/Core/Bridge_Game_Ads.h"

namespace VESTRA::Core {

Bridge_Game_Ads& Bridge_Game_Ads::Current() {
    static Bridge_Game_Ads bridge;
    return bridge;
}

}  // namespace VESTRA::Core
