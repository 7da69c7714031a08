/*
 * Asks for the platform's reachability on each call; carrier and local-area connections both count
 * as connected.
 */
#include "sdk/Scripts/Internal/Utils/Utils_Internet_Connection.h"

#include "engine/outside/DeviceFacts.h"

namespace VESTRA::Internal::Utils {

bool Utils_Internet_Connection::IsConnected() {
    return Outside::DeviceFacts::Reachability() != Outside::NetworkReachability::NotReachable;
}

}  // namespace VESTRA::Internal::Utils
