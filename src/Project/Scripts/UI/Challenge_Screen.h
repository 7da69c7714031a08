#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace Vorn::UI {

namespace Challenge {
class Road_Challenge;
}

/// The challenge map: a road of level markers for the saved chapter, done up to the current
/// level. Only the debug options configure it (SimulateCheatMap, with their own level index);
/// nothing in the game shows it.
class Challenge_Screen : public Engine::Clonable<Challenge_Screen> {
public:
    static constexpr int BackgroundsInRoad = 2;

    Challenge_Screen() = default;

    /// The map at the saved challenge level.
    void Enable();
    void Disable() {}
    /// The index is SROptions::ChallengeMapCheatIndex when `isCheatCall`, else the saved level.
    void ConfigureMap(bool isCheatCall);
    /// The map at the debug options' index; the argument is not used.
    void SimulateCheatMap(bool enableAnimation);
    void EnableCurrentLevelMarker();
    /// Raises OnStartGameClicked when anybody listens.
    void StartGame();
    bool IsOnStartGameClickedEmpty() const { return OnStartGameClicked.Count() == 0; }

    bool EnableAnimation = false;
    Engine::Event<> OnStartGameClicked;
    int CurrentChallengeIndex() const { return _currentChallengeIndex; }

    // scene values
    Engine::Handle<Challenge::Road_Challenge> _Road;

private:
    std::int32_t _currentChallengeIndex = 0;

    VORN_SCENE_FIELDS(_Road)
};

}  // namespace Vorn::UI
