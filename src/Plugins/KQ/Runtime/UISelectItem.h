#pragma once
#include <cstdint>
#include <vector>

#include "Plugins/KQ/Runtime/SwitchRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace KQ {

enum class SelectItemState : std::int32_t { None = 0, Locked = 1, Selected = 2, Unselected = 3 };

/// One tab of a UISelectGroup: its lock look and its selected and unselected looks. Its button and
/// its animator (if any) are components of its own object.
class UISelectItem : public Engine::Clonable<UISelectItem> {
public:
    UISelectItem() = default;

    /// Shows the state's look; a state the tab already has changes nothing. Locked only switches
    /// the lock objects and keeps the look.
    void Execute(SelectItemState state);
    SelectItemState State() const { return _state; }

    bool NeedLock = false;
    Engine::Handle<Engine::SceneObject> lockObject;
    Engine::Handle<Engine::SceneObject> noLockObject;
    std::vector<SwitchImage> images;
    std::vector<SwitchTextMeshPro> textMeshPros;

private:
    SelectItemState _state = SelectItemState::None;

    VORN_SCENE_FIELDS(NeedLock, lockObject, noLockObject, images, textMeshPros, _state)
};

}  // namespace KQ
