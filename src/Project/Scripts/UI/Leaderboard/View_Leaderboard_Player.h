#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Image;
class ParticleSystem;
class RichText;
class SceneObject;
class UIShadow;
}  // namespace Engine

namespace Vorn::Leaderboards {
struct Player_Leaderboard;
}

namespace Vorn::UI::Leaderboard {

/// One row of the league list: place, name and score, the row's line and decoration in the league's
/// colours, and the glow and particles of a rank change.
class View_Leaderboard_Player : public Engine::Clonable<View_Leaderboard_Player> {
public:
    View_Leaderboard_Player() = default;

    int Position() const { return _position; }
    /// Shows a new place as decimal text; the same place changes nothing.
    void SetPosition(int value);
    /// `isPlayer` keeps the row's own colours.
    void Setup(int position, const Leaderboards::Player_Leaderboard& leaderboardPlayer, Engine::Color leagueColor,
               Engine::Color decorationColor, bool isPlayer);
    /// Shows or hides every direct child.
    void SetActiveChildren(bool value);
    /// The glow rising over `duration`, with the particles on.
    Engine::SequencePtr SetupGlowAndVFX(float duration);
    /// The particles thrown harder, over 0.5 s.
    Engine::SequencePtr UpdateGlowValues();
    /// The particles calmed down again over `duration`.
    Engine::SequencePtr DisableGlowEffect(float duration);
    /// A flash of the glow as the row settles.
    void EnableEndAnimation();
    void DisableVFXObjects();

    // scene values
    Engine::Handle<Engine::RichText> _positionText, _scoreText, _nameText;
    Engine::Handle<Engine::Image> _line, _decoration;
    Engine::Handle<Engine::SceneObject> _glowBurstVFX;
    Engine::Handle<Engine::ParticleSystem> _glowVFXParticleSystem;
    Engine::Handle<Engine::UIShadow> _glowShadow, _backgroundShadow;

protected:
    void OnDestroy() override;

private:
    /// A sequence taking the particles' gravity and start speed range to these values.
    Engine::SequencePtr ParticleValues(float duration, float gravity, float speedMin, float speedMax);

    int _position = -1;
    Engine::SequencePtr _endSequence;

    VORN_SCENE_FIELDS(_positionText, _scoreText, _nameText, _line, _decoration, _glowBurstVFX, _glowVFXParticleSystem,
                      _glowShadow, _backgroundShadow, _position)
};

}  // namespace Vorn::UI::Leaderboard
