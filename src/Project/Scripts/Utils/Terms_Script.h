/*
 * Gives code compile-time constants in place of literal term names, so a misspelt term fails to
 * compile instead of failing a lookup at run time. The class holds no state and needs no instance.
 * Each value is the exact text of its term, so renaming a constant is harmless to lookups while
 * changing its string is not.
 */
#pragma once

namespace Vorn::Utils {

/// Names of the localisation terms, one constant per term. `continue` is a C++ keyword, so
/// that one constant is spelt `continue_`; its value is still the term's name.
class Terms_Script {
public:
    // The constants are sorted by the bytes of their text, which puts this capital letter before
    // the lower-case names. They are plain character pointers: compare them by content, since ==
    // on two pointers compares addresses.
    static constexpr const char* Fonts = "Fonts";
    static constexpr const char* attempt = "attempt";
    static constexpr const char* attempts = "attempts";
    static constexpr const char* balloon = "balloon";
    static constexpr const char* best = "best";
    static constexpr const char* challenges = "challenges";
    static constexpr const char* cmp_button = "cmp_button";
    // The underscore sorts before lower-case letters, which is why this stands ahead of
    // "completed".
    static constexpr const char* complete_x_challenge_level = "complete_x_challenge_level";
    static constexpr const char* completed = "completed";
    // Code that builds a term from the constant's name must drop the trailing underscore; the
    // value has none.
    static constexpr const char* continue_ = "continue";
    static constexpr const char* endless = "endless";
    static constexpr const char* failed = "failed";
    static constexpr const char* game_over = "game_over";
    static constexpr const char* get = "get";
    static constexpr const char* global_stats = "global_stats";
    static constexpr const char* level = "level";
    static constexpr const char* mission_impossible = "mission_impossible";
    static constexpr const char* new_skins = "new_skins";
    static constexpr const char* no_internet = "no_internet";
    static constexpr const char* no_thanks = "no_thanks";
    static constexpr const char* play_with_all = "play_with_all";
    static constexpr const char* play_with_x_balloons = "play_with_x_balloons";
    static constexpr const char* play_x_time = "play_x_time";
    static constexpr const char* premium = "premium";
    static constexpr const char* privacy = "privacy";
    static constexpr const char* protect_the_balloon = "protect_the_balloon";
    static constexpr const char* protector = "protector";
    static constexpr const char* quest = "quest";
    static constexpr const char* rate_now = "rate_now";
    static constexpr const char* rate_us = "rate_us";
    static constexpr const char* score = "score";
    static constexpr const char* score_x_points = "score_x_points";
    static constexpr const char* season = "season";
    static constexpr const char* select = "select";
    static constexpr const char* selected = "selected";
    static constexpr const char* space = "space";
    static constexpr const char* special_missions = "special_missions";
    static constexpr const char* start = "start";
    static constexpr const char* successes = "successes";
    static constexpr const char* terms = "terms";
    // As static constexpr members these are implicitly inline, so a new term needs only its line
    // here and no definition in a source file.
    static constexpr const char* test_key = "test_key";
    static constexpr const char* watch_video = "watch_video";
};

}  // namespace Vorn::Utils
