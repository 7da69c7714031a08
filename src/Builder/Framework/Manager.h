#pragma once
#include "Builder/Framework/ManagerCheck.h"
#include "Builder/Framework/Singleton.h"

namespace Framework {

/// A Singleton that refuses a second object: "Duplicated manager" while one is cached.
template <class T>
class Manager : public Singleton<T> {
protected:
    void Awake() override { AwakeManager(*this, Singleton<T>::IsValid()); }
};

}  // namespace Framework
