#pragma once

#include "Project/Scripts/Controllers/BasePopup.h"

namespace Vorn::Controllers {

/// The purchase cover: the store purchase service shows it while a purchase runs and hides it,
/// animated, when the purchase has succeeded or failed.
class Loading : public Engine::Clonable<Loading, BasePopup> {
public:
    Loading() = default;

    VORN_SCENE_FIELDS()
};

}  // namespace Vorn::Controllers
