#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class Graphic;
class Image;
class RichText;
}  // namespace Engine

namespace Vorn::UI {

/// A category button of the menu that lights up when chosen (nothing uses it).
class VM_Main_Menu_Category_Button : public Engine::Clonable<VM_Main_Menu_Category_Button> {
public:
    static constexpr float AnimationLength = 0.4f;

    VM_Main_Menu_Category_Button() = default;

    void EnableCategory();
    void DisableCategory();

    // scene values
    Engine::Handle<Engine::RichText> _labelText;
    Engine::Handle<Engine::Image> _icon, _bgEnabled;
    Engine::Color _disabledColor{0.40784f, 0.8549f, 0.96078f, 1.0f};

    VORN_SCENE_FIELDS(_labelText, _icon, _bgEnabled, _disabledColor)
};

}  // namespace Vorn::UI
