#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace Engine {

/// Scenes of the current runtime: builders registered by name, loaded at the end of the frame.
class SceneManager {
public:
    /// The builder creates the scene's objects; it runs inside the load. Registering a name again replaces it.
    static void RegisterScene(const std::string& name, std::function<void()> builder);
    static bool IsRegistered(const std::string& name);
    /// Queued for the end of this frame: every root object not marked DontDestroyOnLoad is destroyed,
    /// then the builder runs. An unknown name logs an error and changes nothing.
    static void LoadScene(const std::string& name);
    /// Empty before the first load.
    static const std::string& ActiveSceneName();
    /// Raised after a scene was built, with its name.
    static Event<const std::string&>& SceneLoaded();
};

}  // namespace Engine
