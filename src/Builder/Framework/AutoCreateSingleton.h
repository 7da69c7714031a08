#pragma once
#include "Builder/Framework/QuitFlag.h"
#include "Builder/Framework/Singleton.h"
#include "Builder/Framework/TypeName.h"
#include "engine/core/SceneObject.h"

namespace Framework {

/// A Framework singleton that creates its object, named after T's full type name, on first access.
template <class T>
class AutoCreateSingleton : public Singleton<T> {
public:
    /// Creates the object unless one exists or the application is quitting.
    static void Create() {
        if (_quitting.IsSet() || Singleton<T>::Instance()) return;
        Engine::SceneObject& object = Engine::SceneObject::Create(FullTypeName<T>());
        Singleton<T>::SetInstance(&object.AddComponent<T>());
    }

protected:
    static T* Instance() { return Singleton<T>::InstanceOrCreate(&Create); }

    void OnApplicationQuit() override { _quitting.Set(); }

private:
    static inline QuitFlag _quitting;
};

}  // namespace Framework
