#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIEvent.h"
#include "sdk/Scripts/Core/Behaviour_VESTRA_Mono.h"

namespace Engine {
class RichText;
}

namespace VESTRA::UI {

/// Hears clicks on the links of the rich text on its object: a click on a link raises
/// OnLinkClicked with the link's target; a click beside the links does nothing.
class Text_Link_Click : public Engine::Clonable<Text_Link_Click, Core::Behaviour_VESTRA_Mono>,
                        public Engine::IPointerClickHandler {
public:
    Text_Link_Click() = default;

    /// Copies start without listeners.
    Engine::UIEvent<const std::string&>& OnLinkClicked() { return _onLinkClicked; }

    void OnPointerClick(Engine::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    Engine::Handle<Engine::RichText> _text;
    Engine::UIEvent<const std::string&> _onLinkClicked;

    VORN_SCENE_FIELDS()
};

}  // namespace VESTRA::UI
