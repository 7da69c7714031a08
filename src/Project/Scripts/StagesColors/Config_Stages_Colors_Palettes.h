#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Project/Scripts/StagesColors/Palette_Stage_Color.h"

namespace Vorn::StagesColors {

/// The palette groups of the arcade levels and of the Challenge stages.
class Config_Stages_Colors_Palettes {
public:
    /// The authored file under the assets folder.
    static constexpr const char* AssetPath = "Configs/Config_Stages_Colors_Palettes.json";

    std::vector<Group_Stage_Colors_Palette> ArcadeColorPalettesGroups;
    std::vector<Group_Stage_Colors_Palette> ChallengeColorPalettesGroups;

    /// Reads the authored palettes from the assets folder. Throws Config_Error naming the file, the
    /// group and the field when the file is missing or wrong, or when a group holds fewer than two
    /// palettes (the chooser must be able to change palette between two levels of one group).
    static Config_Stages_Colors_Palettes Load();
    /// The same from a text at hand; `source` names it in errors.
    static Config_Stages_Colors_Palettes FromText(std::string_view text, const std::string& source);
};

}  // namespace Vorn::StagesColors
