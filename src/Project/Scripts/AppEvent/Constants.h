#pragma once

namespace Vestra {

/// Saved-key names of the player-lifecycle and purchase analytics (engine preference store).
struct Constants {
    /// int; 1 once the first launch has been reported.
    static constexpr const char* KeyFirstGameOpen = "FirstOpenGame";
    /// text; the application version of the first launch.
    static constexpr const char* RegisterVersion = "RegisterVersion";
    /// text; UTC date-time of the first launch, invariant culture.
    static constexpr const char* FirstLoginDateTime = "FirstLoginDateTime";
    /// int; launches reported so far.
    static constexpr const char* LoginCount = "LoginCount";
    /// text; local date-time of the last game entry, invariant culture.
    static constexpr const char* FirstDateTime = "FirstDateTime";
    /// int; 1 once the player has bought something.
    static constexpr const char* FirstPay = "FirstPay";
    /// float; sum of purchase list prices.
    static constexpr const char* TotalRevenue = "total_revenue";
    /// int; number of purchases.
    static constexpr const char* TotalPurchaseTime = "total_purchase_time";
};

}  // namespace Vestra
