/*
 * Picks a challenge level index, from the save or from the debug options, stores it and has the
 * road mark it. Enable and SimulateCheatMap both go through ConfigureMap; without a road only the
 * stored index changes.
 */
#include "Project/Scripts/UI/Challenge_Screen.h"

#include "Project/Scripts/Data/Manager_Save_Load.h"
#include "Project/Scripts/GameCore/SROptions.h"
#include "Project/Scripts/UI/Road_Challenge.h"

namespace Vorn::UI {

void Challenge_Screen::Enable() { ConfigureMap(false); }

void Challenge_Screen::ConfigureMap(bool isCheatCall) {
    _currentChallengeIndex =
        isCheatCall ? SROptions::ChallengeMapCheatIndex : Data::Manager_Save_Load::getCurrentChallenge_Level();
    EnableCurrentLevelMarker();
}

void Challenge_Screen::SimulateCheatMap(bool /*enableAnimation*/) { ConfigureMap(true); }

void Challenge_Screen::EnableCurrentLevelMarker() {
    // A saved level of 3 passes 3 and 4 to the road.
    if (auto* road = _Road.Get()) road->EnableMarkerAtIndex(_currentChallengeIndex, _currentChallengeIndex + 1);
}

void Challenge_Screen::StartGame() {
    if (!IsOnStartGameClickedEmpty()) OnStartGameClicked.Invoke();
}

}  // namespace Vorn::UI
