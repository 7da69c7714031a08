#pragma once

namespace Vorn::Infrastructure {

/// The game's scenes and templates, registered by name with the current runtime.
class Scenes_Game {
public:
    /// The first scene: the loading controller and the service starter.
    static constexpr const char* LoadingSceneName = "Loading";
    static constexpr const char* GameSceneName = "Game";

    /// Binds the SDK's bridges to the game, then registers the templates ("Prefabs/VESTRA", "Prefabs/GDPRCanvas",
    /// "GameManagers/Manager_Save") and the scenes "Loading" and "Game". Call once, after the runtime exists.
    static void RegisterAll();
};

}  // namespace Vorn::Infrastructure
