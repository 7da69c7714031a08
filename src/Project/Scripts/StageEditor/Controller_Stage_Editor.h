#pragma once

#include "engine/core/Component.h"

namespace Vorn::StageEditor {

/// Marks the stage play-test scene's root; it holds nothing and does nothing.
class Controller_Stage_Editor : public Engine::Clonable<Controller_Stage_Editor> {
public:
    Controller_Stage_Editor() = default;
};

}  // namespace Vorn::StageEditor
