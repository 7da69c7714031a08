#pragma once

#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"

namespace Engine::Detail {

void LogHookException(const Handle<Component>& component, const char* hook, const char* what);

/// Runs one lifecycle hook; an exception is logged with the hook and object names and goes no further.
template <class F>
void CallHook(Component& component, const char* hook, F&& call) {
    // The hook may destroy its own component; only the handle is safe to read afterwards.
    Handle<Component> handle(&component);
    try {
        call();
    } catch (const std::exception& e) {
        LogHookException(handle, hook, e.what());
    } catch (...) {
        LogHookException(handle, hook, "unknown exception");
    }
}

}  // namespace Engine::Detail
