#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Vorn::UI {

/// Lines up the active children of its object in rows of `columns`, left to right and top down:
/// the first at `first`, the next `step.x` to the right, each row `step.y` lower (anchored
/// positions). Laid out in LateUpdate and on Rebuild.
class Layout_Grid : public Engine::Clonable<Layout_Grid> {
public:
    Layout_Grid() = default;
    Layout_Grid(const Layout_Grid&) = default;

    /// Places the children now.
    void Rebuild();

    // scene values
    int columns = 1;
    Engine::Vector2 first;
    Engine::Vector2 step;

protected:
    void LateUpdate() override { Rebuild(); }
};

}  // namespace Vorn::UI
