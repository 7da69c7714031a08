/*
 * Builds the badge tree on demand; the map owns the nodes, while parent and child links are plain
 * pointers to them.
 */
#include "Plugins/KQ/Runtime/Manager_Notificaion.h"

#include "Plugins/KQ/Runtime/Exceptions.h"

namespace KQ {

Manager_Notificaion::Manager_Notificaion() {
    auto root = std::make_unique<Notification>("root", "root", nullptr);
    _rootNode = root.get();
    _map.emplace("root", std::move(root));
}

// Recurses on the text before the last '/': root/shop/daily asks for root/shop, which asks for
// root. A path such as shop/daily ends at shop and throws before any node is made.
Notification& Manager_Notificaion::Find(const std::string& path) {
    if (const auto it = _map.find(path); it != _map.end()) return *it->second;
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) throw ArgumentException("badge path needs a parent: '" + path + "'");
    Notification& parent = Find(path.substr(0, slash));
    auto node = std::make_unique<Notification>(path.substr(slash + 1), path, &parent);
    Notification& created = *node;
    parent._children.push_back(&created);
    _map.emplace(path, std::move(node));
    return created;
}

}  // namespace KQ
