/*
 * Defines the ItemKind names of the component kinds that UIItem holds; full specialisations are
 * ordinary functions, so their bodies belong in one source file.
 */
#include "Plugins/KQ/Runtime/UIItem.h"

namespace KQ {

template <>
const char* ItemKind<Engine::Image>::Name() {
    return "Image";
}
template <>
const char* ItemKind<Engine::RichText>::Name() {
    return "RichText";
}
template <>
const char* ItemKind<Engine::Button>::Name() {
    return "Button";
}
// The text here is "GameObject", unlike the other kinds, whose text equals their type name.
template <>
const char* ItemKind<Engine::SceneObject>::Name() {
    return "GameObject";
}
template <>
const char* ItemKind<Engine::RectTransform>::Name() {
    return "RectTransform";
}
template <>
const char* ItemKind<Engine::Animator>::Name() {
    return "Animator";
}
template <>
const char* ItemKind<Engine::Slider>::Name() {
    return "Slider";
}
template <>
const char* ItemKind<Engine::Camera>::Name() {
    return "Camera";
}
template <>
const char* ItemKind<Engine::MeshRenderer>::Name() {
    return "MeshRenderer";
}

}  // namespace KQ
