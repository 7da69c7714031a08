/*
 * Places the active children of a transform on a grid by their running count.
 */
#include "Project/Scripts/UI/Layout_Grid.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Vorn::UI {

void Layout_Grid::Rebuild() {
    // Keeps the divisions below from dividing by zero.
    const int perRow = columns > 0 ? columns : 1;
    auto& transform = GetTransform();
    int placed = 0;
    for (int i = 0; i < transform.ChildCount(); ++i) {
        auto& child = transform.GetChild(i).GetSceneObject();
        if (!child.ActiveSelf()) continue;
        // With three per row, placed = 4 gives column 1, row 1.
        if (auto* rect = child.GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition({first.x + step.x * static_cast<float>(placed % perRow),
                                       first.y - step.y * static_cast<float>(placed / perRow)});
        // Hidden children take no cell.
        ++placed;
    }
}

}  // namespace Vorn::UI
