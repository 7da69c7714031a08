/*
 * Offers the development cheats as entries of the debug console and carries them out on the game.
 * CreateAndRegister makes the one options object and registers its container, whose entries call
 * back into that object. Typed values pass through strict parsers that log what they refuse.
 * Actions reach services through the scene containers and screens through cached lookups, and a
 * missing one is logged. Several cheats only leave a flag, an index or generated levels behind, so
 * they must be set before the menu call that starts a run.
 */
#include "Project/Scripts/GameCore/SROptions.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "Project/Scripts/Configs/Config_Arcade_Level.h"
#include "Project/Scripts/Configs/IProvider_Stages.h"
#include "Project/Scripts/Configs/Provider_Arcade_Level_Configs.h"
#include "Project/Scripts/Controllers/Controller_Items.h"
#include "Project/Scripts/Controllers/Controller_Level.h"
#include "Project/Scripts/Controllers/Controller_Skins.h"
#include "Project/Scripts/Data/CurrencyType.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/GameCore/CheatUtils.h"
#include "Project/Scripts/Items/IProvider_Items.h"
#include "Project/Scripts/Items/Skins/BalloonItems/Default_Balloon.h"
#include "Project/Scripts/Items/Skins/ProtectorItems/Default_Protector.h"
#include "Project/Scripts/Leaderboards/Controller_Leaderboard.h"
#include "Project/Scripts/Stages/BaseStage.h"
#include "Project/Scripts/UI/Challenge_Screen.h"
#include "Project/Scripts/UI/Leaderboard/Controller_Leaderboard_UI.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/outside/AdMediation.h"
#include "engine/outside/Clipboard.h"
#include "engine/outside/DebugConsole.h"
#include "sdk/Scripts/Ads/VESTRAAds.h"
#include "sdk/Scripts/Internal/Keys_IDFA_Optin.h"
#include "sdk/Scripts/UI/GDPRUI.h"
#include "sdk/Scripts/UI/UI_IDFA_Optin.h"

using namespace Vorn;

namespace {

#ifdef VORN_DEVELOPMENT_BUILD
constexpr bool kDevelopmentBuild = true;
#else
constexpr bool kDevelopmentBuild = false;
#endif

// Owns the options object. Null until CreateAndRegister runs in a development build, and again
// after Reset.
std::unique_ptr<SROptions> gOptions;

// Typed values are read the same way on every machine, whatever its locale.
// A rejected text leaves `out` as it was.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    int value = 0;
    // Parsed into a local first, because from_chars stores 12 for "12a" before the check below
    // refuses the text.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text has to be used up. "12a" stops early, "+5" and " 5" do not start a number,
    // and 99999999999 is out of range, so each is refused.
    if (text.empty() || ec != std::errc() || ptr != end) return false;
    out = value;
    return true;
}

bool ParseFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    float value = 0.0f;
    // The general format takes both 0.25 and 2.5e-1. With a decimal comma, "0,25" stops after the
    // 0 and is refused.
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (text.empty() || ec != std::errc() || ptr != end) return false;
    out = value;
    return true;
}

std::string FloatText(float value) {
    char buffer[32];
    // Writes the shortest text that reads back as the same float, so 0.1f comes out as 0.1 and not
    // as a long row of digits.
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string();
}

bool ParseBool(const std::string& text, bool& out) {
    // Only these spellings count. "TRUE" or "yes" is refused and leaves out unchanged.
    if (text == "true" || text == "True" || text == "1") out = true;
    else if (text == "false" || text == "False" || text == "0") out = false;
    else return false;
    return true;
}

// Indexed by the numeric value of Data::CurrencyType, so the order has to follow that enum. The
// length of 4 is also built into the mask and the loop of the AddCurrencyType property.
constexpr const char* kCurrencyNames[] = {"Gold", "Cover", "Charge", "Revive"};

void Rejected(const std::string& name, const std::string& text) {
    Engine::Log::Error("[SROptions] " + name + " does not take \"" + text + "\"");
}

template <class T>
T* Resolve(const char* what) {
    T* found = CheatUtils::TryToResolveIntoZenject<T>();
    // The log tells the tester why nothing happened. Null still goes back, so each caller has to
    // test for it before use.
    if (!found) Engine::Log::Error(std::string("[SROptions] No ") + what + " in the loaded scenes");
    return found;
}

template <class T>
T* FindOnce(Engine::Handle<T>& cache, const char* what) {
    // The search runs only while the cache is empty. A miss stores null, so the next call searches
    // again, for example after another scene has been loaded.
    if (T* cached = cache.Get()) return cached;
    T* found = Engine::FindObjectOfType<T>(true);
    if (!found) Engine::Log::Error(std::string("[SROptions] No ") + what + " in the scene");
    cache = found;
    return found;
}

}  // namespace

// The override wins in both directions: it can open the cheats in a release build or close them in
// a development build.
bool SROptions::IsDevelopmentBuild() { return DevelopmentBuildOverride.value_or(kDevelopmentBuild); }

void SROptions::CreateAndRegister() {
    if (!IsDevelopmentBuild()) return;
    // Each step checks for itself whether it is needed, so repeated calls add nothing twice. If
    // the console has lost the container, the call registers the same one again.
    if (!gOptions) gOptions = std::make_unique<SROptions>();
    auto& container = gOptions->_container;
    if (!container) container = gOptions->MakeOptionContainer();
    const auto registered = Outside::DebugConsole::OptionContainers();
    // Compares the shared pointers, so it looks for this very container and not for one with the
    // same name.
    if (std::find(registered.begin(), registered.end(), container) == registered.end())
        Outside::DebugConsole::AddOptionContainer(container);
}

SROptions* SROptions::Current() { return gOptions.get(); }

void SROptions::Reset() {
    // The container goes out of the console first, because its entries hold a plain pointer to the
    // object that the next line frees.
    if (gOptions && gOptions->_container) Outside::DebugConsole::RemoveOptionContainer(gOptions->_container);
    gOptions.reset();
    // Freeing the object does not bring these values back to their defaults, so they are set one
    // by one, even when there was no object.
    IsAdDisabled = false;
    CanShowInter = true;
    IsImmune = false;
    CustomLevelEnabled = false;
    CustomLevelId.reset();
    ArcadeSimulationEnabled = false;
    GeneratedConfig_Arcade_Levels.clear();
    isEnableLevelUI = true;
    ChallengeMapCheatIndex = 0;
}

std::shared_ptr<Outside::DebugOptionContainer> SROptions::MakeOptionContainer() {
    using Outside::DebugOption;
    using Outside::DebugOptionKind;
    auto container = std::make_shared<Outside::DebugOptionContainer>();
    container->Name = "SROptions";
    auto& o = container->Options;
    // The small helpers below fix the field order of DebugOption in one place. An action leaves
    // the getter and setter empty, and a property leaves the call empty; the panel relies on that
    // to tell what a tap can do.
    auto action = [&](const char* name, const char* category, const char* display, std::optional<int> sort,
                      void (SROptions::*method)()) {
        o.push_back(
            {name, category, display, sort, DebugOptionKind::Action, {}, {}, [this, method] { (this->*method)(); }});
    };
    auto property = [&](const char* name, const char* category, const char* display, std::optional<int> sort,
                        std::function<std::string()> get, std::function<void(const std::string&)> set) {
        o.push_back({name, category, display, sort, DebugOptionKind::Property, std::move(get), std::move(set), {}});
    };
    // The inner functions copy what they need, as the helper's parameters are gone by the time the
    // console calls them. The name is copied as a pointer only, so it must be a literal or outlive
    // the container.
    auto intProperty = [&](const char* name, const char* category, const char* display, std::optional<int> sort,
                           int SROptions::*field) {
        property(
            name, category, display, sort, [this, field] { return std::to_string(this->*field); },
            [this, field, name](const std::string& v) {
                if (!ParseInt(v, this->*field)) Rejected(name, v);
            });
    };
    // The empty display name makes the panel show the option's own name. Any text is accepted
    // here; it is examined when an action such as Apply uses it.
    auto textProperty = [&](const char* name, const char* category, std::string SROptions::*field) {
        property(
            name, category, "", std::nullopt, [this, field] { return this->*field; },
            [this, field](const std::string& v) { this->*field = v; });
    };
    auto boolProperty = [&](const char* name, const char* category, const char* display, std::function<bool()> get,
                            std::function<void(bool)> set) {
        // The getter has to return exactly "true" or "false", since the panel recognises a switch
        // by these words and flips it on a tap.
        property(
            name, category, display, std::nullopt, [get] { return std::string(get() ? "true" : "false"); },
            [set, name](const std::string& v) {
                bool value = false;
                if (ParseBool(v, value)) set(value);
                else Rejected(name, v);
            });
    };

    // Takes a currency by exact name or by number: "Charge" and "2" both choose the third, while
    // "charge" is refused. The mask in the getter keeps the index inside the name table, so a
    // value of 5 would show as 5 & 3 = 1, "Cover".
    property(
        "AddCurrencyType", "资源", "添加资源类型", 0,
        [this] { return std::string(kCurrencyNames[static_cast<int>(AddCurrencyType) & 3]); },
        [this](const std::string& v) {
            for (int i = 0; i < 4; ++i)
                if (v == kCurrencyNames[i] || v == std::to_string(i)) {
                    AddCurrencyType = static_cast<Data::CurrencyType>(i);
                    return;
                }
            Rejected("AddCurrencyType", v);
        });
    intProperty("AddCurrencyNumber", "资源", "添加资源数量", 1, &SROptions::AddCurrencyNumber);
    action("AddCurrency", "资源", "添加资源", 2, &SROptions::AddCurrency);
    action("CompleteCurrentLeague", "排行榜", "完成当前联赛", std::nullopt, &SROptions::CompleteCurrentLeague);
    action("CopyLogs", "日志", "复制日志", std::nullopt, &SROptions::CopyLogs);
    action("CopyLogsWithStackTrace", "日志", "复制日志(包含堆栈跟踪)", std::nullopt,
           &SROptions::CopyLogsWithStackTrace);
    // The getter and the setter share one name and differ by their parameter, so the two lambdas
    // pick the overload.
    boolProperty(
        "CanShowInterFunc", "广告", "插屏广告开关", [this] { return CanShowInterFunc(); },
        [this](bool v) { CanShowInterFunc(v); });
    action("TryShowInter", "广告", "尝试打开插屏广告", std::nullopt, &SROptions::TryShowInter);
    // Describes the entry added last, so it has to stay directly after that entry's action call.
    o.back().Description = "Goes through the interstitial gate: its conditions still apply";
    action("TryShowRewarded", "广告", "尝试打开激励广告", std::nullopt, &SROptions::TryShowRewarded);
    action("ShowMediationDebugger", "广告", "显示中介调试器", std::nullopt, &SROptions::ShowMediationDebugger);
    action("ShowGDPRSettings", "GDPR", "打开用户意见征求弹窗", std::nullopt, &SROptions::ShowGDPRSettings);
    action("IncreaseSpeed", "常用", "五倍速", std::nullopt, &SROptions::IncreaseSpeed);
    action("BeImmune", "常用", "无敌", std::nullopt, &SROptions::BeImmune);
    action("ReturnNormalSpeed", "常用", "恢复正常速度", std::nullopt, &SROptions::ReturnNormalSpeed);
    action("DontBeImmune", "常用", "取消无敌", std::nullopt, &SROptions::DontBeImmune);
    boolProperty(
        "IsEnableLevelUI", "常用", "是否显示关卡UI", [this] { return IsEnableLevelUI(); },
        [this](bool v) { IsEnableLevelUI(v); });
    boolProperty(
        "IsEnableMainMenuUI", "常用", "是否显示主界面UI", [this] { return IsEnableMainMenuUI(); },
        [this](bool v) { IsEnableMainMenuUI(v); });
    intProperty("Chapter", "关卡", "跳转章节数", 0, &SROptions::Chapter);
    intProperty("Level", "关卡", "跳转关卡数", 1, &SROptions::Level);
    action("JumpLevel", "关卡", "跳转关卡", 2, &SROptions::JumpLevel);
    action("WinLevel", "关卡", "胜利", 3, &SROptions::WinLevel);
    action("LoseLevel", "关卡", "失败", 4, &SROptions::LoseLevel);
    textProperty("StageIds", "关卡模拟", &SROptions::StageIds);
    action("StartSimulateArcadeWithStages", "关卡模拟", "开始指定关卡模拟", std::nullopt,
           &SROptions::StartSimulateArcadeWithStages);
    action("DisableSimulation", "关卡模拟", "关闭模拟", std::nullopt, &SROptions::DisableSimulation);
    action("GetAllSkins", "皮肤", "获得所有皮肤", std::nullopt, &SROptions::GetAllSkins);
    action("TakeAwayLockedSkins", "皮肤", "移除所有未解锁的皮肤", std::nullopt, &SROptions::TakeAwayLockedSkins);
    action("ResetCheatMap", "挑战", "重置挑战地图", std::nullopt, &SROptions::ResetCheatMap);
    action("IncreaseLevelInMap", "挑战", "增加挑战地图关卡", std::nullopt, &SROptions::IncreaseLevelInMap);
    action("ReduceLevelInMap", "挑战", "减少挑战地图关卡", std::nullopt, &SROptions::ReduceLevelInMap);
    textProperty("LevelID", "挑战", &SROptions::LevelID);
    action("StartLevel", "挑战", "开始指定挑战关卡", std::nullopt, &SROptions::StartLevel);
    textProperty("ConfigId", "改变关卡配置", &SROptions::ConfigId);
    textProperty("NewIndex", "改变关卡配置", &SROptions::NewIndex);
    textProperty("NewProgress", "改变关卡配置", &SROptions::NewProgress);
    textProperty("NewProbability", "改变关卡配置", &SROptions::NewProbability);
    action("Apply", "改变关卡配置", "应用", std::nullopt, &SROptions::Apply);
    action("Clear", "其他", "清除IDFA缓存", std::nullopt, &SROptions::Clear);
    return container;
}

// ---- properties ----

void SROptions::IsEnableLevelUI(bool value) {
    // The choice is stored even when there is no level controller to apply it to.
    if (auto* level = TryFindController_Level()) level->SetGameUI(value);
    isEnableLevelUI = value;
}

void SROptions::IsEnableMainMenuUI(bool value) {
    if (auto* menu = TryFindMainMenu()) menu->SetMainMenuUI(value);
    isEnableMainMenuUI = value;
}

// ---- actions ----

void SROptions::AddCurrency() {
    // Works with the type and amount set through the two properties, so these are chosen before
    // the action is tapped.
    auto* save = Data::Manager_Save::Instance();
    if (!save) {
        Engine::Log::Error("[SROptions] No save record to add currency to");
        return;
    }
    save->AddCurrency(AddCurrencyType, AddCurrencyNumber, "debug");
}

void SROptions::CompleteCurrentLeague() {
    auto* league = Resolve<Leaderboards::Controller_Leaderboard>("league");
    auto* screens = Resolve<UI::Leaderboard::Controller_Leaderboard_UI>("league screens");
    // Both services are looked up before anything changes, so a missing one leaves the league
    // untouched. The same holds while the player has a gift.
    if (!league || !screens || league->IsPlayerContainsGift()) return;
    const auto& rows = league->Player_Leaderboards();
    // Puts the player one place past the last row and one point above its score. With 10 rows
    // ending at 250 the index becomes 10 and the score 251. An empty table has no last row, so the
    // score is then left alone.
    league->SetCurrentLocalPlayerIndexInLeaderboard(static_cast<int>(rows.size()));
    if (!rows.empty()) league->Data_Leaderboard().PlayerLeaderboardScore = rows.back().Score + 1;
    screens->TryShowLeaderboardScreens(nullptr);
}

void SROptions::CopyLogs() {
    std::string text;
    for (const auto& entry : Outside::DebugConsole::Entries()) text += entry.Message + "\n";
    Outside::Clipboard::SetText(text);
}

void SROptions::CopyLogsWithStackTrace() {
    std::string text;
    // An entry without a trace gets a fixed text in its place, so each record has the same shape,
    // with a blank line after it.
    for (const auto& entry : Outside::DebugConsole::Entries())
        text += entry.Message + "\n" +
                (entry.StackTrace.empty() ? std::string(Outside::DebugConsole::kNoStackTraceText) : entry.StackTrace) +
                "\n\n";
    Outside::Clipboard::SetText(text);
}

void SROptions::TryShowInter() {
    VESTRA::Core::VESTRAAds::Instance().TryShowInterstitial(
        "Debug", [] {}, true, false);
}

void SROptions::TryShowRewarded() {
    auto& ads = VESTRA::Core::VESTRAAds::Instance();
    // Nothing is queued when no video is ready; the tester has to tap again later.
    if (!ads.IsRewardedLoaded(false)) {
        Engine::Log::Warning("[SROptions] No rewarded video is ready yet");
        return;
    }
    ads.ShowRewardedVideo(
        "sr_options", [](bool) {}, "test_sr_options");
}

void SROptions::ShowMediationDebugger() { Outside::AdMediation::ShowMediationDebugger(); }

void SROptions::ShowGDPRSettings() {
    if (auto* consent = VESTRA::UI::GDPRUI::Instance()) consent->ActivatePanel_Settings();
}

// The speed stays at five until ReturnNormalSpeed or some other code sets the scale again.
void SROptions::IncreaseSpeed() { Engine::Time::SetTimeScale(5.0); }
void SROptions::BeImmune() { IsImmune = true; }
void SROptions::ReturnNormalSpeed() { Engine::Time::SetTimeScale(1.0); }
void SROptions::DontBeImmune() { IsImmune = false; }

void SROptions::JumpLevel() {
    // Typed numbers count from 1 and the stored ones from 0: chapter 3, level 1 becomes 2 and 0. A
    // typed 0 or a negative number is taken as 1.
    const int chapter = std::max(Chapter - 1, 0), level = std::max(Level - 1, 0);
    auto* controller = TryFindController_Level();
    // Checked before the save is written, so a chapter or level that the controller refuses does
    // not become the current one.
    if (!controller || !controller->CheckChapterAndLevel(chapter, level)) return;
    Data::Manager_Save_Load::SetCurrentChallenge_chapter(chapter);
    Data::Manager_Save_Load::SetCurrentChallenge_Level(level);
    if (auto* menu = TryFindMainMenu()) menu->OpenGameStartPopup();
}

void SROptions::WinLevel() {
    if (auto* controller = TryFindController_Level()) controller->ForceFinishGame(true);
}

void SROptions::LoseLevel() {
    if (auto* controller = TryFindController_Level()) controller->ForceFinishGame(false);
}

void SROptions::StartSimulateArcadeWithStages() {
    GeneratedConfig_Arcade_Levels.clear();
    std::string ids = StageIds;
    // Spaces are dropped everywhere, so "a, b" and "a,b" mean the same.
    ids.erase(std::remove(ids.begin(), ids.end(), ' '), ids.end());
    std::vector<std::string> pieces;
    // Splits at commas and keeps empty pieces: "a,,b" gives "a", "" and "b", and an empty text
    // gives one empty piece. An empty piece is looked up like any other id. The piece with no
    // comma after it ends the loop.
    for (size_t start = 0;;) {
        const size_t comma = ids.find(',', start);
        pieces.push_back(ids.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    auto* stages = Resolve<Configs::IProvider_Stages>("stage catalogue");
    if (!stages) return;
    // Each id becomes a generated level of its own that holds this one stage. Typing "a,b"
    // therefore gives three levels: the short stage added first, then a, then b.
    auto add = [&](const std::string& id) {
        const Stages::BaseStage* stage = stages->GetStageObject(id);
        // An unknown stage would leave a hole in the level; the simulation does not start.
        if (!stage) throw std::runtime_error("[SROptions] No stage \"" + id + "\" in the catalogue");
        GeneratedConfig_Arcade_Levels.push_back(GenerateConfig_Arcade_Level({stage}));
    };
    try {
        add("stage_short");
        for (const auto& id : pieces) add(id);
    } catch (const std::exception& e) {
        Engine::Log::Exception(e.what());
        return;
    }
    // Reached only when each stage was found, and set before the menu call, so the simulation is
    // already on when the run starts.
    ArcadeSimulationEnabled = true;
    if (auto* menu = TryFindMainMenu()) menu->OnArcadeStartClick();
}

void SROptions::DisableSimulation() {
    // Lowered before the run is lost, so whatever the loss sets off already finds the simulation
    // off.
    ArcadeSimulationEnabled = false;
    LoseLevel();
}

void SROptions::GetAllSkins() {
    auto* catalogue = Resolve<Items::IProvider_Items>("item catalogue");
    auto* items = Resolve<Controllers::Controller_Items>("items controller");
    if (!catalogue || !items) return;
    // Skins the player already has are passed over, so none is given twice and the action can be
    // repeated.
    for (const auto& skin : catalogue->GetAllSkinsItem())
        if (!items->IsPlayerContainsItem(skin->Id())) items->GiveItem(skin->Id());
}

void SROptions::TakeAwayLockedSkins() {
    auto* catalogue = Resolve<Items::IProvider_Items>("item catalogue");
    auto* items = Resolve<Controllers::Controller_Items>("items controller");
    auto* skins = Resolve<Controllers::Controller_Skins>("skins controller");
    if (!catalogue || !items || !skins) return;
    const auto all = catalogue->GetAllSkinsItem();
    // Defaults are recognised by their type and not by an id. They are exempt from the removal
    // below.
    auto isDefault = [](const std::shared_ptr<Items::Skins::SkinItem>& s) {
        return std::dynamic_pointer_cast<Items::Skins::BalloonItems::Default_Balloon>(s) ||
               std::dynamic_pointer_cast<Items::Skins::ProtectorItems::Default_Protector>(s);
    };
    // The default balloon, and then the default protector, are put on before anything is taken
    // away, so a skin is not removed while it is worn. The first match of each type is enough.
    for (const auto& s : all)
        if (std::dynamic_pointer_cast<Items::Skins::BalloonItems::Default_Balloon>(s)) {
            skins->EquipSkin(s);
            break;
        }
    for (const auto& s : all)
        if (std::dynamic_pointer_cast<Items::Skins::ProtectorItems::Default_Protector>(s)) {
            skins->EquipSkin(s);
            break;
        }
    for (const auto& s : all)
        if (!isDefault(s) && items->IsPlayerContainsItem(s->Id())) items->TakeAwayItem(s->Id());
    // The pass above removes non-default skins without asking whether they were unlocked, so this
    // call has to come last. Made earlier, anything it gave would be taken away again.
    skins->TryUnlockUserAvailableSkins();
}

void SROptions::RebuildChallengeMap() {
    // Without a challenge screen the changed index is kept and no map is redrawn.
    if (auto* screen = TryFindChallenge_Screen()) screen->ConfigureMap(true);
}

void SROptions::ResetCheatMap() {
    ChallengeMapCheatIndex = 0;
    RebuildChallengeMap();
}

void SROptions::IncreaseLevelInMap() {
    ++ChallengeMapCheatIndex;
    RebuildChallengeMap();
}

void SROptions::ReduceLevelInMap() {
    // From 0 this gives -1, so code that reads the index has to accept negative values.
    --ChallengeMapCheatIndex;
    RebuildChallengeMap();
}

void SROptions::StartLevel() {
    // Does nothing without a typed id, or while a custom level is already switched on.
    if (LevelID.empty() || CustomLevelEnabled) return;
    TryFindController_Level();
    auto* menu = TryFindMainMenu();
    // The flag and the id are both in place before the menu starts the challenge, since they
    // cannot be passed along with the click.
    CustomLevelEnabled = true;
    CustomLevelId = LevelID;
    if (menu) menu->OnChallengeStartClick(false);
}

void SROptions::Apply() {
    auto* provider = Resolve<Configs::Provider_Arcade_Level_Configs>("arcade level records");
    if (!provider) return;
    const std::string tag = "[Level Arcade Cheat] ";
    // A reference to the provider's own list, so the edit below changes the record that the
    // provider holds.
    auto& records = provider->SavedConfig_Arcade_Levels();
    auto record = std::find_if(records.begin(), records.end(), [&](const auto& r) { return r->Id() == ConfigId; });
    if (record == records.end()) {
        Engine::Log::Error(tag + "Can't find level with id " + ConfigId);
        return;
    }
    // All three numbers are parsed into locals before the record is touched. With index "4",
    // progress "0.5" and probability "x", the last check returns and the record keeps all its old
    // values.
    int index = 0;
    float progress = 0.0f, probability = 0.0f;
    if (!ParseInt(NewIndex, index)) {
        Engine::Log::Error(tag + "Can't parse " + NewIndex + " to int");
        return;
    }
    if (!ParseFloat(NewProgress, progress)) {
        Engine::Log::Error(tag + "Can't parse " + NewProgress + " to float");
        return;
    }
    if (!ParseFloat(NewProbability, probability)) {
        Engine::Log::Error(tag + "Can't parse " + NewProbability + " to float");
        return;
    }
    (*record)->Index = index;
    (*record)->Progress = progress;
    (*record)->Probability = probability;
    // Logs the parsed numbers and not the typed text, so "0.50" appears as 0.5.
    Engine::Log::Info(tag + "Cheat completed successfully! Config id - " + ConfigId + ", Index - " +
                      std::to_string(index) + ", Progress - " + FloatText(progress) + ", Probability - " +
                      FloatText(probability));
}

void SROptions::Clear() {
    using Keys = VESTRA::Internal::Keys_IDFA_Optin;
    Engine::Prefs::DeleteKey(Keys::Response);
    // When a function is set for it, that function supplies the identifier instead of the opt-in
    // screen.
    const std::string test = CurrentOptinTestIdentifier
                                 ? CurrentOptinTestIdentifier()
                                 : VESTRA::UI::IDFAOptin::UI_IDFA_Optin::GetCurrentTestIdentifier();
    if (!test.empty())
        for (const auto& key : Keys::TestKeys(test)) Engine::Prefs::DeleteKey(key);
    // Flushed in either case, so the deletion survives a killed app.
    Engine::Prefs::Save();
}

// ---- not shown ----

std::shared_ptr<Configs::Config_Arcade_Level> SROptions::GenerateConfig_Arcade_Level(
    std::vector<const Stages::BaseStage*> stages) {
    // Taken before the list is moved into the record, which receives the stages and their number
    // separately. The arcade simulation passes one stage at a time, so it is 1 there.
    const int count = static_cast<int>(stages.size());
    // The generated levels all carry the same id, so they can be told apart only by their place in
    // the list or by their stages. The record gets plain stage pointers and does not keep the
    // stages alive.
    return std::make_shared<Configs::Config_Arcade_Level>(
        "generated_with_cheats_level", -1, false, -1, -1, -1, -1, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1,
        -1.0f, -1.0f, -1.0f, -1, -1, -1, -1, -1, std::vector<float>{}, std::move(stages), count, 0, 0);
}

Controllers::Controller_Level* SROptions::TryFindController_Level() {
    return FindOnce(_levelController, "level controller");
}

// Can be null in a scene without the menu, so callers test the result and otherwise skip the menu
// step.
UI::MainMenu* SROptions::TryFindMainMenu() { return FindOnce(_mainMenu, "main menu"); }

UI::Challenge_Screen* SROptions::TryFindChallenge_Screen() { return FindOnce(_challengeScreen, "challenge screen"); }
