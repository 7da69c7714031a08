#pragma once

#include <vector>

#include "Project/Scripts/Configs/IProvider_Npc.h"
#include "engine/di/Inject.h"

namespace Vorn::Configs {

/// The opponent catalogue asset.
class Provider_Npc : public IProvider_Npc {
public:
    using Interfaces = Engine::Interfaces<IProvider_Npc>;
    static constexpr const char* AssetPath = "Configs/Provider_Npc.json";

    std::vector<Npc> _Npcs;
    const std::vector<Npc>& Npcs() const { return _Npcs; }

    /// Throws Config_Error naming the file, the row and the field.
    static Provider_Npc Load();

    const Npc* GetNpcObject(int Id) const override;
    std::vector<int> GetAllNpcId() const override;
};

}  // namespace Vorn::Configs
