#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"

namespace Engine {

class Installer;

/// The container of a scene. Add it first in the scene's builder, with its installers; it builds
/// the container at Run (or at its Start, which comes before the Start of components added after
/// it) and disposes it when its object is destroyed, i.e. when the scene goes.
class SceneContext : public Component {
public:
    /// The installer must live until Run.
    void AddInstaller(Installer& installer) { _installers.push_back(&installer); }
    /// Lookups this container cannot answer go to `parent` (the process-wide context).
    void SetParent(DiContainer* parent);
    /// Installs, builds the eager instances and injects the scene. Once; throws DiError.
    void Run();
    bool HasRun() const { return _hasRun; }
    DiContainer& Container() { return *_container; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<Installer*> _installers;
    std::unique_ptr<DiContainer> _container = std::make_unique<DiContainer>();
    bool _hasRun = false;
};

}  // namespace Engine
