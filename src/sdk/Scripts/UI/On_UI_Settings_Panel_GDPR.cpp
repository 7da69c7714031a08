/*
 * Runs a consent panel through two phases, told apart by _isHyperLinkClicked. Awake keeps the
 * labels' own texts, OnEnable writes them back and lays the stored ones over them, and a link
 * click extends the description and changes the button. The save button acts by the phase, and
 * OnDisable returns to the first.
 */
#include "sdk/Scripts/UI/On_UI_Settings_Panel_GDPR.h"

#include "engine/ui/RichText.h"
#include "sdk/Scripts/Core/Log.h"
#include "sdk/Scripts/Internal/GDPR.h"
#include "sdk/Scripts/Internal/Storage_Unity.h"
#include "sdk/Scripts/Internal/Utils/Constants.h"
#include "sdk/Scripts/Internal/Utils/Utils_String.h"
#include "sdk/Scripts/UI/GDPRUI.h"

namespace VESTRA::UI {

namespace {
constexpr const char* kThreeBreaks = "\n\n\n";

// An unset label reads as empty text.
std::string TextOf(const Engine::Handle<Engine::RichText>& label) { return label.Get() ? label->Text() : ""; }

void Show(const Engine::Handle<Engine::RichText>& label, std::string text) {
    if (auto* l = label.Get()) l->SetText(std::move(text));
}

std::string WithBreaks(const std::string& value) {
    return Internal::Utils::Utils_String::GetValueOrOriginal(value, "");
}
}  // namespace

void On_UI_Settings_Panel_GDPR::Awake() {
    GDPR_UI_Screen::Awake();
    // Read before OnEnable first writes to the labels; after that their own texts could not be
    // recovered from them.
    _builtInTitle = TextOf(TitleText);
    _builtInDesc = TextOf(DescText);
    _builtInButton = TextOf(ButtonText);
}

void On_UI_Settings_Panel_GDPR::OnEnable() {
    // The own texts go in first, so nothing of an earlier second phase remains even when ReadTexts
    // gives nothing.
    Show(TitleText, _builtInTitle);
    Show(DescText, _builtInDesc);
    Show(ButtonText, _builtInButton);
    const auto texts = ReadTexts("OnEnable");
    if (!texts) return;
    SetText(TitleText, texts->privacy_title());
    SetText(DescText, texts->privacy_desc());
    SetText(ButtonText, texts->privacy_button_first_phase());
}

void On_UI_Settings_Panel_GDPR::OnDisable() { _isHyperLinkClicked = false; }

void On_UI_Settings_Panel_GDPR::OnHyperLinkClicked(const std::string& /*target*/) {
    // The fallback below builds on the description as it stands, so a second pass would append the
    // sentence twice.
    if (_isHyperLinkClicked) return;  // the second phase is shown already
    _isHyperLinkClicked = true;
    auto& storage = Internal::Storage_Unity::Instance();
    if (storage.HasKey(Internal::Utils::Constants::GDPRPrefKey)) {
        try {
            // Parsed before any label changes, so an exception here leaves the first-phase
            // description whole for the fallback.
            const auto texts =
                Internal::GDPR::LocalizationFromJson(storage.GetString(Internal::Utils::Constants::GDPRPrefKey));
            Show(DescText, WithBreaks(texts.privacy_desc()) + kThreeBreaks + WithBreaks(texts.privacy_desc_2()));
            Show(ButtonText, WithBreaks(texts.privacy_button_second_phase()));
            return;
        } catch (const std::exception& e) {
            Core::Log::Instance().Exception(e, "OnHyperLinkClicked");
        }
    }
    Show(DescText, TextOf(DescText) + kThreeBreaks + SecondPhaseDesc);
    Show(ButtonText, SecondPhaseButton);
}

void On_UI_Settings_Panel_GDPR::OnSaveClicked() {
    auto* ui = GDPRUI::Instance();
    if (!ui) return;
    if (_isHyperLinkClicked) {
        ui->ActivateWarningScreen(false, true, true);
    } else {
        ui->DeactivateAllScreens();
    }
}

}  // namespace VESTRA::UI
