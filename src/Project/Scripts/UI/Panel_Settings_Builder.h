#pragma once

#include <string>

namespace Engine {
class SceneObject;
}

namespace Vorn::UI {

class Panel_Settings;

/// The settings popup: the vibration and sound switches, the language list (the languages of the
/// terms file), the player's id with its copy button, the contact, privacy and terms pages and the
/// version, in a window over the menu. Built under a layer of its own below the popups, so that
/// the toasts it raises show over it.
class Panel_Settings_Builder {
public:
    static Panel_Settings& Build(Engine::SceneObject& canvas);
    /// The name the list shows for a language of the terms file: its own name in its own script
    /// where we know it, else the file's name for it.
    static std::string DisplayName(const std::string& name, const std::string& code);
};

}  // namespace Vorn::UI
