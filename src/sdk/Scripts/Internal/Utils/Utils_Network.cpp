/*
 * Tells the two kinds of reachability apart, each with its own query; both answers are false while
 * the network is not reachable.
 */
#include "sdk/Scripts/Internal/Utils/Utils_Network.h"

#include "engine/outside/DeviceFacts.h"

namespace VESTRA::Internal::Utils {

bool Utils_Network::IsConnectedViaWifi() {
    return Outside::DeviceFacts::Reachability() == Outside::NetworkReachability::ReachableViaLocalAreaNetwork;
}

bool Utils_Network::IsConnectedViaCarrier() {
    return Outside::DeviceFacts::Reachability() == Outside::NetworkReachability::ReachableViaCarrierDataNetwork;
}

}  // namespace VESTRA::Internal::Utils
