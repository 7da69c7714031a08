#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace Vorn::UI {

/// One level of the chapter on the main menu: cleared or not.
class ClearLevelIcon : public Engine::Clonable<ClearLevelIcon> {
public:
    ClearLevelIcon() = default;

    void SetIcon(bool isClear) {
        if (auto* clear = _clear.Get()) clear->SetActive(isClear);
        if (auto* noClear = _noClear.Get()) noClear->SetActive(!isClear);
    }
    bool IsClear() const { return _clear && _clear->ActiveSelf(); }

    Engine::Handle<Engine::SceneObject> _clear;
    Engine::Handle<Engine::SceneObject> _noClear;

    VORN_SCENE_FIELDS(_clear, _noClear)
};

}  // namespace Vorn::UI
