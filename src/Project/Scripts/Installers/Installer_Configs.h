#pragma once

#include <memory>

#include "engine/di/Installer.h"

namespace Vorn::Configs {
class Provider_Stages;
class Provider_Npc;
class Parser_Configs;
class Provider_Arcade_Level_Configs;
class Provider_Level_Configs;
class ShopConfig;
}  // namespace Vorn::Configs
namespace Vorn::StagesColors {
class Config_Stages_Colors_Palettes;
}

namespace Vorn::Installers {

/// The stage and opponent catalogues, the level tables and the shop catalogue. It loads and owns
/// them; a table that does not parse stops the composition with an error naming table, row and
/// field (an unusable shop catalogue is a logged error and an empty shop).
class Installer_Configs : public Engine::Installer {
public:
    Installer_Configs();
    ~Installer_Configs() override;
    void InstallBindings() override;

    /// The level tables once installed (compositions and tests read them); null before.
    Configs::Provider_Level_Configs* Levels() const { return _levels.get(); }
    /// The stage catalogue once installed; null before.
    Configs::Provider_Stages* Stages() const { return _stages.get(); }

private:
    std::unique_ptr<Configs::Provider_Stages> _stages;
    std::unique_ptr<Configs::Provider_Npc> _npcs;
    std::unique_ptr<Configs::Parser_Configs> _parser;
    std::unique_ptr<Configs::Provider_Arcade_Level_Configs> _arcade;
    std::unique_ptr<Configs::Provider_Level_Configs> _levels;
    std::unique_ptr<StagesColors::Config_Stages_Colors_Palettes> _palettes;
    std::unique_ptr<Configs::ShopConfig> _shop;
};

}  // namespace Vorn::Installers
