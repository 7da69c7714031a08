#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

/// The framework's scene-component singleton: the first object of T that is created
/// registers itself; a later one destroys its whole scene object. Never creates one.
/// Derived classes put their start-up in OnAwake, which runs after registration.
template <class T>
class Singleton : public Engine::Component {
public:
    /// The registered object, or null. Main thread only.
    static T* instance() { return _instance.Get(); }

protected:
    virtual void OnAwake() {}

    void Awake() final {
        if (_instance) {
            Engine::Runtime::Current().Destroy(GetSceneObject());
            return;
        }
        _instance = static_cast<T*>(this);
        // Only a root can survive loads; the object keeps its place under it.
        GetTransform().Root().GetSceneObject().DontDestroyOnLoad();
        OnAwake();
    }

    static void SetInstance(T* value) { _instance = value; }

private:
    static inline Engine::Handle<T> _instance;
};
