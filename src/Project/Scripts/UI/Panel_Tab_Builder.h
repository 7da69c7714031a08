#pragma once

#include <string>

#include "engine/core/Color.h"

namespace Engine {
class SceneObject;
}

namespace Vorn::UI {

class Panel_Tab;

/// A tab of the main screen that only shows its title over a coloured background (the shop and
/// skin tabs, until their own panels come).
class Panel_Tab_Builder {
public:
    static Panel_Tab& Build(Engine::SceneObject& canvas, const std::string& name, Engine::Color background,
                            const std::string& titleTerm);
};

}  // namespace Vorn::UI
