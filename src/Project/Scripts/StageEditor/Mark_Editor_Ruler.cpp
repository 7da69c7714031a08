/*
 * Passes a mark's label to its text mesh, doing nothing when none is set.
 */
#include "Project/Scripts/StageEditor/Mark_Editor_Ruler.h"

#include "engine/text/TextMesh.h"

namespace Vorn::StageEditor {

void Mark_Editor_Ruler::SetText(const std::string& text) {
    if (auto* shown = _textMeshPro.Get()) shown->SetText(text);
}

}  // namespace Vorn::StageEditor
