#include "Project/Scripts/UI/Links_Game_UI_Scene.h"

#include "Project/Scripts/Controllers/Controller_Camera.h"
#include "Project/Scripts/Controllers/Controller_Player.h"
#include "Project/Scripts/Controllers/Controller_Skins.h"
#include "Project/Scripts/Controllers/Controller_Sound.h"
#include "Project/Scripts/Controllers/Controller_Touch.h"
#include "Project/Scripts/Game/Controller_Score.h"
#include "Project/Scripts/Game/Manager_End_Game.h"
#include "Project/Scripts/GameCore/Manager_GPGS.h"
#include "Project/Scripts/Items/Skins/WavySprite.h"
#include "Project/Scripts/StagesColors/Controller_Stages_Colors.h"
#include "Project/Scripts/UI/IController_Rate_Us.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/input/Camera.h"
#include "engine/media/SpriteRenderer.h"

namespace Vorn::UI {

namespace {
template <class T>
T* Find(Engine::DiContainer& c) {
    return c.TryResolve<T>();
}
}  // namespace

void Links_Game_UI_Scene::Player_SetActive(bool isActive, bool isGetCurrentNpc) {
    if (auto* p = Find<Controllers::Controller_Player>(_container)) p->SetActive(isActive, isGetCurrentNpc);
}
void Links_Game_UI_Scene::Player_SetPlayerPos() {
    if (auto* p = Find<Controllers::Controller_Player>(_container)) p->SetPlayerPos();
}
void Links_Game_UI_Scene::Player_PlayWinUe() {
    if (auto* p = Find<Controllers::Controller_Player>(_container)) p->PlayWinUe();
}
void Links_Game_UI_Scene::Player_AnimateBalloon() {
    if (auto* p = Find<Controllers::Controller_Player>(_container))
        if (auto* wavy = p->wavySprite.Get()) wavy->Animate();
}

void Links_Game_UI_Scene::Camera_Stop() {
    if (auto* c = Find<Controllers::Controller_Camera>(_container)) c->Stop();
}
void Links_Game_UI_Scene::Camera_ResetGamePosition(bool needDisableBg) {
    if (auto* c = Find<Controllers::Controller_Camera>(_container)) c->ResetGamePosition(needDisableBg);
}
void Links_Game_UI_Scene::Camera_SetMainBackgroundColor(bool isVisible) {
    if (auto* c = Find<Controllers::Controller_Camera>(_container)) c->SetMainBackgroundColor(isVisible);
}
void Links_Game_UI_Scene::Camera_SetHandAnimActive(bool isActive) {
    if (auto* c = Find<Controllers::Controller_Camera>(_container))
        if (auto* hand = c->HandAnim()) hand->SetActive(isActive);
}
void Links_Game_UI_Scene::Camera_SetBackgrounds(bool normal, bool season, bool space) {
    auto* c = Find<Controllers::Controller_Camera>(_container);
    if (!c) return;
    if (auto* bg = c->Background()) bg->GetSceneObject().SetActive(normal);
    if (auto* bg = c->BackgroundSeason()) bg->GetSceneObject().SetActive(season);
    if (auto* bg = c->BackgroundSpace()) bg->GetSceneObject().SetActive(space);
}
void Links_Game_UI_Scene::Camera_SetBackgroundColor(Engine::Color color) {
    if (auto* c = Find<Controllers::Controller_Camera>(_container))
        if (auto* camera = c->MainCamera()) camera->SetBackgroundColor(color);
}

int Links_Game_UI_Scene::Score_Score() {
    auto* s = Find<Game::Controller_Score>(_container);
    return s ? s->Score() : 0;
}
int Links_Game_UI_Scene::Score_StageScore() {
    auto* s = Find<Game::Controller_Score>(_container);
    return s ? s->StageScore() : 0;
}

void Links_Game_UI_Scene::Touch_SetProtectorActive(bool isActive) {
    if (auto* t = Find<Controllers::Controller_Touch>(_container)) t->SetProtectorActive(isActive);
}

void Links_Game_UI_Scene::Sound_PlayBGM(const std::string& name, float volume, bool add) {
    if (auto* s = Controllers::Controller_Sound::Instance()) s->PlayBGM(name, volume, add);
}
void Links_Game_UI_Scene::Sound_PlaySfx(const std::string& name, float volume) {
    if (auto* s = Controllers::Controller_Sound::Instance()) s->PlaySfx(name, volume);
}
void Links_Game_UI_Scene::Sound_StopBgm() {
    if (auto* s = Controllers::Controller_Sound::Instance()) s->StopBgm();
}

void Links_Game_UI_Scene::StagesColors_ResetProperties() {
    if (auto* s = Find<StagesColors::Controller_Stages_Colors>(_container)) s->ResetProperties();
}
void Links_Game_UI_Scene::Skins_TryUnlockUserAvailableSkins() {
    if (auto* s = Find<Controllers::Controller_Skins>(_container)) s->TryUnlockUserAvailableSkins();
}

void Links_Game_UI_Scene::EndGame_OnGameEnd(Game::GameMode mode, bool isWin, const std::string& levelName,
                                            std::function<void(bool)> action, bool isMaxLevel) {
    if (auto* e = Find<Game::Manager_End_Game>(_container))
        e->OnGameEnd(mode, isWin, levelName, std::move(action), isMaxLevel);
}

void Links_Game_UI_Scene::LeaderboardUI_SetBackMainAction(std::function<void()> onBackMain) {
    _onBackMain = std::move(onBackMain);
}

void Links_Game_UI_Scene::LeaderboardUI_TryShowLeaderboardScreens(std::function<void()> onCloudsOut) {
    // No league screens in this scene: the clean-up, then the way back, at once.
    if (onCloudsOut) onCloudsOut();
    if (auto back = std::exchange(_onBackMain, nullptr)) back();
}

void Links_Game_UI_Scene::RateUs_TryIncrementSession() {
    if (auto* r = Find<IController_Rate_Us>(_container)) r->TryIncrementSession();
}
void Links_Game_UI_Scene::RateUs_OnGameOver(bool isWin) {
    if (auto* r = Find<IController_Rate_Us>(_container)) r->OnGameOver(isWin);
}

void Links_Game_UI_Scene::Share() {
    if (auto* gpgs = Find<GameCore::Manager_GPGS>(_container)) gpgs->Share();
}

}  // namespace Vorn::UI
