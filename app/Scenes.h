#pragma once

/// The scenes of the game, registered by name with the current runtime.
namespace Scenes {

/// The first scene the process loads.
inline constexpr const char* kLoading = "Loading";

/// Registers every scene builder. Call once, after the runtime exists.
void RegisterAll();

}  // namespace Scenes
