#pragma once
#include "Builder/Framework/AutoLoadSingleton.h"
#include "Builder/Framework/ManagerCheck.h"

namespace Framework {

/// A AutoLoadSingleton that refuses a second object: "Duplicated manager" while one is cached.
template <class T>
class AutoLoadManager : public AutoLoadSingleton<T> {
protected:
    void Awake() override { AwakeManager(*this, Singleton<T>::IsValid()); }
};

}  // namespace Framework
