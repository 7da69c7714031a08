#pragma once

namespace Vorn::Installers {

/// Plugs the game into the SDK's bridges: the save record, the event log's maker, the debug
/// switches, the saved "LevelCount" counter and the game settings that the SDK reads, and the
/// game's analytics that hear of paid impressions and watched ads. Not a container installer: the
/// SDK's objects exist before any scene's container, so this runs once the runtime exists, before
/// the SDK starts. Running it again binds the same and subscribes nothing twice. Main thread only.
class Installer_VESTRA_Bridges {
public:
    static void Install();
};

}  // namespace Vorn::Installers
