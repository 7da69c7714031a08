/*
 * Forwards each call of the game interface to the scene object or service that carries it out.
 * Links() gathers these targets on the first call that needs them and keeps them in one set that
 * later calls share; the settings panel is the exception and is looked up each time it is shown.
 * Each forward tests its target first, so a missing one turns an action into nothing and a
 * question into 0 or false. The league's back action waits in _onBackMain when there are no league
 * screens to take it.
 */
#include "Project/Scripts/UI/Links_Game_UI_Scene.h"

#include <string>

#include "Project/Scripts/Controllers/Controller_Camera.h"
#include "Project/Scripts/Controllers/Controller_Player.h"
#include "Project/Scripts/Controllers/Controller_Skins.h"
#include "Project/Scripts/Controllers/Controller_Sound.h"
#include "Project/Scripts/Controllers/Controller_Touch.h"
#include "Project/Scripts/Game/Controller_Score.h"
#include "Project/Scripts/Game/Handler_Best_Line.h"
#include "Project/Scripts/Game/Manager_End_Game.h"
#include "Project/Scripts/GameCore/Manager_GPGS.h"
#include "Project/Scripts/Items/Skins/WavySprite.h"
#include "Project/Scripts/Leaderboards/Controller_Leaderboard.h"
#include "Project/Scripts/StagesColors/Controller_Stages_Colors.h"
#include "Project/Scripts/Tutorial/Checker_Tutorial_Mission.h"
#include "Project/Scripts/UI/IController_Rate_Us.h"
#include "Project/Scripts/UI/Leaderboard/Controller_Leaderboard_UI.h"
#include "Project/Scripts/UI/Panel_Settings.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/input/Camera.h"
#include "engine/media/SpriteRenderer.h"

namespace Vorn::UI {

namespace {
// Hands the pointer back unchanged, null included, so a lookup can be logged and stored in one
// expression; whoever uses the result still has to test it.
template <class T>
T* Found(T* found, const std::string& where) {
    if (!found)
        Engine::Log::Error("Links_Game_UI_Scene: no " + Engine::TypeName<T>() + " " + where +
                           "; the interface's calls to it do nothing");
    return found;
}
template <class T>
T* Bound(Engine::DiContainer& c) {
    return Found(c.TryResolve<T>(), "is bound in the scene's container");
}
}  // namespace

// Later calls return the stored set at once, so a target missing on the first call stays missing
// and is logged that one time, even if it is bound afterwards.
const Links_Game_UI_Scene::Collaborators& Links_Game_UI_Scene::Links() {
    if (_links) return *_links;
    // Assigned, not emplaced: clang cannot tell the nested struct default-constructible from inside
    // the class that holds it.
    _links = Collaborators{};
    // The set is already stored when the lookups start, so a call that came back in here during
    // one of them would get the partly filled set instead of starting the lookups again.
    Collaborators& links = *_links;
    links.player = Bound<Controllers::Controller_Player>(_container);
    links.camera = Bound<Controllers::Controller_Camera>(_container);
    links.score = Bound<Game::Controller_Score>(_container);
    links.bestLine = Bound<Game::Handler_Best_Line>(_container);
    links.touch = Bound<Controllers::Controller_Touch>(_container);
    // The sound controller and Manager_GPGS come from their own static instances, not from the
    // container.
    links.sound = Found(Controllers::Controller_Sound::Instance(), "is in the scene");
    links.stagesColors = Bound<StagesColors::Controller_Stages_Colors>(_container);
    links.skins = Bound<Controllers::Controller_Skins>(_container);
    links.endGame = Bound<Game::Manager_End_Game>(_container);
    links.rateUs = Bound<IController_Rate_Us>(_container);
    links.tutorialChecker = Bound<Tutorial::Checker_Tutorial_Mission>(_container);
    links.gpgs = Found(GameCore::Manager_GPGS::instance(), "is in the scene");
    links.leaderboard = Bound<Leaderboards::Controller_Leaderboard>(_container);
    links.leaderboardUI = Bound<Leaderboard::Controller_Leaderboard_UI>(_container);
    return links;
}

void Links_Game_UI_Scene::Player_SetActive(bool isActive, bool isGetCurrentNpc) {
    if (auto* p = Links().player.Get()) p->SetActive(isActive, isGetCurrentNpc);
}
void Links_Game_UI_Scene::Player_SetPlayerPos() {
    if (auto* p = Links().player.Get()) p->SetPlayerPos();
}
void Links_Game_UI_Scene::Player_PlayWinUe() {
    if (auto* p = Links().player.Get()) p->PlayWinUe();
}
// The balloon sprite hangs off the player, so both have to be there before it can animate.
void Links_Game_UI_Scene::Player_AnimateBalloon() {
    if (auto* p = Links().player.Get())
        if (auto* wavy = p->wavySprite.Get()) wavy->Animate();
}

void Links_Game_UI_Scene::Camera_Stop() {
    if (auto* c = Links().camera.Get()) c->Stop();
}
void Links_Game_UI_Scene::Camera_ResetGamePosition(bool needDisableBg) {
    if (auto* c = Links().camera.Get()) c->ResetGamePosition(needDisableBg);
}
void Links_Game_UI_Scene::Camera_SetMainBackgroundColor(bool isVisible) {
    if (auto* c = Links().camera.Get()) c->SetMainBackgroundColor(isVisible);
}
void Links_Game_UI_Scene::Camera_SetHandAnimActive(bool isActive) {
    if (auto* c = Links().camera.Get())
        if (auto* hand = c->HandAnim()) hand->SetActive(isActive);
}
void Links_Game_UI_Scene::Camera_SetBackgrounds(bool normal, bool season, bool space) {
    // All three flags are applied on each call, so switching mode also hides the background used
    // before: (false, true, false) leaves just the season one on. A background the camera lacks is
    // skipped without affecting the others.
    auto* c = Links().camera.Get();
    if (!c) return;
    if (auto* bg = c->Background()) bg->GetSceneObject().SetActive(normal);
    if (auto* bg = c->BackgroundSeason()) bg->GetSceneObject().SetActive(season);
    if (auto* bg = c->BackgroundSpace()) bg->GetSceneObject().SetActive(space);
}
void Links_Game_UI_Scene::Camera_SetBackgroundColor(Engine::Color color) {
    if (auto* c = Links().camera.Get())
        if (auto* camera = c->MainCamera()) camera->SetBackgroundColor(color);
}

int Links_Game_UI_Scene::Score_Score() {
    auto* s = Links().score.Get();
    // Without a score controller this reads 0, the same as a run with no points.
    return s ? s->Score() : 0;
}
int Links_Game_UI_Scene::Score_StageScore() {
    auto* s = Links().score.Get();
    return s ? s->StageScore() : 0;
}

void Links_Game_UI_Scene::BestLine_Hide() {
    if (auto* line = Links().bestLine.Get()) line->GetSceneObject().SetActive(false);
}

void Links_Game_UI_Scene::Touch_SetProtectorActive(bool isActive) {
    if (auto* t = Links().touch.Get()) t->SetProtectorActive(isActive);
}

void Links_Game_UI_Scene::Sound_PlayBGM(const std::string& name, float volume, bool add) {
    if (auto* s = Links().sound.Get()) s->PlayBGM(name, volume, add);
}
void Links_Game_UI_Scene::Sound_PlaySfx(const std::string& name, float volume) {
    if (auto* s = Links().sound.Get()) s->PlaySfx(name, volume);
}
void Links_Game_UI_Scene::Sound_StopBgm() {
    if (auto* s = Links().sound.Get()) s->StopBgm();
}

void Links_Game_UI_Scene::StagesColors_ResetProperties() {
    // The plain pointers in the set, this one included, are tested for null alone, which covers a
    // failed lookup; the objects behind them must live for as long as calls are made.
    if (auto* s = Links().stagesColors) s->ResetProperties();
}
void Links_Game_UI_Scene::Skins_TryUnlockUserAvailableSkins() {
    if (auto* s = Links().skins) s->TryUnlockUserAvailableSkins();
}

void Links_Game_UI_Scene::Tutorial_CheckMissionsToComplete() {
    if (auto* checker = Links().tutorialChecker) checker->CheckMissionsToComplete();
}

void Links_Game_UI_Scene::EndGame_OnGameEnd(Game::GameMode mode, bool isWin, const std::string& levelName,
                                            std::function<void(bool)> action, bool isMaxLevel) {
    // The action is handed over for good. Without a Manager_End_Game it is dropped uncalled.
    if (auto* e = Links().endGame.Get()) e->OnGameEnd(mode, isWin, levelName, std::move(action), isMaxLevel);
}

void Links_Game_UI_Scene::Leaderboard_TryAddLeaderboardScore() {
    if (auto* l = Links().leaderboard) l->TryAddLeaderboardScore();
}
bool Links_Game_UI_Scene::Leaderboard_IsLeaderboardActivated() {
    auto* l = Links().leaderboard;
    // No league counts as not activated, which makes MainMenu hide its league button.
    return l && l->IsLeaderboardActivated();
}

void Links_Game_UI_Scene::LeaderboardUI_SetBackMainAction(std::function<void()> onBackMain) {
    // Despite its name, GetAction_OnBackMain takes the action in. Without screens the action is
    // kept here, replacing an earlier one, until LeaderboardUI_TryShowLeaderboardScreens runs it.
    if (auto* screens = Links().leaderboardUI) screens->GetAction_OnBackMain(std::move(onBackMain));
    else _onBackMain = std::move(onBackMain);
}

void Links_Game_UI_Scene::LeaderboardUI_TryShowLeaderboardScreens(std::function<void()> onCloudsOut) {
    if (auto* screens = Links().leaderboardUI) {
        screens->TryShowLeaderboardScreens(std::move(onCloudsOut));
        return;
    }
    // No league screens: the clean-up, then the way back, at once.
    if (onCloudsOut) onCloudsOut();
    // The field is emptied before the action runs, so a stored action runs once at most, and one
    // stored from inside that call is kept for the next time.
    if (auto back = std::exchange(_onBackMain, nullptr)) back();
}

void Links_Game_UI_Scene::LeaderboardUI_ShowMainScreen() {
    if (auto* screens = Links().leaderboardUI) screens->ShowMainScreen(nullptr);
}

void Links_Game_UI_Scene::RateUs_TryIncrementSession() {
    if (auto* r = Links().rateUs) r->TryIncrementSession();
}
void Links_Game_UI_Scene::RateUs_OnGameOver(bool isWin) {
    if (auto* r = Links().rateUs) r->OnGameOver(isWin);
}

void Links_Game_UI_Scene::Settings_Show() {
    // Looked up on each call, so a panel created after the other targets were gathered is still
    // found; while there is none, each call logs the error again.
    if (auto* settings = Found(Panel_Settings::Instance(), "is in the scene")) settings->Show(true);
}

void Links_Game_UI_Scene::Share() {
    if (auto* gpgs = Links().gpgs.Get()) gpgs->Share();
}

}  // namespace Vorn::UI
