#pragma once

#include "engine/core/Component.h"
#include "sdk/Scripts/Core/Mono_Auto_Singleton.h"

namespace VESTRA::UI {

/// The consent canvas, made from the template "Prefabs/GDPRCanvas" before the first scene and kept
/// for the whole process. Its screens are shown and hidden by the consent flow.
class GDPRUI : public Engine::Clonable<GDPRUI, Core::Mono_Auto_Singleton<GDPRUI>> {
public:
    static constexpr const char* TemplateName = "Prefabs/GDPRCanvas";

    GDPRUI() = default;
    GDPRUI(const GDPRUI& other) = default;

protected:
    void Awake() override;
};

}  // namespace VESTRA::UI
