#pragma once

namespace VESTRA::Internal::Utils {

/// The platform's tracking permission.
enum class TrackingAuthorizationStatus : int { NOT_DETERMINED = 0, RESTRICTED = 1, DENIED = 2, AUTHORIZED = 3 };

}  // namespace VESTRA::Internal::Utils
