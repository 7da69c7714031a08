#pragma once
#include "Builder/Framework/Singleton.h"
#include "Builder/Framework/ManagerCheck.h"

namespace Framework {

/// A Singleton that refuses a second object: "Duplicated manager" while one is cached.
template <class T>
class Manager : public Singleton<T> {
protected:
    void Awake() override {
        if (Singleton<T>::IsValid()) ThrowDuplicatedManager();
        this->GetTransform().Root().GetSceneObject().DontDestroyOnLoad();
    }
};

}  // namespace Framework
