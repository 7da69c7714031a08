#pragma once

namespace Vorn::Items {
class IProvider_Items;
}
namespace Vorn::Controllers {
class Controller_Items;
}

namespace Vorn::Data {

/// Moves the legacy skin records of the save record into owned items and equipped skins.
class Controller_Player_Data {
public:
    Controller_Player_Data() = default;

    /// Each legacy record gives "balloon_" or "protector_" + each open index (a warning for an id the
    /// catalogue lacks) and equips its selected index; the legacy records are then emptied.
    void TryMigrateOldSkins(Items::IProvider_Items& itemsProvider, Controllers::Controller_Items& itemsController);
};

}  // namespace Vorn::Data
