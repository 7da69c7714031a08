/*
 * Builds a term table from JSON and finds translations in it. Languages are read first because
 * their positions index the texts of each term, and the translations of a term are matched to
 * those positions through LanguageIndex. Lookups then need only a term and a position.
 */
#include "engine/localisation/TermTable.h"

#include <algorithm>
#include <cctype>

#include "engine/json/Json.h"

namespace Engine {

namespace {
bool SameLetters(std::string_view a, std::string_view b) {
    // The size test comes first because std::equal reads as many characters of `b` as `a` has. The
    // casts are needed since std::tolower is undefined for negative char values, which UTF-8 bytes
    // can be.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

TermTable TermTable::FromJson(std::string_view text) {
    const JsonValue root = Json::Parse(text);
    if (!root.is_object() || !root.contains("Languages") || !root["Languages"].is_array())
        throw JsonError("Localisation data needs a \"Languages\" array");
    if (!root.contains("Terms") || !root["Terms"].is_object())
        throw JsonError("Localisation data needs a \"Terms\" object");

    // Filled locally and returned only when complete, so a throw hands no partial table to the
    // caller.
    TermTable table;
    for (const auto& language : root["Languages"]) {
        if (!language.is_object() || !language.contains("Name") || !language["Name"].is_string())
            throw JsonError("Each localisation language needs a \"Name\" text");
        LanguageInfo info{language["Name"].get<std::string>(), language.value("Code", std::string())};
        if (table.LanguageIndex(info.Name) >= 0)
            throw JsonError("Localisation language \"" + info.Name + "\" is listed twice");
        table._languages.push_back(std::move(info));
    }
    for (auto it = root["Terms"].begin(); it != root["Terms"].end(); ++it) {
        if (!it.value().is_object())
            throw JsonError("Localisation term \"" + it.key() + "\" needs an object of translations");
        // One empty text per language; those the term does not name stay empty, which Find treats
        // as missing. With languages English and German, a term giving only German is stored as
        // {"", text}.
        std::vector<std::string> texts(table._languages.size());
        for (auto tr = it.value().begin(); tr != it.value().end(); ++tr) {
            // Matches codes too, so a term may use "en" in place of "English" as its key.
            const int index = table.LanguageIndex(tr.key());
            if (index < 0)
                throw JsonError("Localisation term \"" + it.key() + "\" names an unknown language \"" + tr.key() +
                                "\"");
            if (!tr.value().is_string()) throw JsonError("Localisation term \"" + it.key() + "\" needs texts");
            texts[static_cast<std::size_t>(index)] = tr.value().get<std::string>();
        }
        table._terms[it.key()] = std::move(texts);
    }
    return table;
}

// The first match in table order wins. An empty code is skipped, so that it cannot match an empty
// argument.
int TermTable::LanguageIndex(std::string_view nameOrCode) const {
    for (std::size_t i = 0; i < _languages.size(); ++i)
        if (SameLetters(_languages[i].Name, nameOrCode) ||
            (!_languages[i].Code.empty() && SameLetters(_languages[i].Code, nameOrCode)))
            return static_cast<int>(i);
    return -1;
}

// The pointer refers to text inside this table and must not be used after the table is replaced or
// destroyed.
const std::string* TermTable::Find(std::string_view term, int languageIndex) const {
    auto it = _terms.find(std::string(term));
    if (it == _terms.end() || languageIndex < 0 || languageIndex >= static_cast<int>(it->second.size())) return nullptr;
    const std::string& text = it->second[static_cast<std::size_t>(languageIndex)];
    return text.empty() ? nullptr : &text;
}

}  // namespace Engine
