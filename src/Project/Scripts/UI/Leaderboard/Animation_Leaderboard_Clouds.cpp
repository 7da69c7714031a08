/*
 * Runs the league cloud transition: ShowClouds fits the clouds to the screen, colours the layers
 * from the current league, stores the caller's callbacks and activates the object. From then on
 * the animator drives it, as its state behaviours call OnCloudsInHandler and OnCloudsOutHandler,
 * which pass the news to the caller. Construct must have supplied the leaderboard controller
 * before ShowClouds reads the league.
 */
#include "Project/Scripts/UI/Leaderboard/Animation_Leaderboard_Clouds.h"

#include "Project/Scripts/Leaderboards/Controller_Leaderboard.h"
#include "Project/Scripts/UI/Leaderboard/Behaviour_Clouds_Animation_State.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/media/Animator.h"
#include "engine/ui/Image.h"

namespace Vorn::UI::Leaderboard {

// First to seventh, matching the order of the colour array in ShowClouds, which pairs the two by
// index.
std::array<std::vector<Engine::Handle<Engine::Image>>*, Animation_Leaderboard_Clouds::Layers>
Animation_Leaderboard_Clouds::LayerLists() {
    return {&_firstColorsClouds, &_secondColorsClouds, &_thirdColorsClouds,  &_fourthColorsClouds,
            &_fifthColorsClouds, &_sixColorsClouds,    &_seventhColorsClouds};
}

void Animation_Leaderboard_Clouds::Construct(Leaderboards::Controller_Leaderboard& leaderboardController) {
    _leaderboardController = &leaderboardController;
}

void Animation_Leaderboard_Clouds::InjectDependencies(Engine::DiContainer& container) {
    container.Call(*this, &Animation_Leaderboard_Clouds::Construct);
}

void Animation_Leaderboard_Clouds::ShowClouds(std::function<void()> onCloudsIn,
                                              std::function<void(float)> onCloudsOut) {
    InitCloudsSize();
    const auto& league = _leaderboardController->CurrentLeagueConfig();
    const Engine::Color colors[Layers] = {
        league.FirstCloudColor(), league.SecondCloudColor(), league.ThirdCloudColor(),  league.FourthCloudColor(),
        league.FifthCloudColor(), league.SixCloudColor(),    league.SeventhCloudColor()};
    const auto layers = LayerLists();
    for (int i = 0; i < Layers; ++i) SetCloudColor(colors[i], *layers[i]);
    OnCloudsIn = std::move(onCloudsIn);
    OnCloudsOut = std::move(onCloudsOut);
    GetSceneObject().SetActive(true);
    // The behaviours need a way back to this object; until they have it, neither phase of the
    // transition is reported.
    if (auto* animator = _animator.Get())
        for (const auto& behaviour : animator->GetBehaviours())
            if (auto* state = dynamic_cast<Behaviour_Clouds_Animation_State*>(behaviour.get()))
                state->InjectDependency(*this);
}

void Animation_Leaderboard_Clouds::InitCloudsSize() {
    // The screen is measured on the first showing only, so a later change of its size does not
    // alter the scale.
    if (_isCloudsInited) return;
    _isCloudsInited = true;
    const float height = static_cast<float>(Engine::Screen::Height());
    // A height of zero falls back to the reference ratio, which means no scaling.
    const float ratio = height > 0.0f ? static_cast<float>(Engine::Screen::Width()) / height : ReferenceResolution;
    if (ratio >= ReferenceResolution) return;
    // A 1080 by 1920 screen has the ratio 0.5625, so the clouds grow by 0.666 - 0.5625 to about
    // 1.10.
    const float scale = 1.0f + (ReferenceResolution - ratio);
    GetTransform().SetLocalScale({scale, scale, scale});
}

void Animation_Leaderboard_Clouds::SetCloudColor(Engine::Color color,
                                                 const std::vector<Engine::Handle<Engine::Image>>& cloudsImages) {
    for (const auto& h : cloudsImages)
        if (auto* image = h.Get()) image->SetColor(color);
}

void Animation_Leaderboard_Clouds::OnCloudsInHandler() {
    if (OnCloudsIn) OnCloudsIn();
}

void Animation_Leaderboard_Clouds::OnCloudsOutHandler(float animationValue) {
    if (OnCloudsOut) OnCloudsOut(animationValue);
    // The caller hears the final value before the object is switched off.
    if (animationValue >= 1.0f) GetSceneObject().SetActive(false);
}

}  // namespace Vorn::UI::Leaderboard
