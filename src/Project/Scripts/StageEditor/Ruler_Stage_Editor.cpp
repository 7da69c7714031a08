/*
 * Rebuilds the ruler's marks as children of its own object, clearing the old ones first so that
 * repeated calls do not pile up.
 */
#include "Project/Scripts/StageEditor/Ruler_Stage_Editor.h"

#include "Project/Scripts/StageEditor/Mark_Editor_Ruler.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"

namespace Vorn::StageEditor {

void Ruler_Stage_Editor::ApplySize(int size) {
    Engine::Transform& t = GetTransform();
    // Backwards, because destroying a child shifts the ones after it.
    for (int i = t.ChildCount() - 1; i >= 0; --i) Engine::DestroyImmediate(&t.GetChild(i).GetSceneObject());
    // Size 3 gives marks 0 to 3; a negative size leaves the ruler empty.
    for (int k = 0; k <= size; ++k) {
        Engine::SceneObject* copy = Engine::Templates::Instantiate(_prefab, &t);
        auto* mark = copy ? copy->GetComponent<Mark_Editor_Ruler>() : nullptr;
        // Stops at the first failure, as further copies would come from the same template.
        if (!mark) {
            Engine::Log::Error("Ruler_Stage_Editor: the template \"" + _prefab + "\" has no Mark_Editor_Ruler");
            if (copy) Engine::DestroyImmediate(copy);
            return;
        }
        mark->SetText(std::to_string(k));
        copy->GetTransform().SetPosition(t.Position() + Engine::Vector3{0.0f, static_cast<float>(k), 0.0f});
    }
}

}  // namespace Vorn::StageEditor
