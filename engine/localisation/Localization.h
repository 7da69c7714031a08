#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/localisation/TermTable.h"

namespace Engine {

/// Named parameters of a translation: "{[NAME]}" in the text is replaced by the value of NAME.
using TranslationParameters = std::map<std::string, std::string, std::less<>>;

/// The terms of the game by language, and the current language. The table is read from
/// assets/Localization/Terms.json the first time a term is looked up, unless one was loaded.
/// Main thread only.
class Localization {
public:
    static constexpr const char* kTermsFile = "Localization/Terms.json";

    // the table
    /// Replaces the table; on a file that cannot be read or parsed, logs the error and keeps the
    /// table it had. The current language stays when the new table has it, else the default.
    static bool LoadFile(const std::filesystem::path& file);
    static bool LoadText(std::string_view json);
    static const TermTable& Table();
    /// Back to a process that has looked nothing up: no table, no current language (the next
    /// lookup reads the file again). Subscribers of LanguageChanged stay. For tests.
    static void Reset();

    // the current language
    /// A language name of the table ("English"); the system language when the table has it,
    /// else the table's first language.
    static const std::string& CurrentLanguage();
    /// By name or code. An unknown language is logged and changes nothing; a change raises
    /// LanguageChanged.
    static bool SetCurrentLanguage(std::string_view nameOrCode);
    static Event<>& LanguageChanged();

    // lookups
    /// The term in the current language, falling back to the table's first language; false when
    /// neither has it.
    static bool TryGetTranslation(std::string_view term, std::string& translation,
                                  const TranslationParameters* parameters = nullptr);
    /// The empty text for a missing term.
    static std::string GetTranslation(std::string_view term);
    static std::string GetTranslation(std::string_view term, const TranslationParameters& parameters);
    /// Replaces every "{[NAME]}" whose NAME has a value; others stay as written.
    static std::string ApplyParameters(std::string text, const TranslationParameters& parameters);
};

}  // namespace Engine
