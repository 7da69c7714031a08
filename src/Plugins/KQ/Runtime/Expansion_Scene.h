#pragma once
// Scene-object helpers of Expansion (transforms, names, colours).
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace KQ::Expansion {

enum class AnchorsType : std::int32_t {
    Top_Left = 0,
    Top_Center = 1,
    Top_Right = 2,
    Top_Stretch = 3,
    Center_Left = 4,
    Center_Center = 5,
    Center_Right = 6,
    Center_Stretch = 7,
    Bottom_Left = 8,
    Bottom_Center = 9,
    Bottom_Right = 10,
    Bottom_Stretch = 11,
    Stretch_Left = 12,
    Stretch_Center = 13,
    Stretch_Right = 14,
    Stretch_Stretch = 15,
};

/// Replace one coordinate of the world (or local) position, keeping the other two.
void SetPositionX(Engine::Transform& transform, float value, bool isLocal = false);
void SetPositionY(Engine::Transform& transform, float value, bool isLocal = false);
void SetPositionZ(Engine::Transform& transform, float value, bool isLocal = false);
/// Local position and angles zero, local scale one.
void ResetTransform(Engine::Transform& transform);

/// The scene object of the component's parent transform; null for a root.
template <class T>
Engine::SceneObject* GetParent(const T& component) {
    Engine::Transform* parent = component.GetTransform().Parent();
    return parent ? &parent->GetSceneObject() : nullptr;
}

/// The object's T, added first when it has none.
template <class T>
T& TryGetCompontent(Engine::SceneObject& obj) {
    if (T* found = obj.GetComponent<T>()) return *found;
    return obj.AddComponent<T>();
}

/// Destroys every child (only the active ones unless includeNoShown), at the end of the frame or at once.
void DestoryChild(Engine::Transform& parent, bool includeNoShown = true, bool isImmediate = false);

/// The path of names from the root (or the first object up whose name is the root's) down to obj.
std::string GetFullName(const Engine::SceneObject& obj, const std::string& cur = "");

/// "#RRGGBB", "#RGB", "#RGBA" or "#RRGGBBAA", with or without "#"; opaque white when unreadable.
Engine::Color HexToColor(std::string_view strings);

/// "(x, y, z)" to a vector; parentheses optional. Fewer than three parts throws std::out_of_range.
Engine::Vector3 ToVector3(std::string_view text);

}  // namespace KQ::Expansion
