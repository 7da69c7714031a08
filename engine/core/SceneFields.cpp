/*
 * Defines the helpers that the field-copying templates call but cannot inline, because they see
 * Component and Transform only as declarations.
 */
#include "engine/core/SceneFields.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace Detail {
const Object* OwnerOf(const Transform& transform) { return &transform.GetSceneObject(); }
// The cast is unchecked, so the argument must really be a SceneObject.
Transform* TransformOf(Object& sceneObject) { return &static_cast<SceneObject&>(sceneObject).GetTransform(); }
}  // namespace Detail

void SceneFieldAccess::CopyEnabled(const Component& from, Component& to) { to._enabled = from._enabled; }

}  // namespace Engine
