/*
 * Keeps one process-wide term table and current language and answers term lookups from them.
 * Lookups, like reading or setting the language, first go through EnsureLoaded, which may read the
 * terms file. LoadFile passes the file's text to LoadText, which parses it and hands the finished
 * table to Install; Install then settles the current language against the new table. Text that is
 * found passes through ApplyParameters when parameters are given.
 */
#include "engine/localisation/Localization.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/json/Json.h"

namespace Engine {

namespace {

// `current` is either empty or the Name of a language in `table`, so code that swaps the table
// must choose it again, as Install does.
struct State {
    TermTable table;
    bool isLoaded = false;
    std::string current;
    Event<> changed;
};

State& S() {
    static State state;
    return state;
}

// "zh_CN.UTF-8" → "zh-CN", then "zh".
std::string SystemLanguage(const TermTable& table) {
    const char* env = std::getenv("LANG");
    if (!env) return {};
    std::string code(env);
    code = code.substr(0, code.find('.'));
    std::replace(code.begin(), code.end(), '_', '-');
    // The regional code goes first, so a table that has both prefers it; without a dash the two
    // candidates are equal.
    for (const std::string& candidate : {code, code.substr(0, code.find('-'))}) {
        const int index = table.LanguageIndex(candidate);
        if (index >= 0 && !candidate.empty()) return table.Languages()[static_cast<std::size_t>(index)].Name;
    }
    return {};
}

void Install(TermTable table) {
    State& s = S();
    const std::string before = s.current;
    s.table = std::move(table);
    s.isLoaded = true;
    const int kept = s.current.empty() ? -1 : s.table.LanguageIndex(s.current);
    if (kept >= 0) {
        // Taken from the new table because the match ignores letter case, so its spelling may
        // differ from the old one.
        s.current = s.table.Languages()[static_cast<std::size_t>(kept)].Name;
    } else {
        s.current = SystemLanguage(s.table);
        if (s.current.empty() && !s.table.Languages().empty()) s.current = s.table.Languages().front().Name;
    }
    // `before` is empty when no language was set yet, as on a first load, and then no event is
    // raised.
    if (s.current != before && !before.empty()) s.changed.Invoke();
}

void EnsureLoaded() {
    if (S().isLoaded) return;
    S().isLoaded = true;  // one attempt; a missing file is reported once
    if (!Runtime::Exists()) return;
    Localization::LoadFile(Resources::AssetsDirectory() / Localization::kTermsFile);
}

}  // namespace

bool Localization::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Localisation terms " + file.string() + " cannot be read; the terms are unchanged");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return LoadText(text.str());
}

bool Localization::LoadText(std::string_view json) {
    try {
        // FromJson finishes or throws before Install runs, so bad text leaves the old table and
        // language in place.
        Install(TermTable::FromJson(json));
        return true;
    } catch (const JsonError& e) {
        Log::Error(std::string("Localisation terms not loaded: ") + e.what());
        // Counts as loaded, so the next lookup does not go on to read the terms file.
        S().isLoaded = true;
        return false;
    }
}

void Localization::Reset() {
    State& s = S();
    s.table = TermTable();
    s.isLoaded = false;
    s.current.clear();
}

const TermTable& Localization::Table() {
    EnsureLoaded();
    return S().table;
}

const std::string& Localization::CurrentLanguage() {
    EnsureLoaded();
    return S().current;
}

bool Localization::SetCurrentLanguage(std::string_view nameOrCode) {
    EnsureLoaded();
    State& s = S();
    const int index = s.table.LanguageIndex(nameOrCode);
    if (index < 0) {
        Log::Warning("Localisation has no language \"" + std::string(nameOrCode) + "\"; it stays " + s.current);
        return false;
    }
    const std::string& name = s.table.Languages()[static_cast<std::size_t>(index)].Name;
    // Compares the table's own spelling: asking for "en" while "English" is current succeeds
    // without an event.
    if (name == s.current) return true;
    // Set before the event, so that subscribers who translate again read the new language.
    s.current = name;
    s.changed.Invoke();
    return true;
}

Event<>& Localization::LanguageChanged() { return S().changed; }

bool Localization::TryGetTranslation(std::string_view term, std::string& translation,
                                     const TranslationParameters* parameters) {
    EnsureLoaded();
    const State& s = S();
    // Find takes the -1 of an unknown language and returns null, which leads on to the first
    // language.
    const std::string* found = s.table.Find(term, s.table.LanguageIndex(s.current));
    if (!found) found = s.table.Find(term, 0);
    if (!found) return false;
    translation = parameters ? ApplyParameters(*found, *parameters) : *found;
    return true;
}

std::string Localization::GetTranslation(std::string_view term) {
    std::string text;
    TryGetTranslation(term, text);
    return text;
}

std::string Localization::GetTranslation(std::string_view term, const TranslationParameters& parameters) {
    std::string text;
    TryGetTranslation(term, text, &parameters);
    return text;
}

// For "Hi {[NAME]}!" with NAME = "Bo", `open` is 3 and `close` is 9: "Hi " is copied, the four
// characters from 5 are looked up, "Bo" is added, and the scan resumes at 11 to leave "!" for the
// tail.
std::string Localization::ApplyParameters(std::string text, const TranslationParameters& parameters) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (true) {
        const std::size_t open = text.find("{[", at);
        if (open == std::string::npos) break;
        const std::size_t close = text.find("]}", open + 2);
        if (close == std::string::npos) break;
        out.append(text, at, open - at);
        auto it = parameters.find(std::string_view(text).substr(open + 2, close - open - 2));
        if (it != parameters.end()) out += it->second;
        else out.append(text, open, close + 2 - open);
        // Moves on in the source text, so placeholders inside an inserted value are not replaced.
        at = close + 2;
    }
    // Also copies an opening "{[" that has no closing "]}", unchanged.
    out.append(text, at, std::string::npos);
    return out;
}

}  // namespace Engine
