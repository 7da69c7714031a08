#include "engine/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace Engine {

std::vector<ScriptedPointerEvent> InputScript::Parse(std::string_view text) {
    std::vector<ScriptedPointerEvent> events;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::replace(line.begin(), line.end(), ',', ' ');
        std::istringstream fields(line);
        std::string first;
        if (!(fields >> first) || first[0] == '#') continue;
        std::string phase;
        double time = 0.0, x = 0.0, y = 0.0;
        std::string rest;
        bool ok = false;
        try {
            std::size_t used = 0;
            time = std::stod(first, &used);
            ok = used == first.size() && (fields >> phase >> x >> y) && !(fields >> rest) && std::isfinite(time) &&
                 time >= 0.0;
        } catch (const std::exception&) {
            ok = false;
        }
        PointerPhase p{};
        if (phase == "down") p = PointerPhase::Down;
        else if (phase == "move") p = PointerPhase::Move;
        else if (phase == "up") p = PointerPhase::Up;
        else ok = false;
        if (!ok) {
            Log::Error("Input script line " + std::to_string(number) +
                       " skipped: expected \"time down|move|up x y\", got \"" + line + "\"");
            continue;
        }
        events.push_back({time, {p, {static_cast<float>(x), static_cast<float>(y)}}});
    }
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return events;
}

std::vector<ScriptedPointerEvent> InputScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Log::Error("Input script " + file.string() + " cannot be read");
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

}  // namespace Engine
