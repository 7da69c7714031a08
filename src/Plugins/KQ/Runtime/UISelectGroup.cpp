/*
 * Runs a tab bar whose changes of selection all pass through Press. A button callback or
 * SwitchToUnlockTab calls it; it asks Refuses, starts the animations, stores the new index,
 * updates the looks of the tabs, then moves the selector and reorders siblings before OnClick
 * runs. The selector's position is set a frame later, from the index stored by then.
 */
#include "Plugins/KQ/Runtime/UISelectGroup.h"

#include "Plugins/KQ/Runtime/Expansion_UI.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tasks.h"
#include "engine/ui/Button.h"

namespace KQ {

void UISelectGroup::Bind(UISelectItem& tab, int index) {
    // A new callback each time, so that bindings made earlier stay. The button may outlive the
    // group: the callback holds a handle, not the group itself.
    const Engine::Handle<UISelectGroup> group = this;
    Engine::Delegate<void()> press = [group, index] {
        if (UISelectGroup* alive = group.Get()) alive->Press(index);
    };
    Expansion::RemoveAndAddListener(tab.GetComponent<Engine::Button>(), press);
}

void UISelectGroup::AddItem(UISelectItem& tab, int index) {
    tabs.emplace_back(&tab);
    Bind(tab, index);
    if (auto* animator = tab.GetComponent<Engine::Animator>()) _animators.emplace_back(animator);
}

void UISelectGroup::RefrshItem() {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        UISelectItem* tab = tabs[i].Get();
        if (!tab) continue;
        Bind(*tab, static_cast<int>(i));
        if (auto* animator = tab->GetComponent<Engine::Animator>()) _animators.emplace_back(animator);
        else _animators.clear();
    }
}

void UISelectGroup::Press(int tabIndex) {
    // A refused press leaves the selection, the looks and a pending block as they were.
    if (Refuses(tabIndex)) {
        if (OnLocked) OnLocked(tabIndex);
        return;
    }
    // Must run before _selectIndex is overwritten, since it needs the index of the tab being left.
    SetAnimation(_selectIndex, tabIndex);
    _selectIndex = tabIndex;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        UISelectItem* tab = tabs[i].Get();
        // Inactive tabs keep their last look but still count in the numbering.
        if (!tab || !tab->GetSceneObject().ActiveSelf()) continue;
        const int index = static_cast<int>(i);
        // Locked wins over the other looks. Pressing 1 of three tabs with 2 locked gives
        // Unselected, Selected, Locked.
        tab->Execute(Refuses(index)      ? SelectItemState::Locked
                     : index == tabIndex ? SelectItemState::Selected
                                         : SelectItemState::Unselected);
    }
    if (selectorRect) MoveSelector();
    if (moveType != SelectMoveType::None) SetMove(tabIndex);
    // One accepted press uses up the block: the view has changed by now, only OnClick is left out.
    if (_isBlock) {
        _isBlock = false;
        return;
    }
    if (OnClick) OnClick(tabIndex);
}

// The lambda takes the handle and token as parameters because these are copied into the
// coroutine's frame; captures would be lost with the temporary lambda after the first wait.
void UISelectGroup::MoveSelector() {
    // One frame later, when the layout has placed the tabs; ends with the group.
    [](Engine::Handle<UISelectGroup> group, Engine::CancellationToken lifetime) -> Engine::Task<> {
        co_await Engine::Tasks::NextFrame(lifetime);
        UISelectGroup* self = group.Get();
        if (!self) co_return;
        Engine::RectTransform* selector = self->selectorRect.Get();
        // Read after the wait, so two presses within one frame both place the selector at the
        // later tab.
        const int at = self->_selectIndex;
        if (!selector || at < 0 || at >= static_cast<int>(self->tabs.size()) ||
            !self->tabs[static_cast<std::size_t>(at)])
            co_return;
        // Only x follows the tab; the selector keeps its own y. Both are local positions, so they
        // match when the two share a parent space.
        const float x = self->tabs[static_cast<std::size_t>(at)]->GetTransform().LocalPosition().x;
        selector->GetTransform().SetLocalPosition({x, selector->GetTransform().LocalPosition().y, 0.0f});
    }(this, GetCancellationTokenOnDestroy())
                                                                                       .Forget();
}

void UISelectGroup::SetMove(int pressed) {
    // The other tabs keep their index order among themselves; the chosen tab and the selector take
    // the place their type names, and the parent's other children stay on the far side.
    Engine::Transform* selector = selectorRect ? &selectorRect->GetTransform() : nullptr;
    UISelectItem* chosen = pressed >= 0 && pressed < static_cast<int>(tabs.size())
                               ? tabs[static_cast<std::size_t>(pressed)].Get()
                               : nullptr;
    const bool toFront =
        moveType == SelectMoveType::MoveFirst_SelectorFirst || moveType == SelectMoveType::MoveFirst_SelectorLast;
    if (toFront) {
        // Goes backwards because each call puts its tab before the ones already moved: with 1
        // pressed out of four, moving 3, 2, 0 leaves the order 0, 2, 3.
        for (int i = static_cast<int>(tabs.size()) - 1; i >= 0; --i)
            if (i != pressed && tabs[static_cast<std::size_t>(i)])
                tabs[static_cast<std::size_t>(i)]->GetTransform().SetAsFirstSibling();
    } else {
        // Goes forwards here, as each tab lands behind the one before it.
        for (int i = 0; i < static_cast<int>(tabs.size()); ++i)
            if (i != pressed && tabs[static_cast<std::size_t>(i)])
                tabs[static_cast<std::size_t>(i)]->GetTransform().SetAsLastSibling();
    }
    Engine::Transform* tab = chosen ? &chosen->GetTransform() : nullptr;
    const auto front = [](Engine::Transform* t) {
        if (t) t->SetAsFirstSibling();
    };
    const auto back = [](Engine::Transform* t) {
        if (t) t->SetAsLastSibling();
    };
    // The last call ends up outermost, so the order of each pair matters: front(tab) then
    // front(selector) gives selector, tab, others; back(selector) then back(tab) gives others,
    // selector, tab.
    switch (moveType) {
        case SelectMoveType::MoveFirst_SelectorFirst:
            front(tab);
            front(selector);
            break;
        case SelectMoveType::MoveFirst_SelectorLast:
            front(selector);
            front(tab);
            break;
        case SelectMoveType::MoveLast_SelectorFirst:
            back(selector);
            back(tab);
            break;
        case SelectMoveType::MoveLast_SelectorLast:
            back(tab);
            back(selector);
            break;
        default: break;
    }
}

void UISelectGroup::SetAnimation(int last, int current) {
    if (_animators.empty() || animationType == SelectAnimationType::None) return;
    // Stops both plays of the previous press before new ones start; the fresh sources give the new
    // plays tokens of their own.
    _lastCancel->Cancel();
    _currentCancel->Cancel();
    _lastCancel = std::make_unique<Engine::CancellationTokenSource>();
    _currentCancel = std::make_unique<Engine::CancellationTokenSource>();
    if (animationType != SelectAnimationType::ScaleAnimation) return;
    const auto play = [this](int index, const char* clipName, Engine::CancellationToken token) {
        // On the first press last is -1, so no hide clip plays.
        if (index < 0 || index >= static_cast<int>(_animators.size())) return;
        Engine::Animator* animator = _animators[static_cast<std::size_t>(index)].Get();
        if (!animator) return;
        Expansion::PlayAnimator(*animator, Expansion::GetClip(*animator, clipName), nullptr, nullptr, true, token)
            .Forget();
    };
    play(last, kHideClip, _lastCancel->Token());
    play(current, kShowClip, _currentCancel->Token());
}

int UISelectGroup::GetUnlockTabIndex() const {
    // Without an IsLocked callback nothing is refused, so a list with tabs gives 0.
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i)
        if (!Refuses(i)) return i;
    return -1;
}

void UISelectGroup::SwitchToUnlockTab(int index) {
    // Tested here first, so a locked start index moves on without raising OnLocked: with 0 and 1
    // locked, asking for 0 presses 2.
    if (Refuses(index)) {
        index = GetUnlockTabIndex();
        if (index <= 0) return;
    }
    Press(index);
}

UISelectGroup& UISelectGroup::SetBlock(bool value) {
    _isBlock = value;
    return *this;
}

}  // namespace KQ
