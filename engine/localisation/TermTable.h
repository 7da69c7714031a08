#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

/// One language of a term table: the name the game uses ("English") and its code ("en").
struct LanguageInfo {
    std::string Name;
    std::string Code;
};

/// Translations of terms by language, read from the localisation data file:
///
///   { "Languages": [ {"Name": "English", "Code": "en"}, ... ],
///     "Terms": { "attempt": { "English": "Attempt", "Chinese (Simplified)": "尝试" }, ... } }
///
/// A term may lack some languages; an empty translation counts as missing.
class TermTable {
public:
    /// Throws JsonError for text that is not JSON or does not have this shape.
    static TermTable FromJson(std::string_view text);

    const std::vector<LanguageInfo>& Languages() const { return _languages; }
    /// The index of the language with this name or code (letter case ignored), or -1.
    int LanguageIndex(std::string_view nameOrCode) const;
    /// The translation, or null when the term or its translation in that language is missing.
    const std::string* Find(std::string_view term, int languageIndex) const;
    bool HasTerm(std::string_view term) const { return _terms.contains(std::string(term)); }
    std::size_t TermCount() const { return _terms.size(); }

private:
    std::vector<LanguageInfo> _languages;
    std::unordered_map<std::string, std::vector<std::string>> _terms;  // term → one text per language
};

}  // namespace Engine
