#include "Scenes.h"

#include "Project/Scripts/Infrastructure/Scenes_Game.h"

namespace Scenes {

void RegisterAll() { Vorn::Infrastructure::Scenes_Game::RegisterAll(); }

}  // namespace Scenes
