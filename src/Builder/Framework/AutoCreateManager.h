#pragma once
#include "Builder/Framework/AutoCreateSingleton.h"
#include "Builder/Framework/ManagerCheck.h"

namespace Framework {

/// A AutoCreateSingleton that refuses a second object: "Duplicated manager" while one is cached.
template <class T>
class AutoCreateManager : public AutoCreateSingleton<T> {
protected:
    void Awake() override { AwakeManager(*this, Singleton<T>::IsValid()); }
};

}  // namespace Framework
