#pragma once

#include <optional>
#include <string>

namespace Outside {

/// What covers the whole window while an outside SDK shows its own screen.
enum class OverlayKind { Interstitial, Rewarded, AppOpen, PurchaseConfirm };

struct OverlayState {
    OverlayKind Kind = OverlayKind::Interstitial;
    /// The ad-unit id of an ad, the product id of a purchase.
    std::string Subject;
    /// Seconds until it closes by itself; negative when it waits for the player.
    double RemainingSeconds = 0;
};

/// The one full-window overlay of the stand-ins, as the window front end draws
/// it. Nothing is rendered here. Main thread only.
class Overlay {
public:
    static bool IsShowing();
    static std::optional<OverlayState> Current();

    /// Used by the stand-ins. `closesAt` is on the `Scheduler` clock; a negative
    /// value means the overlay stays until it is hidden.
    static void Show(OverlayKind kind, std::string subject, double closesAt);
    static void Hide();
};

}  // namespace Outside
