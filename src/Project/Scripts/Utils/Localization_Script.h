/*
 * Gives callers a compiler-checked function for each localisation term instead of a loose string.
 * Every getter passes the Terms_Script constant of the same name to the private Get, which asks
 * the engine's localisation. Nothing is cached here: each call looks the term up again and returns
 * a string by value, so a text stored by the caller does not follow a later change of language.
 */
#pragma once
#include <string>

#include "Project/Scripts/Utils/Terms_Script.h"

namespace Vorn::Utils {

/// One getter per localisation term: its translation in the current language (empty when no
/// language has it). `continue` is a C++ keyword, so that getter is spelt `continue_`.
class Localization_Script {
public:
    // A further term needs its constant in Terms_Script and a getter here that passes it; a
    // misspelt constant then fails to compile rather than showing an empty text.
    static std::string Fonts() { return Get(Terms_Script::Fonts); }
    // The singular and the plural are separate terms. Nothing here chooses by count, so the caller
    // picks the getter that fits.
    static std::string attempt() { return Get(Terms_Script::attempt); }
    static std::string attempts() { return Get(Terms_Script::attempts); }
    static std::string balloon() { return Get(Terms_Script::balloon); }
    static std::string best() { return Get(Terms_Script::best); }
    static std::string challenges() { return Get(Terms_Script::challenges); }
    static std::string cmp_button() { return Get(Terms_Script::cmp_button); }
    static std::string complete_x_challenge_level() { return Get(Terms_Script::complete_x_challenge_level); }
    static std::string completed() { return Get(Terms_Script::completed); }
    static std::string continue_() { return Get(Terms_Script::continue_); }
    static std::string endless() { return Get(Terms_Script::endless); }
    static std::string failed() { return Get(Terms_Script::failed); }
    static std::string game_over() { return Get(Terms_Script::game_over); }
    // This is the getter of the term `get`; it differs only in case from the private Get that does
    // the lookup for all of them.
    static std::string get() { return Get(Terms_Script::get); }
    static std::string global_stats() { return Get(Terms_Script::global_stats); }
    static std::string level() { return Get(Terms_Script::level); }
    static std::string mission_impossible() { return Get(Terms_Script::mission_impossible); }
    static std::string new_skins() { return Get(Terms_Script::new_skins); }
    static std::string no_internet() { return Get(Terms_Script::no_internet); }
    static std::string no_thanks() { return Get(Terms_Script::no_thanks); }
    static std::string play_with_all() { return Get(Terms_Script::play_with_all); }
    static std::string play_with_x_balloons() { return Get(Terms_Script::play_with_x_balloons); }
    static std::string play_x_time() { return Get(Terms_Script::play_x_time); }
    static std::string premium() { return Get(Terms_Script::premium); }
    static std::string privacy() { return Get(Terms_Script::privacy); }
    static std::string protect_the_balloon() { return Get(Terms_Script::protect_the_balloon); }
    static std::string protector() { return Get(Terms_Script::protector); }
    static std::string quest() { return Get(Terms_Script::quest); }
    static std::string rate_now() { return Get(Terms_Script::rate_now); }
    static std::string rate_us() { return Get(Terms_Script::rate_us); }
    static std::string score() { return Get(Terms_Script::score); }
    static std::string score_x_points() { return Get(Terms_Script::score_x_points); }
    static std::string season() { return Get(Terms_Script::season); }
    static std::string select() { return Get(Terms_Script::select); }
    static std::string selected() { return Get(Terms_Script::selected); }
    static std::string space() { return Get(Terms_Script::space); }
    static std::string special_missions() { return Get(Terms_Script::special_missions); }
    static std::string start() { return Get(Terms_Script::start); }
    static std::string successes() { return Get(Terms_Script::successes); }
    static std::string terms() { return Get(Terms_Script::terms); }
    static std::string test_key() { return Get(Terms_Script::test_key); }
    static std::string watch_video() { return Get(Terms_Script::watch_video); }

private:
    // The getters above may call this before its declaration, because member function bodies are
    // compiled as if the class were complete. The body sits in the .cpp, which keeps the engine's
    // localisation header out of this one.
    static std::string Get(const char* term);
};

}  // namespace Vorn::Utils
