#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class Animator;
class Image;
class LocalizedText;
class SceneObject;
}  // namespace Engine

namespace Vorn::UI::Leaderboard {

/// One league's badge on the leagues overview: its cup, name and gift, in one of the authored
/// states of its animator.
class Model_Leaderboard_League_View : public Engine::Clonable<Model_Leaderboard_League_View> {
public:
    static constexpr const char* CompletedState = "LeagueCompletedState";
    static constexpr const char* DownscaledState = "LeagueDownscaledState";
    static constexpr const char* UpscaledState = "LeagueUpscaledState";
    static constexpr const char* UpscaleState = "LeagueUpscale";
    static constexpr const char* DownscaleState = "LeagueDownscale";

    Model_Leaderboard_League_View() = default;

    /// The three pictures and the league's name; the label keeps its own term.
    void Setup(Engine::SpritePtr cup, Engine::SpritePtr giftBox, Engine::SpritePtr gift,
               const std::string& leagueNameLocalizationKey, const std::string& labelLocalizationKey);
    void SetCompleted();
    void SetUncompleted();
    void SetAsCurrentLeague();
    void SetAsNewLeague();
    /// Hides the confetti and plays the state.
    void SetState(const std::string& stateName);
    /// The badge shrinks from its enlarged state, then `onComplete`.
    void PlayCompleteAnimation(std::function<void()> onComplete);
    void StopAnimationCoroutine();
    bool IsAnimationEnd(const std::string& animationName) const;
    bool IsAnimating() const;

    // scene values
    Engine::Handle<Engine::Animator> _animator;
    Engine::Handle<Engine::Image> _cup;
    Engine::Handle<Engine::LocalizedText> _leagueNameLocalize, _labelLocalize;
    Engine::Handle<Engine::Image> _giftBox, _gift;
    Engine::Handle<Engine::SceneObject> _confeti;

private:
    Engine::Routine CompleteAnimation(std::function<void()> onComplete);

    Engine::RoutineHandle _animationCoroutine;

    VORN_SCENE_FIELDS(_animator, _cup, _leagueNameLocalize, _labelLocalize, _giftBox, _gift, _confeti)
};

}  // namespace Vorn::UI::Leaderboard
