/*
 * Forwards the free object functions to the current runtime. The destroy functions choose the
 * runtime's overload by the argument's dynamic type; an Object that is neither a scene object nor
 * a component is left alone, without a log line.
 */
#include "engine/core/Objects.h"

namespace Engine {

void Destroy(Object* object, double delay) {
    if (!object) return;
    if (auto* so = dynamic_cast<SceneObject*>(object)) Runtime::Current().Destroy(*so, delay);
    else if (auto* c = dynamic_cast<Component*>(object)) Runtime::Current().Destroy(*c, delay);
}

void DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* so = dynamic_cast<SceneObject*>(object)) Runtime::Current().DestroyImmediate(*so);
    else if (auto* c = dynamic_cast<Component*>(object)) Runtime::Current().DestroyImmediate(*c);
}

void DontDestroyOnLoad(SceneObject* object) {
    if (object) object->DontDestroyOnLoad();
}

SceneObject* Instantiate(const SceneObject& original, Transform* parent) {
    return Runtime::Current().Instantiate(original, parent);
}

}  // namespace Engine
