#pragma once

#include "engine/core/Component.h"
#include "sdk/Scripts/Core/Mono_Auto_Singleton.h"

namespace VESTRA::Components {

/// Starts the social network's SDK and sends its app activation, again after each resume.
class Initializer_Facebook
    : public Engine::Clonable<Initializer_Facebook, Core::Mono_Auto_Singleton<Initializer_Facebook>> {
public:
    Initializer_Facebook() = default;
    Initializer_Facebook(const Initializer_Facebook& other) = default;

    /// Called once by the SDK root at start-up.
    void Init();
    void InitCallback();

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    bool _didInit = false;
};

}  // namespace VESTRA::Components
