#pragma once

#include <string>
#include <vector>

#include "Buffer.h"

namespace Synth {

/// One sound of the game, made from code.
struct Clip {
    std::string name;    // what the game asks for: resource "Audio/" + name
    bool loops = false;  // bar-exact: its end runs on into its start
    Buffer samples{0.0};
};

/// Every clip the game plays, normalised: music below the effects, nothing near full scale. The
/// same samples on every machine and every run.
std::vector<Clip> MakeClips();

}  // namespace Synth
