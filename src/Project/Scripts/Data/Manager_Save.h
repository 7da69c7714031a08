#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Project/Scripts/Data/CurrencyType.h"
#include "Project/Scripts/Data/Helper_App_Time_Tracking.h"
#include "Project/Scripts/Data/UserData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace Vorn::Data {

/// The only owner of the saved record: a scene object made from the template
/// "GameManagers/Manager_Save" on first use and kept for the whole process. It loads the record
/// once, hands it out, folds the play time into it and writes it under "data" after progress
/// changes, after every currency change, on pause and on quit. Every save is on disk, with the
/// loose saved values, before it returns; a failed write is logged and the next save tries again.
/// A new record is on disk as soon as it is made, so its user id survives a killed first launch.
/// A saved text that cannot be read is kept under a backup key (logged as an error) and a new
/// record starts. Main thread only.
class Manager_Save : public Engine::Clonable<Manager_Save> {
public:
    static constexpr const char* DataPrefsKey = "data";
    static constexpr const char* TemplateName = "GameManagers/Manager_Save";
    /// A record that failed to load is kept under this prefix followed by the time it was found.
    static constexpr const char* BackupPrefsKeyPrefix = "data_unreadable_";

    Manager_Save() = default;

    /// The single instance; creates it from its template on first use (or after it was destroyed).
    static Manager_Save* Instance();
    /// Registers the template "GameManagers/Manager_Save" with the current runtime.
    static void RegisterTemplate();

    /// Raised after every currency change.
    Engine::Event<> OnCurrencyChange;

    /// The loaded record; the first use loads it.
    class UserData& UserData();
    /// Reads the record from "data": a new one when the text is empty, the text's one with its
    /// collections back-filled otherwise. Starts the play-time tracking of this load.
    class UserData LoadUserData();
    /// Folds the play time in, writes the record as indented JSON under "data" and writes the
    /// store to disk. Logs "[Manager_Save] Saving: " with the counters it writes before the write
    /// and "[Manager_Save] Saved" after it. Does nothing before the record was loaded once.
    void SaveUserData();
    /// Adds a signed amount to one currency, raises OnCurrencyChange, then saves, so that gold
    /// paid or earned survives a killed app. `source` names the reason and is not used.
    void AddCurrency(CurrencyType currencyType, std::int32_t value, const std::string& source);
    std::int32_t GetCurrency(CurrencyType currencyType);

    /// The play-time tracker of the current load; null before the record was loaded.
    Helper_App_Time_Tracking* TimeTracking() const { return _helperAppTimeTracking.get(); }

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // Keeps an unreadable saved text under a new backup key and saves the store.
    void KeepUnreadableRecord(const std::string& text, const std::string& reason);
    // The counters a save writes, for its log line.
    std::string SavedCounters();

    bool _isNewRecord = false;

    static inline Engine::Handle<Manager_Save> _instance;
    std::optional<class UserData> _userData;
    std::unique_ptr<Helper_App_Time_Tracking> _helperAppTimeTracking;

    VORN_SCENE_FIELDS()
};

}  // namespace Vorn::Data
