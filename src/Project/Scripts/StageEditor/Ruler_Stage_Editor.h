#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Vorn::StageEditor {

/// A ruler of numbered marks one unit apart, for reading heights in the play-test scene.
class Ruler_Stage_Editor : public Engine::Clonable<Ruler_Stage_Editor> {
public:
    Ruler_Stage_Editor() = default;

    /// Replaces the marks with `size` + 1 of them, "0" at the ruler up to `size` units above it.
    void ApplySize(int size);

    /// The mark template's name (see Scene_Stage_Editor).
    std::string _prefab;

    VORN_SCENE_FIELDS(_prefab)
};

}  // namespace Vorn::StageEditor
