#pragma once

namespace VESTRA::Core {

/// Base of the SDK's plain-object singletons: `Instance()` creates the one T on first use
/// (through T's non-public parameterless constructor; declare `friend class Singleton_Auto<T>`)
/// and returns it ever after. The first use is safe from any thread. The object lives until the
/// process ends.
template <class T>
class Singleton_Auto {
public:
    static T& Instance() {
        static T* instance = new T();
        return *instance;
    }

protected:
    Singleton_Auto() = default;
    ~Singleton_Auto() = default;
    Singleton_Auto(const Singleton_Auto&) = delete;
    Singleton_Auto& operator=(const Singleton_Auto&) = delete;
};

}  // namespace VESTRA::Core
