#pragma once

#include <string>

#include "engine/core/Vector3.h"

namespace Engine {
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace Vorn::Tutorial::ViewModels {

/// The object a tutorial view points at, found by its name, and where on the screen it stands.
class Target_Tutorial_View {
public:
    /// The first active object so named; null, with an error naming it and `who`, when none.
    static Engine::SceneObject* Find(const std::string& objectToClickName, const std::string& who);
    /// The target's place for a view element: its world position taken by the main camera from
    /// screen to viewport units, then times the screen's size (x, y); z from the viewport point.
    /// Without a main camera, the world position itself (screen-space UI is in pixels already).
    static Engine::Vector3 ScreenPlace(const Engine::SceneObject& target);
    /// Puts `view` on the target's place.
    static void PlaceOn(Engine::RectTransform& view, const Engine::SceneObject& target);
};

}  // namespace Vorn::Tutorial::ViewModels
