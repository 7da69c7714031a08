#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/localisation/Localization.h"

namespace Engine {

/// A text component that shows what a LocalizedText computes (the UI's labels implement it).
class ILocalizationTarget {
public:
    virtual ~ILocalizationTarget() = default;
    virtual void SetLocalizedText(const std::string& text) = 0;
};

/// Named parameters for the LocalizedText on the same object; a change re-translates it.
class LocalizationParams : public Clonable<LocalizationParams> {
public:
    /// With `isLocalized`, the value is itself a term and its translation is used.
    void SetParameterValue(const std::string& name, const std::string& value, bool isLocalized = false);
    /// The value as set (a term when localized); empty when not set.
    std::string GetParameterValue(const std::string& name) const;
    /// Values ready for substitution in the current language.
    TranslationParameters Resolve() const;

private:
    struct Value {
        std::string text;
        bool isLocalized;
    };
    std::map<std::string, Value, std::less<>> _values;
};

/// Shows a term in the current language: on enable, on a new term or parameter, and on every
/// language change while enabled. The result goes to each ILocalizationTarget on its object and
/// to TextChanged.
class LocalizedText : public Clonable<LocalizedText> {
public:
    LocalizedText() = default;

    const std::string& Term() const { return _term; }
    void SetTerm(std::string term);
    /// The last translation (empty for a missing term).
    const std::string& Text() const { return _text; }
    /// Translates again now.
    void OnLocalize();
    Event<const std::string&>& TextChanged() { return _textChanged; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _term;
    std::string _text;
    Subscription _languageSubscription;
    Event<const std::string&> _textChanged;

    VORN_SCENE_FIELDS(_term)
};

}  // namespace Engine
