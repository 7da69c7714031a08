#pragma once

#include <string>

namespace Vorn::Items {

/// A collectible thing of the catalogue, known by its id.
class Item {
public:
    virtual ~Item() = default;

    const std::string& Id() const { return _id; }
    /// The item may be handed out as a chapter gift.
    bool CanBeGift() const { return _canBeGift; }

    std::string _id;
    bool _canBeGift = false;
};

}  // namespace Vorn::Items
