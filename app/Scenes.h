#pragma once

#include <string>

/// The scenes of the game, registered by name with the current runtime.
namespace Scenes {

/// The first scene the process loads.
inline constexpr const char* kLoading = "Loading";

/// Registers every scene builder. Call once, after the runtime exists.
void RegisterAll();
/// Reads the stage `stageId` and registers the play-test scene over it; false, with the reason
/// on stderr, when the stage cannot be read.
bool RegisterStageTest(const std::string& stageId);

}  // namespace Scenes
