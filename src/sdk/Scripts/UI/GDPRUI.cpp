#include "sdk/Scripts/UI/GDPRUI.h"

#include "engine/core/SceneObject.h"

namespace VESTRA::UI {

void GDPRUI::Awake() {
    Mono_Auto_Singleton::Awake();
    GetSceneObject().DontDestroyOnLoad();
}

}  // namespace VESTRA::UI
