#pragma once

#include <memory>
#include <string>

#include "Project/Scripts/GameCore/SROptions.h"
#include "engine/outside/AdMediation.h"

namespace VESTRA::Core {

/// What the ad stack reads of the game outside the SDK: the debug options' ad switches and the
/// continue offer's flags of the current game. The switches read SROptions unless a test sets
/// its own; the continue offer fills in its flags when it is built, and until then they read as
/// in an untouched game (no continue used).
/// Main thread only.
struct Bridge_Game_Ads {
    /// `SROptions.CanShowInter`: the debug panel allows interstitials.
    bool (*CanShowInter)() = nullptr;
    /// `SROptions.IsAdDisabled`: the debug panel switched every ad off.
    bool (*IsAdDisabled)() = nullptr;
    /// `Manager_Continue.continueUsed`: the rewarded-video continue was chosen in this game.
    bool (*IsContinueUsed)() = nullptr;
    /// `Manager_Continue.payUsed`: a gold continue was paid in this game.
    bool (*IsPayUsed)() = nullptr;

    static Bridge_Game_Ads& Current();

    static bool ReadCanShowInter() {
        return Current().CanShowInter ? Current().CanShowInter() : SROptions::CanShowInter;
    }
    static bool ReadIsAdDisabled() {
        return Current().IsAdDisabled ? Current().IsAdDisabled() : SROptions::IsAdDisabled;
    }
    static bool ReadIsContinueUsed() { return Current().IsContinueUsed ? Current().IsContinueUsed() : false; }
    static bool ReadIsPayUsed() { return Current().IsPayUsed ? Current().IsPayUsed() : false; }
};

}  // namespace VESTRA::Core
