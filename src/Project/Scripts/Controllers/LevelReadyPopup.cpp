/*
 * Shows the current Challenge chapter, level and opponent, and waits for a tap before the run goes
 * on. SetInit does the work for each use: it reads the saved progress into the labels, keeps the
 * caller's action, restarts the background fade and starts the button lock. The tap then reaches
 * OnClick through the listener that Awake added.
 */
#include "Project/Scripts/Controllers/LevelReadyPopup.h"

#include <cstdint>
#include <string>

#include "Project/Scripts/Configs/IProvider_Npc.h"
#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tasks.h"
#include "engine/di/DiContainer.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Vorn::Controllers {

// The provider is kept by pointer and not owned, so it must outlive the last SetInit call.
void LevelReadyPopup::Construct(Configs::IProvider_Npc& providerNpc) { _providerNpc = &providerNpc; }

void LevelReadyPopup::InjectDependencies(Engine::DiContainer& container) {
    BasePopup::InjectDependencies(container);
    _providerNpc = container.TryResolve<Configs::IProvider_Npc>();
}

void LevelReadyPopup::Awake() {
    BasePopup::Awake();
    if (auto* start = button.Get())
        start->OnClick().AddListener(Engine::Delegate<void()>::Bind(this, &LevelReadyPopup::OnClick));
}

void LevelReadyPopup::Show(bool /*isAnimation*/) { BasePopup::Show(false); }

void LevelReadyPopup::SetInit(std::function<void()> action) {
    // The saved numbers count from 0 and the labels from 1, so chapter 0 shows as "1". The sum is
    // made in 64 bits, so even the largest int cannot overflow.
    if (auto* p = titleLocalization.Get())
        p->SetParameterValue("0",
                             std::to_string(std::int64_t{Data::Manager_Save_Load::getCurrentChallenge_Chapter()} + 1));
    if (auto* p = levelLocalization.Get())
        p->SetParameterValue("0",
                             std::to_string(std::int64_t{Data::Manager_Save_Load::getCurrentChallenge_Level()} + 1));
    if (auto* p = descLocalization.Get()) {
        // Without a provider or a matching entry both parameters become empty, which also wipes
        // the opponent of an earlier call.
        const Configs::Npc* npc =
            _providerNpc ? _providerNpc->GetNpcObject(Data::Manager_Save_Load::getCurrentChallenge_Npc()) : nullptr;
        p->SetParameterValue("0", npc ? npc->Gender : "");
        p->SetParameterValue("1", npc ? npc->Name : "");
    }
    _action = std::move(action);
    if (auto* image = bg.Get()) {
        // A repeated call must start opaque again, not at the alpha the last fade left. The old
        // tween is killed so that two never drive the same image.
        auto color = image->GetColor();
        color.a = 1.0f;
        image->SetColor(color);
        if (_fade) _fade->Kill();
        _fade = Engine::Tweens::Fade(*image, 0.4f, 0.35f);
    }
    LockButton().Forget();
}

Engine::Task<> LevelReadyPopup::LockButton() {
    // The code after the wait uses only this local handle, not the popup, which may be gone by
    // then.
    Engine::Handle<Engine::Button> start = button;
    if (auto* b = start.Get()) b->SetInteractable(false);
    co_await Engine::Tasks::Delay(kButtonLockSeconds);
    if (auto* b = start.Get()) b->SetInteractable(true);
}

void LevelReadyPopup::OnClick() {
    Hide(false);
    // The copy keeps the running function alive if it calls SetInit and so replaces _action.
    if (auto action = _action) action();
}

}  // namespace Vorn::Controllers
