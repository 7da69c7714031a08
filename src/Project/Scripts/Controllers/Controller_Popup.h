#pragma once

#include <typeindex>

#include "Project/Scripts/Controllers/BasePopup.h"
#include "engine/core/Component.h"

namespace Vorn::Controllers {

/// The popup manager: one pool per popup class; a missing popup is made from the template named
/// after its class.
class Controller_Popup : public Engine::Component {
public:
    /// A shown popup of class T, already animating in; configure it after this call.
    template <class T>
    T& GetPopup() {
        return static_cast<T&>(GetPopup(std::type_index(typeid(T))));
    }
    template <class T>
    T& CreateNewPopup() {
        return static_cast<T&>(CreateNewPopup(std::type_index(typeid(T))));
    }
    virtual void PreparePopup(BasePopup& popup) = 0;
    virtual void ReturnToPool(BasePopup& popup) = 0;
    /// Hides every active popup, the last shown first.
    virtual void CloseAllPopups() = 0;

protected:
    Controller_Popup() = default;
    Controller_Popup(const Controller_Popup&) = default;
    virtual BasePopup& GetPopup(std::type_index popupClass) = 0;
    virtual BasePopup& CreateNewPopup(std::type_index popupClass) = 0;
};

}  // namespace Vorn::Controllers
