#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace Vorn::Leaderboards {

/// The bots' names, one per line of the text resource "VirtualPlayersNames". A project-wide
/// component: the container makes it on an object of its own, and it reads the names as it is
/// created, so they are there before the league is built.
class Provider_Virtual_Players_Profiles : public Engine::Clonable<Provider_Virtual_Players_Profiles> {
public:
    static constexpr const char* VirtualPlayersNamesFile = "VirtualPlayersNames";

    const std::vector<std::string>& VirtualPlayersNames() const { return _virtualPlayersNames; }
    /// The pieces between line feeds, in order: empty pieces and carriage returns are kept.
    static std::vector<std::string> SplitLines(std::string_view text);

protected:
    void Awake() override;

private:
    /// Appends the names of the resource; a missing resource is a logged error and adds none.
    void ReadFileWithNames();

    std::vector<std::string> _virtualPlayersNames;
};

}  // namespace Vorn::Leaderboards
