/*
 * Finds a tutorial's target by name and turns its position into one a view can stand on. The views
 * call Find first and check for null, since PlaceOn takes a reference and goes straight to
 * ScreenPlace.
 */
#include "Project/Scripts/Tutorial/ViewModels/Target_Tutorial_View.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Vorn::Tutorial::ViewModels {

Engine::SceneObject* Target_Tutorial_View::Find(const std::string& objectToClickName, const std::string& who) {
    Engine::SceneObject* target = Engine::SceneObject::Find(objectToClickName);
    if (!target)
        Engine::Log::Error(who + ": no object \"" + objectToClickName + "\" in the scene to point at; the step ends");
    return target;
}

Engine::Vector3 Target_Tutorial_View::ScreenPlace(const Engine::SceneObject& target) {
    const Engine::Vector3 world = target.GetTransform().Position();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return world;
    const Engine::Vector3 viewport = camera->ScreenToViewportPoint(world);
    // Scales the viewport's fractions to pixels: a viewport point of (0.5, 0.25) on a 1000 by 2000
    // screen gives (500, 500).
    return {viewport.x * static_cast<float>(Engine::Screen::Width()),
            viewport.y * static_cast<float>(Engine::Screen::Height()), viewport.z};
}

void Target_Tutorial_View::PlaceOn(Engine::RectTransform& view, const Engine::SceneObject& target) {
    view.GetTransform().SetPosition(ScreenPlace(target));
}

}  // namespace Vorn::Tutorial::ViewModels
