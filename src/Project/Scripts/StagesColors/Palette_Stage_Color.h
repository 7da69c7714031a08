#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace Vorn::StagesColors {

/// One palette: the stage background, the static obstacles and the moving ones.
struct Palette_Stage_Color {
    Engine::Color BackgroundColor;
    Engine::Color StaticObstacleColor;
    Engine::Color DynamicObstacleColor;
};

/// Palettes chosen from at random, never the same one twice in a row.
struct Group_Stage_Colors_Palette {
    std::string Name;
    std::vector<Palette_Stage_Color> Palettes;
};

}  // namespace Vorn::StagesColors
