/*
 * Hands out popups by class and takes them back for reuse. GetPopup takes an idle one from the
 * class's pool or has CreateNewPopup copy a template, then PreparePopup puts it on the active list
 * and shows it; ReturnToPool is the way back. The pool and the active list hold handles, so a
 * popup destroyed elsewhere is skipped when its entry is met. Construct must have run before a new
 * popup can be made.
 */
#include "Project/Scripts/Controllers/Controller_Popup.h"

#include <cxxabi.h>

#include <typeinfo>

#include <algorithm>
#include <cstdlib>

#include "Project/Scripts/Configs/PopupConfig.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"

namespace Vorn::Controllers {

void Controller_Popup::Construct(Engine::DiContainer& container, Configs::PopupConfig& popupConfig,
                                 Engine::Named<Engine::Transform, "ShowParent"> show) {
    _container = &container;
    config = &popupConfig;
    showParent = &static_cast<Engine::Transform&>(show);
}

void Controller_Popup::InjectDependencies(Engine::DiContainer& container) {
    // A subclass that stands in for the manager (a test double) brings its own popups.
    if (typeid(*this) != typeid(Controller_Popup)) return;
    container.Call(*this, &Controller_Popup::Construct);
}

// Demangles the type's name and cuts it after the last "::", so Vorn::UI::Panel_Rate_Us would give
// Panel_Rate_Us; if demangling fails, the raw name is used. __cxa_demangle allocates its result
// with malloc, hence std::free.
std::string Controller_Popup::PopupID(std::type_index popupClass) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(popupClass.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : popupClass.name();
    std::free(demangled);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

BasePopup& Controller_Popup::GetPopup(std::type_index popupClass) {
    auto& queue = pool[popupClass];
    BasePopup* popup = nullptr;
    while (!queue.empty() && !popup) {
        popup = queue.front().Get();  // a destroyed idle popup is dropped
        queue.pop_front();
    }
    if (!popup) popup = &CreateNewPopup(popupClass);
    PreparePopup(*popup);
    return *popup;
}

BasePopup& Controller_Popup::CreateNewPopup(std::type_index popupClass) {
    const std::string id = PopupID(popupClass);
    const Engine::SceneObject* prefab = config ? config->GetPrefab(id) : nullptr;
    if (!prefab || !_container) {
        std::string message = "[Popup] No template for the popup '" + id +
                              "': add a PopupConfig entry whose popupID is '" + id + "' with a registered template";
        Engine::Log::Error(message);
        throw PopupTemplateMissing(message);
    }
    Engine::SceneObject& copy = _container->InstantiatePrefab(*prefab, showParent);
    // Inactive children are searched too. The match is on the exact class, because ReturnToPool
    // would later file a subclass under its own type.
    for (auto* candidate : copy.GetComponentsInChildren<BasePopup>(true))
        if (std::type_index(typeid(*candidate)) == popupClass) return *candidate;
    std::string message = "[Popup] The template of '" + id + "' has no '" + id + "' component";
    Engine::Log::Error(message);
    throw PopupTemplateMissing(message);
}

void Controller_Popup::PreparePopup(BasePopup& popup) {
    // Appending keeps the list in the order of showing, which CloseAllPopups walks backwards.
    _activePopups.emplace_back(&popup);
    popup.GetTransform().SetParent(showParent, false);
    popup.GetSceneObject().SetActive(true);
    popup.Show(true);
}

void Controller_Popup::ReturnToPool(BasePopup& popup) {
    Engine::Handle<BasePopup> handle(&popup);
    std::erase(_activePopups, handle);
    popup.ResetState();
    // The key is the object's runtime class, not BasePopup, so the popup lands in the queue that
    // GetPopup reads for that class.
    auto& queue = pool[std::type_index(typeid(popup))];
    // A popup hidden twice (say by its own button and by CloseAllPopups) must not be handed out twice.
    if (std::find(queue.begin(), queue.end(), handle) == queue.end()) queue.push_back(handle);
}

void Controller_Popup::CloseAllPopups() {
    // Hiding changes the active list, so walk a copy: every popup is hidden, none skipped.
    auto shown = std::exchange(_activePopups, {});
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (auto* popup = it->Get()) popup->Hide(true);
}

}  // namespace Vorn::Controllers
