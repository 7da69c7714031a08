#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/PointerHandlers.h"
#include "sdk/Scripts/Core/Behaviour_VESTRA_Mono.h"

namespace Engine {
class RichText;
}

namespace VESTRA::UI {

/// A label that is a link: a click opens the label's text as the address, when it is one of the
/// privacy pages.
class UILinkText : public Engine::Clonable<UILinkText, Core::Behaviour_VESTRA_Mono>,
                   public Engine::IPointerClickHandler {
public:
    UILinkText() = default;

    void OnPointerClick(Engine::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    Engine::Handle<Engine::RichText> _text;

    VORN_SCENE_FIELDS()
};

}  // namespace VESTRA::UI
