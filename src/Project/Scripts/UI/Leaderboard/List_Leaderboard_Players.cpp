/*
 * Shows the league as a recycled list with the highest place in row 0, and plays the player's row
 * moving to a new place. PrepareScreen has to come first, since it sets the row count, the
 * player's row and the scroll position the animation starts from. The move runs as one routine: it
 * empties the real row, lifts out a copy, slides the copy while a second routine scrolls after it,
 * then brings the real row back. _animationEnabled and _currentPlayerIndex decide what the list
 * callback builds, so it matters when they change relative to each refresh.
 */
#include "Project/Scripts/UI/Leaderboard/List_Leaderboard_Players.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Project/Scripts/Controllers/Controller_Sound.h"
#include "Project/Scripts/Leaderboards/Controller_Leaderboard.h"
#include "Project/Scripts/UI/Leaderboard/View_Leaderboard_Player.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenWaits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "extensions/RectTransformExtensions.h"

namespace Vorn::UI::Leaderboard {

using Engine::Handle;
using Engine::RectTransform;

// Killed without completing, so the tweens do not jump to their end values on objects that are
// going away.
void List_Leaderboard_Players::OnDestroy() { KillSequence(false); }

void List_Leaderboard_Players::Construct(Leaderboards::Controller_Leaderboard& leaderboardController) {
    _leaderboardController = &leaderboardController;
}

void List_Leaderboard_Players::InjectDependencies(Engine::DiContainer& container) {
    container.Call(*this, &List_Leaderboard_Players::Construct);
}

// The handle is kept after the routine has ended, so the runtime has to be asked whether it still
// runs.
bool List_Leaderboard_Players::IsAnimating() const {
    return _mainCoroutine && Engine::Runtime::Current().Routines().IsRunning(_mainCoroutine);
}

View_Leaderboard_Player* List_Leaderboard_Players::AnimationView() const { return _animationView.Get(); }

void List_Leaderboard_Players::KillSequence(bool complete) {
    // The member is emptied before Complete runs, so its callbacks already find no current
    // sequence. A sequence that is no longer playing is simply let go.
    auto sequence = std::exchange(_currentSequence, nullptr);
    if (!sequence || !sequence->IsPlaying()) return;
    if (complete) sequence->Complete();
    sequence->Kill();
}

// Gives null when the list has no item for the row at the moment, as for a row out of sight, so
// callers have to check the result.
View_Leaderboard_Player* List_Leaderboard_Players::ShownView(int row) const {
    auto* list = _loopList.Get();
    auto* item = list ? list->GetShownItemByItemIndex(row) : nullptr;
    if (!item) return nullptr;
    auto it = _itemsToView.find(item);
    return it != _itemsToView.end() ? it->second.Get() : item->GetComponent<View_Leaderboard_Player>();
}

// ---- showing ----

void List_Leaderboard_Players::PrepareScreen(int playerIndex) {
    // Cleared before any row is built; if an earlier animation was broken off midway, the player's
    // row would otherwise come from the placeholder template.
    _animationEnabled = false;
    const int oldCount = _playersCount;
    const int bots = static_cast<int>(_leaderboardController->Player_Leaderboards().size());
    _playersCount = bots + 1;
    // The index counts up from the lowest score and rows count down from the top, so it is
    // mirrored. With 9 bots, index 9 gives row 0 and index 0 gives row 9.
    _currentPlayerIndex = bots - playerIndex;
    SetListCount();
    auto* list = _loopList.Get();
    if (!list) return;
    if (_playersCount != oldCount)
        for (int i = 0; i < _playersCount; ++i) list->SetItemSize(i, PlayerSize, Padding);
    // Comes after the sizes, since a row's place follows from the heights above it, and before
    // ShownView, which finds the row only when it is in sight.
    list->MovePanelToItemIndex(_currentPlayerIndex, PlayerRowOffset);
    if (auto* view = ShownView(_currentPlayerIndex)) view->DisableVFXObjects();
}

void List_Leaderboard_Players::EnableInMainMenu() {
    PrepareScreen(_leaderboardController->CurrentLocalPlayerIndexInLeaderboard());
}

void List_Leaderboard_Players::SetListCount() {
    auto* list = _loopList.Get();
    if (!list) {
        Engine::Log::Error("List_Leaderboard_Players on '" + Name() + "' has no list view; nothing is shown");
        return;
    }
    // PrepareScreen comes here at each showing, but the callback is registered once; later
    // showings only change the count.
    if (!_isListInited) {
        list->InitListView(_playersCount, [this](Engine::RecyclingListView& view, int index) {
            return OnGetItemByIndex(view, index);
        });
        _isListInited = true;
    }
    list->SetListItemCount(_playersCount, true);
}

// Builds one row from the current fields, so a change to them shows only after a refresh. Null
// means no row: the index is out of range or the list supplied no item.
Engine::RecyclingListItem* List_Leaderboard_Players::OnGetItemByIndex(Engine::RecyclingListView& loopListView2,
                                                                      int index) {
    if (index < 0 || index >= _playersCount) return nullptr;
    const auto& bots = _leaderboardController->Player_Leaderboards();
    const int n = _playersCount;
    Leaderboards::Player_Leaderboard content;
    const char* templateName = VirtualPlayerTemplate;
    if (index == _currentPlayerIndex) {
        // The player is not among the bots, so its content is put together here. During the move
        // the placeholder template holds its slot while the copy is what the player sees.
        content = {LocalPlayerName, _leaderboardController->Data_Leaderboard().PlayerLeaderboardScore};
        templateName = _animationEnabled ? EmptyPlayerTemplate : LocalPlayerTemplate;
    } else {
        // The bots are in ascending order; the rows above the player skip its place.
        const int bot = index < _currentPlayerIndex ? n - index - 2 : n - index - 1;
        // With 4 bots and the player in row 2, n is 5: rows 0 and 1 take bots 3 and 2, rows 3 and
        // 4 take bots 1 and 0. An index outside the bots leaves the content at its defaults.
        if (bot >= 0 && bot < static_cast<int>(bots.size())) content = bots[bot];
    }
    Engine::RecyclingListItem* item = loopListView2.NewListViewItem(templateName);
    if (!item) return nullptr;
    // Items are reused, so the component is looked up once for each and remembered. An item not
    // seen before gets an empty handle here, which the next line fills.
    Handle<View_Leaderboard_Player>& view = _itemsToView[item];
    if (!view) view = item->GetComponent<View_Leaderboard_Player>();
    if (auto* v = view.Get()) {
        const auto& league = _leaderboardController->CurrentLeagueConfig();
        // Needed for reused items too, which still carry their former row's content. Ranks start
        // at 1, so row 0 shows 1.
        v->Setup(index + 1, content, league.LeagueRankBackgroundColor(), league.LeagueRankDecorationColor(),
                 index == _currentPlayerIndex);
    }
    item->SetIsInitHandlerCalled(true);
    return item;
}

void List_Leaderboard_Players::ResetAll() {
    // The routines stop first, or completing the sequence below could send one on to its next step
    // while its objects are being taken apart.
    for (auto* handle : {&_mainCoroutine, &_moveToTargetCoroutine})
        if (auto h = std::exchange(*handle, Engine::RoutineHandle{})) StopRoutine(h);
    if (auto* copy = _animationView.Get()) Engine::Destroy(&copy->GetSceneObject());
    _animationView = nullptr;
    KillSequence(true);
    // Undoes what the animation did to the real row, which may have been left shrunken and with
    // its children hidden.
    if (auto* real = _currentPlayerView.Get()) {
        if (auto* rect = real->GetComponent<RectTransform>()) rect->SetSizeDelta(_oldSizeDelta);
        real->SetActiveChildren(true);
        real->DisableVFXObjects();
    }
}

// ---- the rank change ----

void List_Leaderboard_Players::StartAnimationAfterGame(int newPlayerIndex, std::function<void()> onComplete) {
    _mainCoroutine = StartRoutine(MoveToIndexAnimation(newPlayerIndex, std::move(onComplete)));
}

Engine::Routine List_Leaderboard_Players::MoveToIndexAnimation(int newIndex, std::function<void()> onComplete) {
    // Mirrored as in PrepareScreen: with 10 players, index 7 is row 2. If the player is already
    // there, only a two-second pause comes before onComplete, without sound or movement.
    const int newRow = _playersCount - 1 - newIndex;
    if (newRow == _currentPlayerIndex) {
        co_await Engine::WaitForSeconds{2.0f};
        if (onComplete) onComplete();
        co_return;
    }
    if (auto* sound = Controllers::Controller_Sound::Instance()) sound->PlaySfx("sfx_leagueplus", 0.8f);

    auto* list = _loopList.Get();
    auto* scroll = list ? list->GetScrollRect() : nullptr;
    auto* content = scroll ? scroll->Content() : nullptr;
    Handle<View_Leaderboard_Player> real = ShownView(_currentPlayerIndex);
    if (!real || !content) {
        // The list is always prepared at the player's row first; without it there is nothing to move.
        Engine::Log::Warning("List_Leaderboard_Players: the player's row is not in sight; the rank change is skipped");
        // The callback still runs, so whoever waits for the animation goes on without it.
        if (onComplete) onComplete();
        co_return;
    }
    _currentPlayerView = real;
    Handle<RectTransform> realRect = real->GetComponent<RectTransform>();
    // As a child of the content the copy scrolls with the rows, but it is not one of the list's
    // own items, so the list does not place or recycle it.
    Handle<View_Leaderboard_Player> copy = Engine::Instantiate(*real, &content->GetTransform());
    if (!copy || !realRect) co_return;
    _animationView = copy;
    Handle<RectTransform> copyRect = copy->GetComponent<RectTransform>();
    copyRect->SetAnchoredPosition(realRect->AnchoredPosition());
    // With the pivot in the middle, the scale tweens grow the copy evenly to all sides.
    Hubrin::Extensions::RectTransformExtensions::SetPivotOnly(*copyRect, 0.5f, 0.5f);
    copy->GetSceneObject().SetActive(true);
    copy->GetTransform().SetAsLastSibling();
    // Taken before the first step shrinks the row, as LastStepAnimation and ResetAll restore this
    // size. Only the children are hidden, so the row itself still takes up its space and can close
    // up gradually.
    _oldSizeDelta = realRect->SizeDelta();
    real->SetActiveChildren(false);

    co_await StartAnimationStep(realRect, copyRect, copy);

    // From here a refresh gives the player's row the placeholder template, so the ShownView call
    // below finds the placeholder and not the real row.
    _animationEnabled = true;
    list->RefreshAllShownItem();
    Handle<View_Leaderboard_Player> placeholder = ShownView(_currentPlayerIndex);
    co_await MoveToNewIndexAnimationStep(placeholder, newIndex, copy, copyRect);

    // The step before has set _currentPlayerIndex to the new row, so this refresh puts the rows in
    // their final order.
    list->RefreshAllShownItem();
    co_await LastStepAnimation(placeholder, copy, copyRect, real, realRect, _oldSizeDelta);

    co_await Engine::WaitForSeconds{1.0f};
    if (onComplete) onComplete();
}

Engine::Routine List_Leaderboard_Players::StartAnimationStep(Handle<RectTransform> currentView_Local_PlayerRect,
                                                             Handle<RectTransform> animationViewRect,
                                                             Handle<View_Leaderboard_Player> animationView) {
    if (!currentView_Local_PlayerRect || !animationViewRect || !animationView) co_return;
    Engine::Transform& copy = animationView->GetTransform();
    const float startY = animationViewRect->AnchoredPosition().y;
    Handle<Engine::RecyclingListView> list = _loopList;
    const int row = _currentPlayerIndex;
    KillSequence(false);
    // The copy swells to 1.1 in the first 0.2 s and settles at 1.075 by 0.4 s, while the real row
    // shrinks and the copy slides down 113 over the full 0.5 s.
    _currentSequence = Engine::Tweens::NewSequence()
                           ->Insert(0.0f, Engine::Tweens::SizeDelta(*currentView_Local_PlayerRect, {0, -8}, 0.5f))
                           ->Insert(0.0f, Engine::Tweens::Scale(copy, 1.1f, 0.2f))
                           ->Insert(0.0f, animationView->SetupGlowAndVFX(0.5f))
                           ->Insert(0.0f, Engine::Tweens::AnchorPosY(*animationViewRect, startY - 113.0f, 0.5f))
                           ->Insert(0.2f, Engine::Tweens::Scale(copy, 1.075f, 0.2f))
                           ->OnUpdate([list, row] {
                               // The rows below close up as the real row shrinks.
                               if (auto* l = list.Get()) l->OnItemSizeChanged(row);
                           });
    co_await Engine::TweenWaits::WaitForCompletion(_currentSequence);
}

Engine::Routine List_Leaderboard_Players::MoveToNewIndexAnimationStep(Handle<View_Leaderboard_Player> emptyPrefabView,
                                                                      int newIndex,
                                                                      Handle<View_Leaderboard_Player> animationView,
                                                                      Handle<RectTransform> animationViewRect) {
    if (!animationView || !animationViewRect) co_return;
    if (auto* placeholder = emptyPrefabView.Get()) {
        // Empty and without size, the placeholder keeps the old place closed up; the refresh below
        // lets the list take in the new size.
        placeholder->SetActiveChildren(false);
        if (auto* rect = placeholder->GetComponent<RectTransform>()) rect->SetSizeDelta({0, 0});
    }
    const int oldRow = _currentPlayerIndex;
    const int newRow = _playersCount - 1 - newIndex;
    if (auto* list = _loopList.Get()) list->RefreshAllShownItem();
    // Half a second for each row passed, held between 0.5 and 3 s: four rows take 2 s, six or more
    // take 3 s. The lower bound also keeps the insert at duration - 0.3 above zero.
    const float duration = std::clamp(static_cast<float>(std::abs(newRow - oldRow)) * 0.5f, 0.5f, 3.0f);
    // The follower waits for the end of the frame before its first update, and by then the
    // sequence below is in place. It has to run, because it advances that sequence; without it the
    // wait for completion would not end.
    _moveToTargetCoroutine = StartRoutine(FollowScrollRectToTarget(animationView, duration));

    const float targetY = -RowStep * static_cast<float>(newRow);
    // Counts the shown rank along with the movement, for example from 8 to 4 when row 7 goes to
    // row 3. Sharing the duration and ease keeps the number in step with the copy.
    auto place = Engine::Tweens::To<int>([animationView] { return animationView ? animationView->Position() : 0; },
                                         [animationView](const int& value) {
                                             if (animationView) animationView->SetPosition(value);
                                         },
                                         newRow + 1, duration)
                     ->From(oldRow + 1);
    place->SetEase(Engine::Ease::InOutSine);
    KillSequence(false);
    // The copy reaches targetY at duration and then drops 56 further in 0.15 s.
    _currentSequence =
        Engine::Tweens::NewSequence()
            ->Insert(
                0.0f,
                Engine::Tweens::AnchorPosY(*animationViewRect, targetY, duration)->SetEase(Engine::Ease::InOutSine))
            ->Insert(0.0f, animationView->UpdateGlowValues())
            ->Insert(duration - 0.3f, animationView->DisableGlowEffect(0.15f))
            ->Insert(duration, Engine::Tweens::AnchorPosY(*animationViewRect, targetY - 56.0f, 0.15f)
                                   ->SetEase(Engine::Ease::InOutSine))
            ->Insert(0.0f, place)
            ->SetUpdate(Engine::UpdateType::Manual);
    co_await Engine::TweenWaits::WaitForCompletion(_currentSequence);
    // Changed only now, so refreshes during the move keep the old order. The follower loops
    // without end and is stopped here, once the sequence no longer needs it.
    _currentPlayerIndex = newRow;
    if (auto h = std::exchange(_moveToTargetCoroutine, Engine::RoutineHandle{})) StopRoutine(h);
}

Engine::Routine List_Leaderboard_Players::FollowScrollRectToTarget(Handle<View_Leaderboard_Player> animationView,
                                                                   float animationDuration) {
    const double start = Engine::Time::GameTime();
    // The scroll catches up with the copy in the first fifth of the move, 0.4 s out of 2 s, and is
    // locked to it afterwards.
    const double easeTime = animationDuration / 5.0;
    bool offsetTaken = false;
    float offset = 0.0f;
    while (true) {
        co_await Engine::WaitForEndOfFrame{};
        // The move's sequence advances only here, once a frame.
        Engine::TweenManager::Instance().ManualUpdate(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
        auto* list = _loopList.Get();
        auto* scroll = list ? list->GetScrollRect() : nullptr;
        auto* content = scroll ? scroll->Content() : nullptr;
        auto* viewport = scroll ? scroll->Viewport() : nullptr;
        auto* copyRect = animationView ? animationView->GetComponent<RectTransform>() : nullptr;
        // Each continue leads back to the wait at the top, so a missing object skips this frame's
        // scrolling and the sequence still advances in the next one.
        if (!content || !viewport || !copyRect) continue;
        copyRect->GetTransform().SetAsLastSibling();  // over rows the list makes meanwhile
        const float y = copyRect->AnchoredPosition().y;
        const float hc = content->GetRect().height;
        const float hv = viewport->GetRect().height;
        if (hc - hv <= 0.0f) continue;  // everything fits: nothing to scroll
        // Position 1 is the top of the content and 0 the bottom; this value puts the copy in the
        // middle of the viewport. With hv 800, hc 2800 and y -1400 it is 1 - 1000 / 2000 = 0.5.
        // Near either end it leaves the range 0 to 1, hence the clamps below.
        const float target = 1.0f - (-0.5f * hv - y) / (hc - hv);
        const float position = scroll->VerticalNormalizedPosition();
        // Scrolled above the copy by more than a little: wait for it to come up instead of jumping.
        if (position > target && std::abs(position - target) > 0.05f) continue;
        const double elapsed = Engine::Time::GameTime() - start;
        if (elapsed < easeTime) {
            if (!offsetTaken) {
                // Measured once, so the cosine fades out a fixed distance while the target itself
                // keeps moving.
                offset = target - position;
                offsetTaken = true;
            }
            // Falls from 1 to 0 over easeTime; halfway through, half of the offset is left.
            const float eased = static_cast<float>((1.0 + std::cos(3.14159265358979 * elapsed / easeTime)) / 2.0);
            scroll->SetVerticalNormalizedPosition(std::clamp(target - offset * eased, 0.0f, 1.0f));
        } else {
            scroll->SetVerticalNormalizedPosition(std::clamp(target, 0.0f, 1.0f));
            list->RefreshAllShownItem();
        }
    }
}

Engine::Routine List_Leaderboard_Players::LastStepAnimation(Handle<View_Leaderboard_Player> emptyPrefabView,
                                                            Handle<View_Leaderboard_Player> animationView,
                                                            Handle<RectTransform> animationViewRect,
                                                            Handle<View_Leaderboard_Player> currentView_Local_Player,
                                                            Handle<RectTransform> currentView_Local_PlayerRect,
                                                            Engine::Vector2 oldSizeDelta) {
    (void)animationViewRect;
    Handle<Engine::RecyclingListView> list = _loopList;
    // Refreshing at each update makes the rows give way as the placeholder grows.
    auto sequence = Engine::Tweens::NewSequence()->OnUpdate([list] {
        if (auto* l = list.Get()) l->RefreshAllShownItem();
    });
    if (auto* placeholder = emptyPrefabView.Get())
        if (auto* rect = placeholder->GetComponent<RectTransform>()) {
            // The gap opens to 152 and settles at 145 while the copy swells to 1.125 and returns
            // to 1, in the same two halves of 0.16 s, so the copy seems to land in it.
            sequence->Insert(0.0f, Engine::Tweens::SizeDelta(*rect, {oldSizeDelta.x, 152.0f}, 0.16f));
            sequence->Insert(0.16f, Engine::Tweens::SizeDelta(*rect, {oldSizeDelta.x, 145.0f}, 0.16f));
        }
    if (auto* copy = animationView.Get()) {
        sequence->Insert(0.0f, Engine::Tweens::Scale(copy->GetTransform(), 1.125f, 0.16f));
        sequence->Insert(0.16f, Engine::Tweens::Scale(copy->GetTransform(), 1.0f, 0.16f));
    }
    KillSequence(false);
    _currentSequence = sequence;
    co_await Engine::TweenWaits::WaitForCompletion(_currentSequence);

    // There is no wait from here to the end, so no frame shows both the copy and the real row. The
    // flag is cleared before the refresh, which then builds the player's row from its normal
    // template again.
    _animationEnabled = false;
    if (auto* rect = currentView_Local_PlayerRect.Get()) rect->SetSizeDelta(oldSizeDelta);
    if (auto* l = list.Get()) l->RefreshAllShownItem();
    if (auto* real = currentView_Local_Player.Get()) {
        real->SetActiveChildren(true);
        real->EnableEndAnimation();
    }
    if (auto* copy = animationView.Get()) Engine::Destroy(&copy->GetSceneObject());
    _animationView = nullptr;
}

}  // namespace Vorn::UI::Leaderboard
