#pragma once

#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "Project/Scripts/Controllers/BasePopup.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Inject.h"

namespace Engine {
class DiContainer;
class Transform;
}  // namespace Engine

namespace Vorn::Configs {
class PopupConfig;
}

namespace Vorn::Controllers {

/// No template for a popup class: PopupConfig has no entry whose popupID is the class name, or
/// the entry's template is not registered. The message names the class.
class PopupTemplateMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The popup manager: one first-in-first-out pool of idle popups per popup class; a request that
/// finds its pool empty makes a new popup from the template listed in PopupConfig under the class
/// name (through the container, so the popup's own injections run). Main thread only.
class Controller_Popup : public Engine::Component, public Engine::IInjectable {
public:
    Controller_Popup() = default;

    void Construct(Engine::DiContainer& container, Configs::PopupConfig& config,
                   Engine::Named<Engine::Transform, "ShowParent"> showParent);
    void InjectDependencies(Engine::DiContainer& container) override;

    /// A shown popup of class T, already animating in; configure it after this call. Throws
    /// PopupTemplateMissing (after logging it) when T has no template.
    template <class T>
    T& GetPopup() {
        static_assert(std::is_base_of_v<BasePopup, T>, "popups derive from BasePopup");
        return static_cast<T&>(GetPopup(std::type_index(typeid(T))));
    }
    /// A new popup of class T from its template, under the show parent. Throws PopupTemplateMissing.
    template <class T>
    T& CreateNewPopup() {
        static_assert(std::is_base_of_v<BasePopup, T>, "popups derive from BasePopup");
        return static_cast<T&>(CreateNewPopup(std::type_index(typeid(T))));
    }
    /// Active, under the show parent, shown with animation.
    virtual void PreparePopup(BasePopup& popup);
    /// Called by a popup's hide: it leaves the active list and joins its class's pool (once, however
    /// often it is hidden).
    virtual void ReturnToPool(BasePopup& popup);
    /// Hides every active popup, animated, the last shown first; the active list is empty at once.
    virtual void CloseAllPopups();

    // state, for the screens and tests
    const std::vector<Engine::Handle<BasePopup>>& ActivePopups() const { return _activePopups; }
    /// Idle popups of a class, oldest first.
    template <class T>
    int PoolCount() const {
        auto it = pool.find(std::type_index(typeid(T)));
        return it == pool.end() ? 0 : static_cast<int>(it->second.size());
    }
    /// The class name without namespace, as PopupConfig names it.
    static std::string PopupID(std::type_index popupClass);

protected:
    virtual BasePopup& GetPopup(std::type_index popupClass);
    virtual BasePopup& CreateNewPopup(std::type_index popupClass);

private:
    Engine::DiContainer* _container = nullptr;
    Configs::PopupConfig* config = nullptr;
    Engine::Transform* showParent = nullptr;
    std::map<std::type_index, std::deque<Engine::Handle<BasePopup>>> pool;
    std::vector<Engine::Handle<BasePopup>> _activePopups;
};

}  // namespace Vorn::Controllers
