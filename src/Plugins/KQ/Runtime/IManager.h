#pragma once

namespace KQ {

/// Marker of every framework manager; the registry keys managers by their runtime class.
class IManager {
public:
    virtual ~IManager() = default;
};

}  // namespace KQ
