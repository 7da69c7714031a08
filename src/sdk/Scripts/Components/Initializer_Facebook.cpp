/*
 * Initialises the social network's SDK and activates the app once that has succeeded. Init and a
 * later resume share one helper, whose completion callback leads back to InitCallback. The flag
 * _didInit records the first success, and resumes do nothing until it is set.
 */
#include "sdk/Scripts/Components/Initializer_Facebook.h"

#include "engine/core/SceneObject.h"
#include "engine/outside/SocialNetwork.h"
#include "sdk/Scripts/Core/Log.h"

namespace VESTRA::Components {

namespace {

void InitSocialSdk(Engine::Handle<Initializer_Facebook> self) {
    // The callback holds a handle, not a raw pointer: if the component is gone by then, Get gives
    // null and the call is skipped.
    Outside::SocialNetwork::Init([self] {
        if (auto* initializer = self.Get()) initializer->InitCallback();
    });
}

}  // namespace

void Initializer_Facebook::Awake() {
    Mono_Auto_Singleton::Awake();
    GetSceneObject().DontDestroyOnLoad();
}

void Initializer_Facebook::Init() {
    Outside::SocialNetwork::SetLimitEventUsage(false);
    InitSocialSdk(this);
}

void Initializer_Facebook::InitCallback() {
    if (!Outside::SocialNetwork::IsInitialized()) {
        Core::Log::Instance().Error("Failed to initialize FacebookSDK.", "InitCallback");
        return;
    }
    _didInit = true;
    Outside::SocialNetwork::ActivateApp();
}

void Initializer_Facebook::OnApplicationPause(bool paused) {
    // A resume during the first initialisation stops here, so it cannot start a second one.
    if (paused || !_didInit) return;
    if (Outside::SocialNetwork::IsInitialized()) {
        Outside::SocialNetwork::ActivateApp();
    } else {
        InitSocialSdk(this);
    }
}

}  // namespace VESTRA::Components
