#pragma once

namespace Engine {

class DiContainer;

/// Adds a group of bindings. DiContainer::Install calls InstallBindings with Container() set.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings() = 0;

protected:
    /// Valid inside InstallBindings.
    DiContainer& Container() const { return *_container; }

private:
    friend class DiContainer;
    DiContainer* _container = nullptr;
};

}  // namespace Engine
