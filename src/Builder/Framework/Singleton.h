#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Objects.h"

namespace Framework {

/// A scene-component singleton found in the scene on first access and cached.
template <class T>
class Singleton : public Engine::Component {
public:
    /// An object is cached and still alive. Does not search.
    static bool IsValid() { return static_cast<bool>(_instance); }

protected:
    /// The cached object; when none is cached (or it was destroyed), the first active
    /// T in the scene, cached; null when there is none.
    static T* Instance() {
        if (!_instance) _instance = Engine::FindObjectOfType<T>();
        return _instance.Get();
    }
    static void SetInstance(T* value) { _instance = value; }
    /// Instance(), or after `create` ran when there was none.
    static T* InstanceOrCreate(void (*create)()) {
        if (T* found = Instance()) return found;
        create();
        return Instance();
    }

    void OnDestroy() override {
        if (_instance.Get() == static_cast<T*>(this)) _instance = nullptr;
    }

private:
    static inline Engine::Handle<T> _instance;
};

}  // namespace Framework
