/*
 * Loads the game's configuration tables and offers them to the container. All tables are created
 * first, in dependency order, and bound afterwards, so an exception while loading leaves none of
 * them bound. The installer keeps ownership through its unique pointers.
 */
#include "Project/Scripts/Installers/Installer_Configs.h"

#include "Project/Scripts/Configs/Parser_Configs.h"
#include "Project/Scripts/Configs/Provider_Arcade_Level_Configs.h"
#include "Project/Scripts/Configs/Provider_Level_Configs.h"
#include "Project/Scripts/Configs/Provider_Npc.h"
#include "Project/Scripts/Configs/Provider_Stages.h"
#include "Project/Scripts/Configs/ShopConfig.h"
#include "Project/Scripts/StagesColors/Config_Stages_Colors_Palettes.h"
#include "engine/di/DiContainer.h"

namespace Vorn::Installers {

// Defined here because the header only forward-declares the owned types, and unique_ptr needs the
// complete type to delete them.
Installer_Configs::Installer_Configs() = default;
Installer_Configs::~Installer_Configs() = default;

void Installer_Configs::InstallBindings() {
    // Parsed at every composition of the game scene, after the settings store is ready.
    _stages = std::make_unique<Configs::Provider_Stages>(Configs::Provider_Stages::Load());
    _npcs = std::make_unique<Configs::Provider_Npc>(Configs::Provider_Npc::Load());
    // The parser is built on the stages and opponents, the arcade tables on the parser, and the
    // level tables on all but the opponents directly. Creating one earlier would dereference a
    // null pointer.
    _parser = std::make_unique<Configs::Parser_Configs>(*_stages, *_npcs);
    _arcade = std::make_unique<Configs::Provider_Arcade_Level_Configs>(*_parser);
    _levels = std::make_unique<Configs::Provider_Level_Configs>(*_arcade, *_parser, *_stages);
    _palettes = std::make_unique<StagesColors::Config_Stages_Colors_Palettes>(
        StagesColors::Config_Stages_Colors_Palettes::Load());
    _shop = std::make_unique<Configs::ShopConfig>(Configs::ShopConfig::Load());

    auto& c = Container();
    // Stages, opponents, levels and shop are bound under their interfaces, the other three under
    // their own classes; consumers must ask for exactly these types.
    c.Bind<Configs::IProvider_Stages>().FromInstance(*_stages);
    c.Bind<Configs::IProvider_Npc>().FromInstance(*_npcs);
    c.Bind<Configs::Parser_Configs>().FromInstance(*_parser);
    c.Bind<Configs::Provider_Arcade_Level_Configs>().FromInstance(*_arcade);
    c.Bind<Configs::IProvider_Level_Configs>().FromInstance(*_levels);
    c.Bind<StagesColors::Config_Stages_Colors_Palettes>().FromInstance(*_palettes);
    c.Bind<Configs::IProvider_Shop>().FromInstance(*_shop);
}

}  // namespace Vorn::Installers
