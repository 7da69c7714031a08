/*
 * Shows one row of the players list, with its place, name, score and colours, and builds the glow
 * and particle effects around it. SetupGlowAndVFX, UpdateGlowValues and DisableGlowEffect return
 * their sequences to the caller, while EnableEndAnimation keeps its own in _endSequence. The
 * tweens reach shadows and particles through handles, so a step does nothing once its target is
 * gone. DisableVFXObjects switches the effect objects off.
 */
#include "Project/Scripts/UI/Leaderboard/View_Leaderboard_Player.h"

#include <cmath>
#include <string>

#include "Project/Scripts/Leaderboards/Player_Leaderboard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/media/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UIShadow.h"

namespace Vorn::UI::Leaderboard {

namespace {

using Engine::Handle;
using Engine::UIShadow;

/// A tween of one shadow's alpha; nothing once the shadow is gone.
Engine::TweenPtr ShadowAlpha(Handle<UIShadow> shadow, float to, float duration) {
    return Engine::Tweens::To<float>([shadow] { return shadow ? shadow->GetColor().a : 0.0f; },
                                     [shadow](const float& a) {
                                         if (!shadow) return;
                                         // The colour is read again at each step and only its
                                         // alpha replaced, so a change of its other channels
                                         // during the tween is kept.
                                         Engine::Color c = shadow->GetColor();
                                         c.a = a;
                                         shadow->SetColor(c);
                                     },
                                     to, duration);
}

}  // namespace

// Only the end sequence is stopped here, as the others belong to whoever asked for them. The field
// is emptied before the kill, so it does not point at a dead sequence.
void View_Leaderboard_Player::OnDestroy() {
    if (auto s = std::exchange(_endSequence, nullptr)) s->Kill();
}

// An unchanged place returns early and leaves the text alone, which spares needless text updates
// when this is called repeatedly.
void View_Leaderboard_Player::SetPosition(int value) {
    if (value == _position) return;
    _position = value;
    if (auto* text = _positionText.Get()) text->SetText(std::to_string(value));
}

void View_Leaderboard_Player::Setup(int position, const Leaderboards::Player_Leaderboard& leaderboardPlayer,
                                    Engine::Color leagueColor, Engine::Color decorationColor, bool isPlayer) {
    SetPosition(position);
    if (auto* text = _scoreText.Get()) text->SetText(std::to_string(leaderboardPlayer.Score));
    if (auto* text = _nameText.Get()) text->SetText(leaderboardPlayer.Name);
    // The player's own row takes the new texts but keeps its line and decoration colours; the
    // league's colours go to the other rows.
    if (isPlayer) return;
    if (auto* line = _line.Get()) line->SetColor(leagueColor);
    if (auto* decoration = _decoration.Get()) decoration->SetColor(decorationColor);
}

// Switches the direct children only; the row's own object keeps its state and so its place among
// its siblings.
void View_Leaderboard_Player::SetActiveChildren(bool value) {
    Engine::Transform& self = GetTransform();
    for (int i = 0; i < self.ChildCount(); ++i) self.GetChild(i).GetSceneObject().SetActive(value);
}

// Both shadows are first made fully transparent, then fade in side by side from time 0: the glow
// to 0.5 and the background to 0.4.
Engine::SequencePtr View_Leaderboard_Player::SetupGlowAndVFX(float duration) {
    if (auto* burst = _glowBurstVFX.Get()) burst->SetActive(false);
    if (auto* particles = _glowVFXParticleSystem.Get()) particles->GetSceneObject().SetActive(true);
    if (auto* glow = _glowShadow.Get()) glow->SetColor({1, 1, 1, 0});
    if (auto* background = _backgroundShadow.Get()) background->SetColor({0, 0, 0, 0});
    return Engine::Tweens::NewSequence()
        ->Insert(0.0f, ShadowAlpha(_glowShadow, 0.5f, duration))
        ->Insert(0.0f, ShadowAlpha(_backgroundShadow, 0.4f, duration));
}

// Moves gravity and both start-speed limits together along one progress value from 0 to 1. For
// instance, from gravity 0 and speeds 2 to 7, UpdateGlowValues is halfway at gravity 150 and
// speeds 8.5 to 18.5.
Engine::SequencePtr View_Leaderboard_Player::ParticleValues(float duration, float gravity, float speedMin,
                                                            float speedMax) {
    Handle<Engine::ParticleSystem> particles = _glowVFXParticleSystem;
    auto* system = particles.Get();
    // Starting values are read when the sequence is built, not when it first plays, so build it
    // after any earlier change has finished. Without a particle system they are zero and the
    // sequence still lasts its full duration.
    const float gravityFrom = system ? system->GravityModifier().Value() : 0.0f;
    const float minFrom = system ? system->StartSpeed().constantMin : 0.0f;
    const float maxFrom = system ? system->StartSpeed().constantMax : 0.0f;
    // Shared because the tween's getter and setter both need it after this method has returned.
    auto progress = std::make_shared<float>(0.0f);
    // Captures local values only, not the row itself, so the tween does not depend on the row
    // staying alive.
    auto write = [=](const float& t) {
        *progress = t;
        auto* p = particles.Get();
        if (!p) return;
        p->SetGravityModifier(gravityFrom + (gravity - gravityFrom) * t);
        // The start speed is written as a range of two constants at every step.
        p->SetStartSpeed({minFrom + (speedMin - minFrom) * t, maxFrom + (speedMax - maxFrom) * t});
    };
    auto tween = Engine::Tweens::To<float>([progress] { return *progress; }, write, 1.0f, duration);
    return Engine::Tweens::NewSequence()->Insert(0.0f, tween);
}

Engine::SequencePtr View_Leaderboard_Player::UpdateGlowValues() { return ParticleValues(0.5f, 300.0f, 15.0f, 30.0f); }

// Brings the particles down to gravity 0 and speeds 2 to 7; the particle object stays active until
// DisableVFXObjects.
Engine::SequencePtr View_Leaderboard_Player::DisableGlowEffect(float duration) {
    return ParticleValues(duration, 0.0f, 2.0f, 7.0f);
}

void View_Leaderboard_Player::EnableEndAnimation() {
    if (auto* background = _backgroundShadow.Get()) background->SetColor({0, 0, 0, 0});
    auto* glow = _glowShadow.Get();
    if (!glow) return;
    glow->SetColor({1, 1, 1, 0.5f});
    glow->SetSize(55.0f);
    glow->SetSpread(0.0f);
    Handle<UIShadow> shadow = glow;
    auto size = [shadow](float to, float duration) {
        return Engine::Tweens::To<float>([shadow] { return shadow ? shadow->Size() : 0.0f; },
                                         [shadow](const float& v) {
                                             if (shadow) shadow->SetSize(v);
                                         },
                                         to, duration);
    };
    auto spread = [shadow](float to, float duration) {
        return Engine::Tweens::To<float>([shadow] { return shadow ? shadow->Spread() : 0.0f; },
                                         [shadow](const float& v) {
                                             if (shadow) shadow->SetSpread(v);
                                         },
                                         to, duration);
    };
    // An earlier flash is stopped first, or two sequences would write to the same shadow.
    if (auto s = std::exchange(_endSequence, nullptr)) s->Kill();
    _endSequence = Engine::Tweens::NewSequence()
                       ->Insert(0.0f, ShadowAlpha(shadow, 1.0f, 0.1f))
                       ->Insert(0.0f, size(361.3f, 0.1f))
                       ->Insert(0.0f, spread(0.4f, 0.1f))
                       ->Insert(0.1f, ShadowAlpha(shadow, 0.0f, 0.17f))
                       ->Insert(0.1f, size(55.0f, 0.17f))
                       ->Insert(0.1f, spread(0.0f, 0.17f));
}

// Switches off the burst and particle objects only; the shadows keep their current colours.
void View_Leaderboard_Player::DisableVFXObjects() {
    if (auto* burst = _glowBurstVFX.Get()) burst->SetActive(false);
    if (auto* particles = _glowVFXParticleSystem.Get()) particles->GetSceneObject().SetActive(false);
}

}  // namespace Vorn::UI::Leaderboard
