#include "Project/Scripts/Utils/Constants_Predefined.h"

#include "engine/core/Screen.h"

namespace Vorn::Utils {

namespace {

/// The screen height of the class's first use.
int ScreenHeightAtFirstUse() {
    static const int height = Engine::Screen::Height();
    return height;
}

}  // namespace

int Constants_Predefined::LeaderboardAnimationOutYPos() { return -2 * ScreenHeightAtFirstUse(); }

Engine::Vector2 Constants_Predefined::AnimationStartPos() {
    return {0.0f, 2.0f * static_cast<float>(ScreenHeightAtFirstUse())};
}

}  // namespace Vorn::Utils
