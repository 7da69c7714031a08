/*
 * Runs the balloon through a level: it dresses it in the equipped skin, shows the challenge
 * opponent's picture and decides what a contact with an obstacle does. Construct supplies the
 * collaborators and the first pictures; later skin changes arrive through the subscription. A
 * contact that counts leads either to the death path, which hides the balloon and plays the burst,
 * or to ReviveRoutine, which blinks it while game time stands still and then calls ReviveGame.
 * PlayWinUe flies it up through _sequence, the one tween sequence kept here, which SetPlayerPos
 * kills before it resets height and alpha.
 */
#include "Project/Scripts/Controllers/Controller_Player.h"
#include "Project/Scripts/Controllers/Controller_Touch.h"

#include "Project/Scripts/Configs/IProvider_Npc.h"
#include "Project/Scripts/Controllers/Controller_Cover.h"
#include "Project/Scripts/Controllers/Controller_Skins.h"
#include "Project/Scripts/Controllers/Controller_Sound.h"
#include "Project/Scripts/Controllers/IController_Game.h"
#include "Project/Scripts/Controllers/IController_Level.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/GameCore/SROptions.h"
#include "Project/Scripts/Items/Skins/Item_Balloon_Skin.h"
#include "Project/Scripts/Items/Skins/WavySprite.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/tween/Tweens.h"
#include "settings/RemoteConfigManager.h"

namespace Vorn::Controllers {

namespace {

void PlaySfx(const char* name) {
    if (auto* sound = Controller_Sound::Instance()) sound->PlaySfx(name, 1.0f);
}

}  // namespace

void Controller_Player::Construct(Controller_Skins& skinsController, IController_Game& gameController,
                                  IController_Level& levelController, Controller_Touch& /*touchController*/,
                                  Configs::IProvider_Npc& npcs) {
    _skinsController = &skinsController;
    _gameController = &gameController;
    _levelController = &levelController;
    _npcs = &npcs;
    // The subscription reports later changes only, and Controller_Skins equips its saved skins in
    // its own constructor, before this handler can exist, so the current skin is applied by hand
    // below.
    _skinChanged = skinsController.OnBalloonSkinChanged.Subscribe(
        [this](std::shared_ptr<Items::Skins::Item_Balloon_Skin> skin) { setBalloon(skin); });
    setBalloon(skinsController.CurrentBalloonSkin());
    TakeOpponentPicture(false);
}

void Controller_Player::InjectDependencies(Engine::DiContainer& container) {
    container.Call(*this, &Controller_Player::Construct);
}

void Controller_Player::Start() {
    if (auto* cover = Cover.Get()) cover->SetPlayer(*this);
    StartRoutine(StartAnimation());
}

void Controller_Player::OnDestroy() {
    // The skin handler captures this and the win flight moves this object's transform, so both end
    // before the balloon goes.
    _skinChanged.Reset();
    if (_sequence) _sequence->Kill();
}

void Controller_Player::setBalloon(const std::shared_ptr<Items::Skins::Item_Balloon_Skin>& skin) {
    if (auto* renderer = ZuoqiSpriteRenderer.Get(); renderer && skin) renderer->SetSprite(skin->GetIcon());
}

void Controller_Player::TakeOpponentPicture(bool animate) {
    auto* wavy = wavySprite.Get();
    if (!wavy || !_npcs) return;
    if (const Configs::Npc* npc = _npcs->GetNpcObject(Data::Manager_Save_Load::getCurrentChallenge_Npc()))
        wavy->SetBalloon(npc->Icon, animate);
}

Engine::MeshRenderer* Controller_Player::WavyRenderer() const {
    auto* wavy = wavySprite.Get();
    return wavy ? wavy->GetComponent<Engine::MeshRenderer>() : nullptr;
}

Engine::Routine Controller_Player::StartAnimation() {
    // The mesh is rebuilt once the balloon has been drawn again.
    co_await Engine::WaitForEndOfFrame{};
    co_await Engine::WaitForEndOfFrame{};
    // The handle is read only after both waits, since the sprite may be destroyed in between.
    if (auto* wavy = wavySprite.Get()) wavy->Animate();
}

void Controller_Player::SetActive(bool isActive, bool isGetCurrentNpc) {
    if (auto* c = coll.Get()) c->SetEnabled(isActive);
    if (auto* r = WavyRenderer()) r->SetEnabled(isActive);
    if (auto* r = ZuoqiSpriteRenderer.Get()) r->SetEnabled(isActive);
    // Switching off ends here, so isGetCurrentNpc matters only when switching on: the
    // SetActive(false, true) calls below take no picture. An inactive scene object starts no
    // routine either.
    if (!isActive || !GetSceneObject().ActiveInHierarchy()) return;
    if (isGetCurrentNpc) TakeOpponentPicture(true);
    StartRoutine(StartAnimation());
}

void Controller_Player::HideCover() {
    if (auto* cover = Cover.Get()) cover->GetSceneObject().SetActive(false);
}

void Controller_Player::SetPlayerPos() {
    // The old flight goes first; left running, it would keep writing height and alpha over the
    // values set below.
    if (_sequence) {
        _sequence->Kill(false);
        _sequence = nullptr;
    }
    if (auto* wavy = wavySprite.Get()) wavy->tint.a = 1.0f;
    if (auto* r = ZuoqiSpriteRenderer.Get()) {
        Engine::Color c = r->GetColor();
        c.a = 1.0f;
        r->SetColor(c);
    }
    Engine::Transform& t = GetTransform();
    Engine::Vector3 p = t.LocalPosition();
    t.SetLocalPosition({p.x, kRestHeight, p.z});
}

void Controller_Player::PlayWinUe() {
    SetPlayerPos();
    // A new best ends in a death, which hid the balloon; its flight up must be seen. It stays
    // without its collider.
    if (auto* r = WavyRenderer()) r->SetEnabled(true);
    if (auto* r = ZuoqiSpriteRenderer.Get()) r->SetEnabled(true);
    // The callbacks hold handles instead of this, so they do nothing if the balloon is destroyed
    // during the flight.
    Engine::Handle<Controller_Player> self(this);
    auto restoreAlpha = [self] {
        if (!self) return;
        if (auto* wavy = self->wavySprite.Get()) wavy->tint.a = 1.0f;
        if (auto* r = self->ZuoqiSpriteRenderer.Get()) {
            Engine::Color c = r->GetColor();
            c.a = 1.0f;
            r->SetColor(c);
        }
    };
    _sequence = Engine::Tweens::NewSequence();
    // The rise takes 1.0 s and the fades joined to it 1.2 s, so at the top the alpha is still
    // about 1 - 1.0 / 1.2 = 0.17 and the balloon fades out while it hangs there.
    _sequence->Append(Engine::Tweens::LocalMoveY(GetTransform(), kWinHeight, 1.0f)->SetEase(Engine::Ease::InQuart));
    if (wavySprite) {
        Engine::Handle<Items::Skins::WavySprite> wavy = wavySprite;
        _sequence->Join(Engine::Tweens::To<float>([wavy] { return wavy ? wavy->tint.a : 0.0f; },
                                                  [wavy](const float& a) {
                                                      if (wavy) wavy->tint.a = a;
                                                  },
                                                  0.0f, 1.2f)
                            ->SetEase(Engine::Ease::Linear));
    }
    if (auto* r = ZuoqiSpriteRenderer.Get())
        _sequence->Join(Engine::Tweens::Fade(*r, 0.0f, 1.2f)->SetEase(Engine::Ease::Linear));
    _sequence->OnComplete(restoreAlpha);
    PlaySfx("sfx_vorn");
}

void Controller_Player::OnCollisionEnter2D(Engine::Collision2D& collision) {
    if (SROptions::IsImmune || IsStartCharge || IsReviveUe) return;
    if (!collision.CompareTag(TAG_ENEMY)) return;
    if (!_levelController || !_levelController->IsRunning() || !_levelController->IsStarted()) return;
    if (PKWRemoteConfigManager::GetIntValue("god_mode", 0) > 0) return;
    if (IsRevive) {
        // Set before the task starts, so a second contact during the blink returns at the first
        // check instead of starting another revive.
        IsReviveUe = true;
        ReviveRoutine().Forget();
        return;
    }
    _levelController->ResetValues();
    SetActive(false, true);
    HideCover();
    if (auto* pop = DeathPop.Get()) pop->Play();
    PlaySfx("sfx_dead");
}

Engine::Task<> Controller_Player::ReviveRoutine() {
    // Game time stops while the balloon blinks, so the blink counts real time.
    const Engine::CancellationToken token = GetCancellationTokenOnDestroy();
    Engine::Time::SetTimeScale(0.0);
    try {
        // Steps 0 to 3 switch the object off, on, off, on: 4 x 0.3 s makes a blink of 1.2 s that
        // ends with the object active.
        for (int step = 0; step < 4; ++step) {
            co_await Engine::Tasks::DelayUnscaled(kReviveBlinkStep, token);
            GetSceneObject().SetActive(step % 2 == 1);
        }
    } catch (...) {
        // A cancelled wait must also give game time its speed back, or the whole game would stay
        // frozen after the balloon is destroyed.
        Engine::Time::SetTimeScale(1.0);
        throw;
    }
    Engine::Time::SetTimeScale(1.0);
    _levelController->ResetValues();
    // The blink left the scene object active; this turns off only its collider and renderers, as a
    // plain death does.
    SetActive(false, true);
    HideCover();
    _gameController->ReviveGame();
}

}  // namespace Vorn::Controllers
