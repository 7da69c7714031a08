#pragma once
#include "Builder/Framework/QuitFlag.h"
#include "Builder/Framework/Singleton.h"
#include "Builder/Framework/TypeName.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"

namespace Framework {

/// A Framework singleton whose object is copied from the template resource named after
/// T's full type name on first access; null when the resource is missing or carries no T.
template <class T>
class AutoLoadSingleton : public Singleton<T> {
public:
    static void Create() {
        if (_quitting.IsSet() || Singleton<T>::Instance()) return;
        const Engine::SceneObject* resource = Engine::Resources::LoadTemplate(FullTypeName<T>());
        if (!resource) return;
        const T* original = resource->GetComponent<T>();
        if (!original) return;
        T* copy = Engine::Instantiate(*original);
        if (!copy) return;
        copy->GetSceneObject().SetName(FullTypeName<T>());
        Singleton<T>::SetInstance(copy);
    }

protected:
    static T* Instance() { return Singleton<T>::InstanceOrCreate(&Create); }

    void OnApplicationQuit() override { _quitting.Set(); }

private:
    static inline QuitFlag _quitting;
};

}  // namespace Framework
