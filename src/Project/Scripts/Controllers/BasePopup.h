#pragma once

#include "engine/core/Component.h"

namespace Vorn::Controllers {

/// Base of every popup of the game scene; popups come from Controller_Popup, pooled per class.
class BasePopup : public Engine::Component {
public:
    virtual void Show(bool isAnimation) = 0;
    virtual void Hide(bool isAnimation) = 0;
    virtual void ResetState() = 0;

protected:
    BasePopup() = default;
    BasePopup(const BasePopup&) = default;
};

}  // namespace Vorn::Controllers
