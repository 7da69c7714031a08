/*
 * Keeps the routine host's object alive across scene changes, so its routines can outlast a scene.
 */
#include "sdk/Scripts/Components/Runner_Coroutine.h"

#include "engine/core/SceneObject.h"

namespace VESTRA::Components {

void Runner_Coroutine::Awake() {
    Mono_Auto_Singleton::Awake();
    GetSceneObject().DontDestroyOnLoad();
}

}  // namespace VESTRA::Components
