#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Inject.h"

namespace Engine {
class Animator;
class DiContainer;
class Image;
}  // namespace Engine

namespace Vorn::Leaderboards {
class Controller_Leaderboard;
}

namespace Vorn::UI::Leaderboard {

/// A cloud transition in seven layers coloured per league. The league flow holds it but opens and
/// closes its screens under the loading cover instead.
class Animation_Leaderboard_Clouds : public Engine::Clonable<Animation_Leaderboard_Clouds>, public Engine::IInjectable {
public:
    /// The width-to-height ratio the clouds are drawn for; narrower screens get larger clouds.
    static constexpr float ReferenceResolution = 0.666f;
    static constexpr int Layers = 7;

    Animation_Leaderboard_Clouds() = default;

    void Construct(Leaderboards::Controller_Leaderboard& leaderboardController);
    void InjectDependencies(Engine::DiContainer& container) override;

    /// Colours and shows the clouds; the two callbacks replace earlier ones.
    void ShowClouds(std::function<void()> onCloudsIn, std::function<void(float)> onCloudsOut);
    /// Once: clouds scaled up by how much narrower than the reference the screen is.
    void InitCloudsSize();
    static void SetCloudColor(Engine::Color color, const std::vector<Engine::Handle<Engine::Image>>& cloudsImages);
    /// The clouds have closed over the screen.
    void OnCloudsInHandler();
    /// The clouds are opening; hidden once `animationValue` reaches 1.
    void OnCloudsOutHandler(float animationValue);

    // scene values
    Engine::Handle<Engine::Animator> _animator;
    /// The seven layers, first to seventh.
    std::vector<Engine::Handle<Engine::Image>> _firstColorsClouds, _secondColorsClouds, _thirdColorsClouds,
        _fourthColorsClouds, _fifthColorsClouds, _sixColorsClouds, _seventhColorsClouds;

private:
    std::array<std::vector<Engine::Handle<Engine::Image>>*, Layers> LayerLists();

    Leaderboards::Controller_Leaderboard* _leaderboardController = nullptr;
    bool _isCloudsInited = false;
    std::function<void()> OnCloudsIn;
    std::function<void(float)> OnCloudsOut;

    VORN_SCENE_FIELDS(_animator, _firstColorsClouds, _secondColorsClouds, _thirdColorsClouds, _fourthColorsClouds,
                      _fifthColorsClouds, _sixColorsClouds, _seventhColorsClouds)
};

}  // namespace Vorn::UI::Leaderboard
