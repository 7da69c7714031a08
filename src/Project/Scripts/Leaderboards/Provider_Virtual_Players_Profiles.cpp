/*
 * Fills the list of names as the component awakes: ReadFileWithNames loads the text, cuts it with
 * SplitLines and appends the pieces.
 */
#include "Project/Scripts/Leaderboards/Provider_Virtual_Players_Profiles.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Vorn::Leaderboards {

std::vector<std::string> Provider_Virtual_Players_Profiles::SplitLines(std::string_view text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        // The last piece is added before the loop ends, so "A\nB\n" gives "A", "B" and an empty
        // piece, and a text with no characters still gives one empty piece.
        out.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

void Provider_Virtual_Players_Profiles::Awake() { ReadFileWithNames(); }

void Provider_Virtual_Players_Profiles::ReadFileWithNames() {
    Engine::Log::Info("[Leaderboard] Start read file with virtual players names");
    const auto text = Engine::Resources::LoadText(VirtualPlayersNamesFile);
    if (!text) {
        Engine::Log::Error(std::string("[Leaderboard] The text resource \"") + VirtualPlayersNamesFile +
                           "\" is missing: the league has no bots");
        return;
    }
    for (auto& name : SplitLines(*text)) _virtualPlayersNames.push_back(std::move(name));
    Engine::Log::Info("[Leaderboard] End read file");
}

}  // namespace Vorn::Leaderboards
