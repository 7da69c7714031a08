/*
 * Builds the cloud transition in code: a full-size root with the clouds component, two cloud
 * images for each layer, and an animator with its states. The images are stored in the component's
 * layer lists, which it later colours, and the finished root is left inactive until ShowClouds
 * activates it.
 */
#include "Project/Scripts/UI/Leaderboard/Animation_Leaderboard_Clouds_Builder.h"

#include <memory>
#include <string>

#include "Project/Scripts/UI/Leaderboard/Animation_Leaderboard_Clouds.h"
#include "Project/Scripts/UI/Leaderboard/Behaviour_Clouds_Animation_State.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/media/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Vorn::UI::Leaderboard {

Animation_Leaderboard_Clouds& Animation_Leaderboard_Clouds_Builder::Build(Engine::SceneObject& canvas) {
    using W = Widgets_Game_UI;
    auto& root = W::Full("LeaderboardClouds", canvas);
    auto& clouds = root.AddComponent<Animation_Leaderboard_Clouds>();
    // Must run from first to seventh, since the loop index picks the list here and the colour in
    // ShowClouds.
    std::vector<Engine::Handle<Engine::Image>>* layers[] = {&clouds._firstColorsClouds,  &clouds._secondColorsClouds,
                                                            &clouds._thirdColorsClouds,  &clouds._fourthColorsClouds,
                                                            &clouds._fifthColorsClouds,  &clouds._sixColorsClouds,
                                                            &clouds._seventhColorsClouds};
    for (int layer = 0; layer < Animation_Leaderboard_Clouds::Layers; ++layer) {
        // Layers go down in steps of 140: layer 0 sits at 420, layer 3 at 0 and layer 6 at -420.
        const float y = 420.0f - 140.0f * static_cast<float>(layer);
        for (int side = 0; side < 2; ++side) {
            auto& cloud = W::Icon("Cloud_" + std::to_string(layer) + "_" + std::to_string(side), root,
                                  {side == 0 ? -140.0f : 140.0f, y}, {360, 220}, Engine::Color::White());
            cloud.SetSprite(Engine::Sprite::Named("round_cloud"));
            layers[layer]->emplace_back(&cloud);
        }
    }
    auto& animator = root.AddComponent<Engine::Animator>();
    animator.AddState("Idle", 0.1f);
    animator.AddState("Appear", kSeconds);
    animator.AddState("Disappear", kSeconds);
    // One behaviour serves both states and tells them apart by name, so "Appear" and "Disappear"
    // must match the names it tests for.
    auto state = std::make_shared<Behaviour_Clouds_Animation_State>();
    animator.AddBehaviour("Appear", state);
    animator.AddBehaviour("Disappear", state);
    clouds._animator = &animator;
    root.SetActive(false);
    return clouds;
}

}  // namespace Vorn::UI::Leaderboard
