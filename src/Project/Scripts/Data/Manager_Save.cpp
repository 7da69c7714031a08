/*
 * Creates the one save manager on demand, loads the record on first access and writes it back to
 * the preference store. UserData is the gate: it triggers LoadUserData, which also starts the
 * play-time tracker, and saves a brand-new record at once. SaveUserData folds in the time,
 * serializes the record and flushes the store, and it relies on the tracker's existence as the
 * sign that a load took place.
 */
#include "Project/Scripts/Data/Manager_Save.h"

#include <chrono>
#include <utility>

#include "Plugins/KQ/Runtime/Expansion_Prefs.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/json/Json.h"

namespace Vorn::Data {

namespace {

// A key that is absent or null gets the new record's collection; present ones stay as read.
bool IsMissing(const Engine::JsonValue& record, const char* key) {
    // A collection saved as empty is present, so it stays empty and gets no defaults.
    auto it = record.find(key);
    return it == record.end() || it->is_null();
}

}  // namespace

Manager_Save* Manager_Save::Instance() {
    if (auto* existing = _instance.Get()) return existing;
    Engine::SceneObject* object = Engine::Templates::Instantiate(TemplateName);
    if (!object) {
        Engine::Log::Error(std::string("Manager_Save: the template \"") + TemplateName +
                           "\" is not registered; creating the manager on a new object");
        object = &Engine::SceneObject::Create("Manager_Save");
    }
    // Covers both ways here: a template that already carries the component, and the bare fallback
    // object that does not.
    auto* manager = object->GetComponent<Manager_Save>();
    if (!manager) manager = &object->AddComponent<Manager_Save>();
    object->DontDestroyOnLoad();
    _instance = manager;
    return manager;
}

void Manager_Save::RegisterTemplate() {
    Engine::Templates::Register(TemplateName, [](Engine::SceneObject& root) { root.AddComponent<Manager_Save>(); });
}

void Manager_Save::Awake() {
    // The first manager to wake claims the handle; a later one does not displace it.
    if (!_instance) _instance = this;
}

UserData& Manager_Save::UserData() {
    // The record is stored and the new-record mark cleared before SaveUserData runs, because
    // saving calls UserData again. Without that order the nested call would load once more.
    if (!_userData) {
        _userData = LoadUserData();
        // Otherwise a killed first launch would make a new user id at the next start.
        if (std::exchange(_isNewRecord, false)) SaveUserData();
    }
    return *_userData;
}

UserData Manager_Save::LoadUserData() {
    const std::string text = Engine::Prefs::GetString(DataPrefsKey, "");
    // The word "class" is needed because the method UserData hides the type of the same name in
    // this scope.
    class UserData data;
    bool isNew = text.empty();
    if (!isNew) {
        try {
            Engine::JsonValue record = Engine::Json::Parse(text);
            if (!record.is_object())
                throw Engine::JsonError("the text is " + std::string(record.type_name()) + ", not a record");
            Engine::JsonReadOptions options;
            options.isNullIgnored = true;
            Engine::Json::FromValue(record, data, options);
            // The parsed record is asked, not the filled data, because only the record shows
            // whether a key was absent or was saved as an empty collection.
            if (IsMissing(record, "CompletedTutorialTriggers"))
                data.CompletedTutorialTriggers = UserData::DefaultTutorialTriggers();
            if (IsMissing(record, "Customizations")) data.Customizations = UserData::DefaultCustomizations();
            if (IsMissing(record, "CompletedLevelEventsNumbers"))
                data.CompletedLevelEventsNumbers = UserData::DefaultCompletedLevelEventsNumbers();
            // A readable record proves an earlier start, whatever value was saved in it.
            data.IsFirstStart = false;
        } catch (const std::exception& e) {
            KeepUnreadableRecord(text, e.what());
            isNew = true;
        }
    }
    // Replaces the whole object, so fields filled before a failed read do not leak into the new
    // record.
    if (isNew) data = UserData::CreateNew();
    _isNewRecord = isNew;

    // The tracker's constructor only keeps the reference and reads the clock. It must not ask for
    // UserData here, since the record is not stored yet.
    _helperAppTimeTracking = std::make_unique<Helper_App_Time_Tracking>(*this);
    _helperAppTimeTracking->StartTracking();
    return data;
}

void Manager_Save::KeepUnreadableRecord(const std::string& text, const std::string& reason) {
    using namespace std::chrono;
    const auto stamp = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    std::string key = BackupPrefsKeyPrefix + std::to_string(stamp);
    // Two failures in the same millisecond must not overwrite each other: if the key ending in
    // 1000 is taken, 1000_1 is tried, then 1000_2.
    for (int n = 1; Engine::Prefs::HasKey(key); ++n)
        key = BackupPrefsKeyPrefix + std::to_string(stamp) + "_" + std::to_string(n);
    Engine::Prefs::SetString(key, text);
    // Flushed now, because the new record will soon replace the old text under "data".
    Engine::Prefs::Save();
    Engine::Log::Error(std::string("Manager_Save: the saved record \"") + DataPrefsKey + "\" cannot be read (" +
                       reason + "); it is kept under \"" + key + "\" and a new record starts");
}

void Manager_Save::SaveUserData() {
    // Keeps a pause or quit before the first use from loading or creating a record just to save
    // it.
    if (!_helperAppTimeTracking) return;
    try {
        _helperAppTimeTracking->SaveUsageTime();
        // Serialization finishes before SetString is entered, so if it throws, the previous text
        // stays under "data". The seconds already folded in remain in memory and go out with the
        // next save.
        Engine::Prefs::SetString(DataPrefsKey, Engine::Json::Serialize(UserData(), Engine::JsonFormatting::Indented));
    } catch (const std::exception& e) {
        Engine::Log::Exception(std::string("Manager_Save: the record could not be written: ") + e.what());
        return;
    }
    Engine::Log::Info("[Manager_Save] Saving: " + SavedCounters());
    // The store logs the reason of a failed write; the values stay in memory for the next save.
    if (Engine::Prefs::Save()) Engine::Log::Info("[Manager_Save] Saved");
    else Engine::Log::Error("[Manager_Save] The record and the saved values stay in memory until the next save");
}

std::string Manager_Save::SavedCounters() {
    const class UserData& data = UserData();
    const auto gold = data.CurrencyDictionary.find(CurrencyType::Gold);
    std::string levelCount;
    try {
        // An unreadable value must not throw out of here: this runs after the record is set but
        // before the store is flushed, outside the caller's try block.
        levelCount = std::to_string(KQ::Expansion::PrefGet<int>("LevelCount", 0));
    } catch (const std::exception&) {
        levelCount = "unreadable";
    }
    return "attempt " + std::to_string(Manager_Save_Load::getAttempt()) + ", best " +
           std::to_string(Manager_Save_Load::getBest()) + ", level count " + levelCount + ", played " +
           std::to_string(data.LevelCount()) + ", gold " +
           std::to_string(gold == data.CurrencyDictionary.end() ? 0 : gold->second) + ", play time " +
           std::to_string(data.Playtime) + " s";
}

void Manager_Save::AddCurrency(CurrencyType currencyType, std::int32_t value, const std::string& /*source*/) {
    UserData().AddCurrency(currencyType, value);
    // Listeners already see the new amount, and changes they make to the record are part of the
    // save that follows.
    OnCurrencyChange.Invoke();
    SaveUserData();
}

std::int32_t Manager_Save::GetCurrency(CurrencyType currencyType) { return UserData().GetCurrency(currencyType); }

void Manager_Save::OnApplicationPause(bool paused) {
    // A mobile system may end a paused app without a quit call, so the pause may be the last
    // chance to save.
    if (paused) SaveUserData();
}

void Manager_Save::OnApplicationQuit() { SaveUserData(); }

}  // namespace Vorn::Data
