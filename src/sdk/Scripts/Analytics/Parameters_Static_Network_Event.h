#pragma once

namespace VESTRA::Analytics {

/// The connectivity facts every SDK event carries; the SDK root sets them at its creation and
/// refreshes them every second.
struct Parameters_Static_Network_Event {
    static inline bool IsConnectedToInternet = false;
    static inline bool IsConnectedViaWifi = false;
};

}  // namespace VESTRA::Analytics
