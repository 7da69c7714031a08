#pragma once

#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "sdk/Scripts/Core/Behaviour_VESTRA_Mono.h"

namespace VESTRA::Core {

namespace Detail {
/// The unqualified name of a type ("VESTRA" for VESTRA::Core::VESTRA).
template <class T>
constexpr std::string_view UnqualifiedTypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    const auto open = name.find("T = ") + 4;
    const auto close = name.find_first_of(";]", open);
    name = name.substr(open, close - open);
    const auto colon = name.rfind("::");
    return colon == std::string_view::npos ? name : name.substr(colon + 2);
}
}  // namespace Detail

/// Base of the SDK's scene-object singletons. `Instance()` returns the registered T; when there is
/// none (or its object was destroyed) and the application is not quitting, it creates a scene
/// object "_VESTRA_" + T's name with a new T, whose creation hook registers it. Only the first T
/// created registers; a later one stays alive unregistered. Quit clears the registration.
template <class T>
class Mono_Auto_Singleton : public Behaviour_VESTRA_Mono {
public:
    static T* Instance() {
        if (!_instance && !Engine::Application::IsQuitting()) {
            auto& object = Engine::SceneObject::Create("_VESTRA_" + std::string(Detail::UnqualifiedTypeName<T>()));
            object.template AddComponent<T>();
        }
        return _instance.Get();
    }
    /// The registered T without creating one.
    static T* ExistingInstance() { return _instance.Get(); }

protected:
    Mono_Auto_Singleton() = default;
    Mono_Auto_Singleton(const Mono_Auto_Singleton& other) = default;

    /// The creation hook; derived classes call it first.
    void Awake() override {
        if (!_instance) _instance = static_cast<T*>(this);
    }
    void OnApplicationQuit() override { _instance = nullptr; }

private:
    static inline Engine::Handle<T> _instance;
};

}  // namespace VESTRA::Core
