/*
 * Connects components to the localisation lookups. Setting a term or a parameter, enabling the
 * text, or a language change all end in OnLocalize, which resolves the parameters, translates the
 * term, stores the result and then passes it on.
 */
#include "engine/localisation/LocalizedText.h"

#include "engine/core/SceneObject.h"

namespace Engine {

void LocalizationParams::SetParameterValue(const std::string& name, const std::string& value, bool isLocalized) {
    _values[name] = {value, isLocalized};
    // A disabled text is skipped here; OnEnable translates it with the stored values.
    if (auto* text = GetComponent<LocalizedText>(); text && text->IsActiveAndEnabled()) text->OnLocalize();
}

std::string LocalizationParams::GetParameterValue(const std::string& name) const {
    auto it = _values.find(name);
    return it == _values.end() ? std::string() : it->second.text;
}

// Localized values are looked up without parameters, so placeholders in their translations stay as
// written.
TranslationParameters LocalizationParams::Resolve() const {
    TranslationParameters out;
    for (const auto& [name, value] : _values)
        out[name] = value.isLocalized ? Localization::GetTranslation(value.text) : value.text;
    return out;
}

void LocalizedText::SetTerm(std::string term) {
    _term = std::move(term);
    if (IsActiveAndEnabled()) OnLocalize();
}

void LocalizedText::OnEnable() {
    // Subscribed only while enabled; the call below catches up on changes made in between.
    _languageSubscription = Localization::LanguageChanged().Subscribe([this] { OnLocalize(); });
    OnLocalize();
}

void LocalizedText::OnDisable() { _languageSubscription.Reset(); }

void LocalizedText::OnLocalize() {
    std::string text;
    if (auto* params = GetComponent<LocalizationParams>()) {
        const TranslationParameters values = params->Resolve();
        Localization::TryGetTranslation(_term, text, &values);
    } else {
        Localization::TryGetTranslation(_term, text);
    }
    // Stored before targets and subscribers are told, so Text() already agrees with what they
    // receive.
    _text = std::move(text);
    for (ILocalizationTarget* target : GetSceneObject().GetComponents<ILocalizationTarget>())
        target->SetLocalizedText(_text);
    _textChanged.Invoke(_text);
}

}  // namespace Engine
