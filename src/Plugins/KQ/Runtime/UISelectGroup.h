#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Plugins/KQ/Runtime/UISelectItem.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/media/Animator.h"
#include "engine/ui/RectTransform.h"

namespace KQ {

enum class SelectAnimationType : std::int32_t { None = 0, ScaleAnimation = 1 };

/// Where the chosen tab and the selector go in their parent's drawing order.
enum class SelectMoveType : std::int32_t {
    None = 0,
    MoveFirst_SelectorFirst = 1,  ///< tab first, selector just before it
    MoveFirst_SelectorLast = 2,   ///< tab first, selector just after it
    MoveLast_SelectorFirst = 3,   ///< tab last, selector just before it
    MoveLast_SelectorLast = 4,    ///< tab last, selector just after it
};

/// A tab bar. Pressing a tab selects it unless IsLocked refuses it; every active tab then shows its
/// selected or unselected look, the selector slides under the chosen tab, the tabs may be
/// reordered and the leaving and entering tabs may play a scale animation.
class UISelectGroup : public Engine::Clonable<UISelectGroup> {
public:
    static constexpr const char* kHideClip = "SelectGroup_ScaleHide";
    static constexpr const char* kShowClip = "SelectGroup_ScaleShow";

    UISelectGroup() = default;

    /// Appends the tab and binds its button to Press(index); earlier bindings stay.
    void AddItem(UISelectItem& tab, int index);
    /// Binds every tab's button to Press of its index (again: a second call presses twice).
    void RefrshItem();
    void Press(int tabIndex);
    /// Presses the index, or the first unlocked tab when it is locked (nothing when that is 0 or none).
    void SwitchToUnlockTab(int index = 0);
    /// The first tab IsLocked does not refuse, or -1.
    int GetUnlockTabIndex() const;
    /// The next press that is not refused skips OnClick.
    UISelectGroup& SetBlock(bool value);

    int SelectIndex() const { return _selectIndex; }
    const std::vector<Engine::Handle<UISelectItem>>& Tabs() const { return tabs; }

    std::function<bool(int)> IsLocked;
    std::function<void(int)> OnLocked;
    std::function<void(int)> OnClick;
    Engine::Handle<Engine::RectTransform> selectorRect;
    std::vector<Engine::Handle<UISelectItem>> tabs;
    SelectMoveType moveType = SelectMoveType::None;
    SelectAnimationType animationType = SelectAnimationType::None;

private:
    void Bind(UISelectItem& tab, int index);
    bool Refuses(int index) const { return IsLocked && IsLocked(index); }
    void SetMove(int pressed);
    void SetAnimation(int last, int current);
    void MoveSelector();

    int _selectIndex = -1;
    bool _isBlock = false;
    std::vector<Engine::Handle<Engine::Animator>> _animators;
    std::unique_ptr<Engine::CancellationTokenSource> _lastCancel = std::make_unique<Engine::CancellationTokenSource>();
    std::unique_ptr<Engine::CancellationTokenSource> _currentCancel =
        std::make_unique<Engine::CancellationTokenSource>();

    VORN_SCENE_FIELDS(selectorRect, tabs, moveType, animationType)
};

}  // namespace KQ
