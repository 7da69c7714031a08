/*
 * Keeps bound handlers in a flat list searched by exact path, so when one path is added twice the
 * earlier handler is found.
 */
#include "sdk/Scripts/gRPC/Common/ServerServiceDefinition.h"

#include <utility>

namespace Pkw::Io::Common {

void ServerServiceDefinition::AddMethod(const MethodBase& method, UnaryHandler handler) {
    _entries.push_back({method.FullName(), std::move(handler)});
}

const ServerServiceDefinition::Entry* ServerServiceDefinition::Find(std::string_view path) const {
    for (const auto& entry : _entries) {
        if (entry.Path == path) return &entry;
    }
    return nullptr;
}

}  // namespace Pkw::Io::Common
