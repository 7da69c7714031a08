/*
 * Reflects a mesh's vertices about the centre lines of the object's rect, working on a copied list
 * that is then stored back.
 */
#include "Plugins/KQ/Runtime/UIFlip.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace KQ {

void UIFlip::ModifyMesh(Engine::Mesh& mesh) {
    if (!IsActiveAndEnabled()) return;
    vertexCache = mesh.Vertices();
    const Engine::RectTransform* rect = Engine::RectTransform::Of(GetTransform());
    const Engine::Rect r = rect ? rect->GetRect() : Engine::Rect();
    const float cx = r.x + r.width / 2.0f;
    const float cy = r.y + r.height / 2.0f;
    for (Engine::Vector3& v : vertexCache) {
        // Mirroring about c is 2c - v: with the centre at 50, x = 20 becomes 80.
        if (m_Horizontal) v.x = 2.0f * cx - v.x;
        if (m_Veritical) v.y = 2.0f * cy - v.y;
        v.z = 0.0f;
    }
    mesh.SetVertices(vertexCache);
    vertexCache.clear();
}

}  // namespace KQ
