#pragma once

#include "Project/Scripts/Data/Data_Persistence_Core.h"

namespace Vorn::Items {
class IProvider_Items;
}
namespace Vorn::Controllers {
class Controller_Items;
}

namespace Vorn::Data {

/// Moves the progress of older versions into the save record and the loose saved values: the
/// legacy save file once, when the game scene's container builds this, and the record's legacy
/// skin records when the skins controller is built.
class Controller_Player_Data {
public:
    /// The data block of the legacy file that holds the progress.
    static constexpr const char* UnacceptedReleaseDataKey = "player_data";

    /// Reads the legacy file of the persistent data folder with the build's password, then
    /// TryMigrateOldData.
    Controller_Player_Data();
    /// The same with a reader of its own (another folder or password).
    explicit Controller_Player_Data(Data_Persistence_Core persistenceCore);

    /// When the file was read: copies every member of "player_data" that the file has, in a fixed
    /// order, into the record and the loose values (a member the file lacks keeps the value there;
    /// one of another type is skipped with a warning naming it), saves, and deletes the file once
    /// the save is on disk. A file without "player_data" is deleted and changes nothing. An
    /// unread file, or a save that did not reach the disk, leaves the file for the next start.
    void TryMigrateOldData();

    /// Each legacy record gives "balloon_" or "protector_" + each open index (a warning for an id the
    /// catalogue lacks) and equips its selected index; the legacy records are then emptied.
    void TryMigrateOldSkins(Items::IProvider_Items& itemsProvider, Controllers::Controller_Items& itemsController);

private:
    /// Copies the members of "player_data" in the order of the legacy format.
    void CopyPlayerData();

    Data_Persistence_Core _persistenceCoreData;
};

}  // namespace Vorn::Data
