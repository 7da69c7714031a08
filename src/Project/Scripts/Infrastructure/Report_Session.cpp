/*
 * Works out which screen is in front and gathers the player's numbers into one printable line.
 * ScreenUp queries the live scene through a ladder of checks and returns at the first hit; Read
 * calls it, then adds score, best, gold and runs from whichever managers exist; Line formats the
 * result. Nothing is cached between calls, so each report describes the moment it was read.
 */
#include "Project/Scripts/Infrastructure/Report_Session.h"

#include "Project/Scripts/Controllers/Controller_Game.h"
#include "Project/Scripts/Controllers/Controller_Popup.h"
#include "Project/Scripts/Controllers/GameStartPopup.h"
#include "Project/Scripts/Controllers/LevelReadyPopup.h"
#include "Project/Scripts/Controllers/Loading.h"
#include "Project/Scripts/Controllers/LoadingInGame.h"
#include "Project/Scripts/Controllers/PropBuyPopup.h"
#include "Project/Scripts/Data/Manager_Save.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/Game/Controller_Score.h"
#include "Project/Scripts/Game/Manager_End_Game.h"
#include "Project/Scripts/Infrastructure/Scenes_Game.h"
#include "Project/Scripts/Tutorial/Controller_Tutorial.h"
#include "Project/Scripts/UI/GiftScreen.h"
#include "Project/Scripts/UI/Leaderboard/Gift_Screen_Leaderboard.h"
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_Leagues.h"
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_Main.h"
#include "Project/Scripts/UI/Leaderboard/Screen_Leaderboard_New_League.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/MainScenePanel.h"
#include "Project/Scripts/UI/Manager_Continue.h"
#include "Project/Scripts/UI/Panel_Arcade_Game.h"
#include "Project/Scripts/UI/Panel_Premium.h"
#include "Project/Scripts/UI/Panel_Rate_Us.h"
#include "Project/Scripts/UI/Panel_Settings.h"
#include "Project/Scripts/UI/RewardPopup.h"
#include "Project/Scripts/UI/ShopPanel.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"

namespace Vorn::Infrastructure {

namespace {

/// The popup's name, or null for popups that are no screen of their own (the toast).
const char* PopupScreen(const Controllers::BasePopup& popup) {
    // The popup's runtime type decides, tested from top to bottom, so a class derived from another
    // in this list would have to stand above its base.
    if (dynamic_cast<const Controllers::LevelReadyPopup*>(&popup)) return "level ready";
    if (dynamic_cast<const Controllers::GameStartPopup*>(&popup)) return "prop picker";
    if (dynamic_cast<const Controllers::PropBuyPopup*>(&popup)) return "prop purchase";
    if (dynamic_cast<const Controllers::LoadingInGame*>(&popup)) return "loading cover";
    if (dynamic_cast<const Controllers::Loading*>(&popup)) return "purchase cover";
    if (dynamic_cast<const UI::Shop::ShopPanel*>(&popup)) return "shop";
    if (dynamic_cast<const UI::RewardPopup*>(&popup)) return "purchase result";
    // The caller takes null as a sign to look at the next popup down, so a new popup type stays
    // invisible to reports until it gets a line here.
    return nullptr;
}

// Presence alone counts here. Screens that can be present without being seen, such as the settings
// panel, are checked by hand in ScreenUp instead.
template <class T>
bool Up() {
    return Engine::FindObjectOfType<T>() != nullptr;
}

}  // namespace

// The order of the checks is the stacking order, so moving one changes the answer whenever two
// screens are up. With both Panel_Premium and Panel_Arcade_Game found, for example, the result is
// "premium" because that check comes first.
std::string Report_Session::ScreenUp() {
    if (Engine::SceneManager::ActiveSceneName() != Scenes_Game::GameSceneName) return "loading";
    // Over every screen and popup while it plays.
    if (auto* tutorial = Engine::FindObjectOfType<Tutorial::Controller_Tutorial>(); tutorial && tutorial->IsRunning())
        return "tutorial";
    // The list is walked from its end, so the latest entry wins. With a shop followed by a toast,
    // the toast yields null and the walk goes on to "shop". Expired handles and inactive popups
    // are skipped, and if no popup names a screen the checks below still run.
    if (auto* popups = Engine::FindObjectOfType<Controllers::Controller_Popup>(true)) {
        const auto& active = popups->ActivePopups();
        for (auto it = active.rbegin(); it != active.rend(); ++it)
            if (auto* popup = it->Get(); popup && popup->GetSceneObject().ActiveInHierarchy())
                if (const char* name = PopupScreen(*popup)) return name;
    }
    if (Up<UI::Panel_Rate_Us>()) return "rate us";
    // Seen, not merely active: it is active and transparent while its first hide plays out.
    if (auto* settings = UI::Panel_Settings::Instance(); settings && settings->GetSceneObject().ActiveInHierarchy())
        if (auto* group = settings->canvasGroup.Get(); group && group->Alpha() > 0.0f) return "settings";
    // The league's screens lie over the game's; the gift over the list it fades from.
    if (Up<UI::Leaderboard::Screen_Leaderboard_Leagues>()) return "leagues";
    if (Up<UI::Leaderboard::Screen_Leaderboard_New_League>()) return "new league";
    if (Up<UI::Leaderboard::Gift_Screen_Leaderboard>()) return "league gift";
    if (Up<UI::Leaderboard::Screen_Leaderboard_Main>()) return "league";
    if (Up<Game::Manager_End_Game>()) return "reward panel";
    if (Up<UI::Manager_Continue>()) return "continue offer";
    if (Up<UI::GiftScreen>()) return "gift";
    // Only the menu's mask matters at this point. When it is missing or inactive the search goes
    // on, and the menu itself is reported by the tab check at the end.
    if (auto* menu = Engine::FindObjectOfType<UI::MainMenu>())
        if (auto* mask = menu->_maskCanvasGroups.Get(); mask && mask->GetSceneObject().ActiveInHierarchy())
            return "chapter unlock";
    if (Up<UI::Panel_Premium>()) return "premium";
    if (Up<UI::Panel_Arcade_Game>()) return "run";
    // No overlay was found, so the selected tab decides. Shop and skins follow from the last
    // navigation alone, while "menu" also needs a MainMenu to be found; without one the result is
    // "none".
    if (auto* tabs = Engine::FindObjectOfType<UI::MainScenePanel>()) {
        switch (tabs->LastNavigate()) {
            case UI::MainMenuNavigate::Shop: return "shop";
            case UI::MainMenuNavigate::Skin: return "skins";
            case UI::MainMenuNavigate::MainMenu:
                if (Up<UI::MainMenu>()) return "menu";
                break;
            case UI::MainMenuNavigate::None: break;  // the tab bar has not started yet
        }
    }
    return "none";
}

// A number whose source object is not found keeps its default of 0, so gold 0 can mean an empty
// purse or no save manager yet. The best score comes from a static call and needs no scene object.
Report_Session Report_Session::Read() {
    Report_Session report;
    report.screen = ScreenUp();
    if (auto* score = Engine::FindObjectOfType<Game::Controller_Score>(true)) report.score = score->Score();
    report.best = Data::Manager_Save_Load::getBest();
    // Read only: a report never makes the manager (and loads no record) itself.
    if (auto* save = Engine::FindObjectOfType<Data::Manager_Save>(true))
        report.gold = save->GetCurrency(Data::CurrencyType::Gold);
    if (auto* game = Engine::FindObjectOfType<Controllers::Controller_Game>(true))
        report.runsPlayed = game->RunsStarted();
    return report;
}

// A report that was never filled has an empty screen name and gives "screen ; score 0, best 0;
// gold 0; runs played 0".
std::string Report_Session::Line() const {
    return "screen " + screen + "; score " + std::to_string(score) + ", best " + std::to_string(best) + "; gold " +
           std::to_string(gold) + "; runs played " + std::to_string(runsPlayed);
}

}  // namespace Vorn::Infrastructure
