#pragma once

namespace VESTRA::Components {

/// The SDK's start before the first scene.
class Initialize_Auto {
public:
    /// Registers the templates "Prefabs/VESTRA" (the root object) and "Prefabs/GDPRCanvas" (the
    /// consent canvas) with the current runtime.
    static void RegisterTemplates();
    /// The engine's earliest start-up hook: prepares the debug console, then makes the root object
    /// and after it the consent canvas from their templates.
    static void OnLoadBeforeScene();
};

}  // namespace VESTRA::Components
