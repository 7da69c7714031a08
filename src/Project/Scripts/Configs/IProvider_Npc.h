#pragma once

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace Vorn::Configs {

/// A named opponent of the Challenge mode.
struct Npc {
    int Id = 0;
    std::string Name;
    std::string Gender;
    /// The balloon's picture in Challenge mode.
    Engine::SpritePtr Icon;
};

/// The opponent catalogue.
class IProvider_Npc {
public:
    virtual ~IProvider_Npc() = default;
    /// The first opponent with that id; null (logged) when none.
    virtual const Npc* GetNpcObject(int Id) const = 0;
    /// Every opponent id, in catalogue order.
    virtual std::vector<int> GetAllNpcId() const = 0;
};

}  // namespace Vorn::Configs
