#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace Vorn::UI {

/// One level of the chapter on the main menu: cleared or not.
class ClearLevelIcon : public Engine::Clonable<ClearLevelIcon> {
public:
    ClearLevelIcon() = default;
    ClearLevelIcon(const ClearLevelIcon&) = default;

    void SetIcon(bool isClear) {
        if (auto* clear = _clear.Get()) clear->SetActive(isClear);
        if (auto* noClear = _noClear.Get()) noClear->SetActive(!isClear);
    }
    bool IsClear() const { return _clear && _clear->ActiveSelf(); }

    Engine::Handle<Engine::SceneObject> _clear;
    Engine::Handle<Engine::SceneObject> _noClear;

protected:
    void OnCloned(const Engine::CloneMap& map) override {
        _clear = map.Remap(_clear);
        _noClear = map.Remap(_noClear);
    }
};

}  // namespace Vorn::UI
