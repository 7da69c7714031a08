#pragma once

#include <functional>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/di/Inject.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class DiContainer;
class RecyclingListItem;
class RecyclingListView;
class RectTransform;
}  // namespace Engine

namespace Vorn::Leaderboards {
class Controller_Leaderboard;
}

namespace Vorn::UI::Leaderboard {

class View_Leaderboard_Player;

/// The league's participants in one list, the top first: the bots and the player ("You"). A rank
/// change lifts a copy of the player's row out of the list, carries it to the new place while the
/// list scrolls along and the place counts, and settles it with a bounce and a flash.
class List_Leaderboard_Players : public Engine::Clonable<List_Leaderboard_Players>, public Engine::IInjectable {
public:
    static constexpr int PlayerSize = 125;
    static constexpr int Padding = 20;
    /// One row step: a row and the space after it.
    static constexpr float RowStep = PlayerSize + Padding;
    static constexpr const char* VirtualPlayerTemplate = "View_Virtual_Player";
    static constexpr const char* LocalPlayerTemplate = "View_Local_Player";
    static constexpr const char* EmptyPlayerTemplate = "View_Empty_Player";
    static constexpr const char* LocalPlayerName = "You";
    /// Where the player's row sits below the top of the viewport when the list is prepared.
    static constexpr float PlayerRowOffset = 339.0f;

    List_Leaderboard_Players() = default;

    void Construct(Leaderboards::Controller_Leaderboard& leaderboardController);
    void InjectDependencies(Engine::DiContainer& container) override;

    /// The list without animation, the player at league index `playerIndex`.
    void PrepareScreen(int playerIndex);
    void EnableInMainMenu();
    /// Stops any animation and puts the player's row back.
    void ResetAll();
    /// Moves the player's row to league index `newIndex`, then `onComplete`.
    Engine::Routine MoveToIndexAnimation(int newIndex, std::function<void()> onComplete);
    /// Starts MoveToIndexAnimation on the list as its main animation.
    void StartAnimationAfterGame(int newPlayerIndex, std::function<void()> onComplete);
    void SetListCount();
    /// The row provider of the list view.
    Engine::RecyclingListItem* OnGetItemByIndex(Engine::RecyclingListView& loopListView2, int index);

    /// The player's row (0 the top).
    int CurrentPlayerRow() const { return _currentPlayerIndex; }
    int PlayersCount() const { return _playersCount; }
    /// A rank change is running.
    bool IsAnimating() const;
    /// The floating copy of the player's row while a rank change runs.
    View_Leaderboard_Player* AnimationView() const;

    // scene values
    Engine::Handle<Engine::RecyclingListView> _loopList;

protected:
    void OnDestroy() override;

private:
    Engine::Routine StartAnimationStep(Engine::Handle<Engine::RectTransform> currentView_Local_PlayerRect,
                                       Engine::Handle<Engine::RectTransform> animationViewRect,
                                       Engine::Handle<View_Leaderboard_Player> animationView);
    Engine::Routine MoveToNewIndexAnimationStep(Engine::Handle<View_Leaderboard_Player> emptyPrefabView, int newIndex,
                                                Engine::Handle<View_Leaderboard_Player> animationView,
                                                Engine::Handle<Engine::RectTransform> animationViewRect);
    Engine::Routine LastStepAnimation(Engine::Handle<View_Leaderboard_Player> emptyPrefabView,
                                      Engine::Handle<View_Leaderboard_Player> animationView,
                                      Engine::Handle<Engine::RectTransform> animationViewRect,
                                      Engine::Handle<View_Leaderboard_Player> currentView_Local_Player,
                                      Engine::Handle<Engine::RectTransform> currentView_Local_PlayerRect,
                                      Engine::Vector2 oldSizeDelta);
    Engine::Routine FollowScrollRectToTarget(Engine::Handle<View_Leaderboard_Player> animationView,
                                             float animationDuration);
    /// The view of the row shown at `row`, or null when the row is out of sight.
    View_Leaderboard_Player* ShownView(int row) const;
    void KillSequence(bool complete);

    std::map<const Engine::RecyclingListItem*, Engine::Handle<View_Leaderboard_Player>> _itemsToView;
    Leaderboards::Controller_Leaderboard* _leaderboardController = nullptr;
    int _currentPlayerIndex = 0;
    bool _isListInited = false;
    int _playersCount = 0;
    bool _animationEnabled = false;
    Engine::SequencePtr _currentSequence;
    Engine::Handle<View_Leaderboard_Player> _animationView;
    Engine::RoutineHandle _moveToTargetCoroutine;
    Engine::RoutineHandle _mainCoroutine;
    Engine::Vector2 _oldSizeDelta{};
    Engine::Handle<View_Leaderboard_Player> _currentPlayerView;

    VORN_SCENE_FIELDS(_loopList)
};

}  // namespace Vorn::UI::Leaderboard
