#pragma once

#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"

/// Finds game services for the debug options.
class CheatUtils {
public:
    /// The first container that resolves T: the scene contexts of the loaded scenes in find order
    /// (this game has no process-wide context). A container that fails is logged and skipped.
    /// Null when none has T.
    template <class T>
    static T* TryToResolveIntoZenject() {
        for (Engine::DiContainer* container : Containers()) {
            try {
                if (T* found = container->TryResolve<T>()) return found;
            } catch (const std::exception& e) {
                Engine::Log::Exception(e.what());
            }
        }
        return nullptr;
    }

    /// The built containers of the loaded scenes' contexts.
    static std::vector<Engine::DiContainer*> Containers();
};
