/*
 * Connects buttons and links to handlers of a screen, and reads and shows the stored consent
 * texts. Binding only adds entries to the two lists; Awake turns those entries into listeners, so
 * an entry added later gets none. A derived screen asks ReadTexts for the record, gives up if
 * there is none, and passes single values to SetText.
 */
#include "sdk/Scripts/UI/GDPR_UI_Screen.h"

#include "engine/outside/DeviceFacts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Internal/GDPR.h"
#include "sdk/Scripts/Internal/Storage_Unity.h"
#include "sdk/Scripts/Internal/Utils/Constants.h"
#include "sdk/Scripts/Internal/Utils/Utils_String.h"
#include "sdk/Scripts/UI/Text_Link_Click.h"

namespace VESTRA::UI {

void GDPR_UI_Screen::Awake() {
    // The listeners keep a handle instead of a bare pointer and look the screen up at each click,
    // so a click that no longer finds it is ignored.
    const Engine::Handle<GDPR_UI_Screen> self(this);
    for (const Binding& b : _bindings)
        if (auto* button = b.button.Get())
            button->OnClick().AddListener([self, handler = b.handler] {
                if (auto* screen = self.Get()) (screen->*handler)();
            });
    for (const LinkBinding& b : _linkBindings)
        if (auto* text = b.text.Get())
            text->OnLinkClicked().AddListener([self, handler = b.handler](const std::string& target) {
                if (auto* screen = self.Get()) (screen->*handler)(target);
            });
}

std::optional<GDPR_UI_Screen::Localization> GDPR_UI_Screen::ReadTexts(std::string_view tag) {
    auto& storage = Internal::Storage_Unity::Instance();
    if (!storage.HasKey(Internal::Utils::Constants::GDPRPrefKey)) return std::nullopt;
    try {
        return Internal::GDPR::LocalizationFromJson(storage.GetString(Internal::Utils::Constants::GDPRPrefKey));
    } catch (const std::exception& e) {
        Core::Log::Instance().Exception(e, tag);
        return std::nullopt;
    }
}

void GDPR_UI_Screen::SetText(const Engine::Handle<Engine::RichText>& label, const std::string& value) {
    auto* text = label.Get();
    if (!text) return;
    text->SetText(Internal::Utils::Utils_String::GetValueOrOriginal(value, text->Text()));
}

void GDPR_UI_Screen::ShowGameName(const Engine::Handle<Engine::RichText>& label) {
    auto* text = label.Get();
    if (!text) return;
    std::string shown = text->Text();
    const std::string_view token = GameNameToken;
    const std::string name = Outside::DeviceFacts::Current().ProductName;
    // The search goes on behind the inserted name, so a name that itself contains the token cannot
    // loop forever: a 5-character name put in at 10 continues at 15.
    for (auto at = shown.find(token); at != std::string::npos; at = shown.find(token, at + name.size()))
        shown.replace(at, token.size(), name);
    text->SetText(std::move(shown));
}

}  // namespace VESTRA::UI
