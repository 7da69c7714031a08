#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "Plugins/KQ/Runtime/IManager.h"
#include "Plugins/KQ/Runtime/Notification.h"

namespace KQ {

/// The badge tree, addressed by '/'-separated paths from "root" (root/shop/daily).
/// Nodes are never removed. Main thread only.
class Manager_Notificaion : public IManager {
public:
    Manager_Notificaion();

    /// The node of the path, created with any missing ancestors. A path other than "root"
    /// without '/' throws ArgumentException.
    Notification& Find(const std::string& path);
    Notification& Root() { return *_rootNode; }

private:
    Notification* _rootNode = nullptr;
    std::unordered_map<std::string, std::unique_ptr<Notification>> _map;
};

}  // namespace KQ
