/*
 * Finds the rich text on its own object at wake-up, then turns a click that lands on a link into
 * an event carrying that link's id.
 */
#include "sdk/Scripts/UI/Text_Link_Click.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RichText.h"

namespace VESTRA::UI {

void Text_Link_Click::Awake() { _text = GetComponent<Engine::RichText>(); }

void Text_Link_Click::OnPointerClick(Engine::PointerEventData& data) {
    auto* text = _text.Get();
    const auto* link = text ? text->LinkAt(data.position) : nullptr;
    if (!link) return;
    const std::string target = link->id;  // a listener may change the text
    _onLinkClicked.Invoke(target);
}

}  // namespace VESTRA::UI
