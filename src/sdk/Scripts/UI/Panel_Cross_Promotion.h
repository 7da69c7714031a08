#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "sdk/Scripts/Core/Mono_Auto_Singleton.h"

namespace Engine {
class Button;
class RawImage;
class RichText;
class SceneObject;
class VideoPlayer;
}  // namespace Engine

namespace VESTRA::UI {

/// The publisher's promoted game: its cached video with the offer's headline and button, the
/// store page on a click; impressions and clicks go to the SDK analytics. Hidden until Show.
class Panel_Cross_Promotion
    : public Engine::Clonable<Panel_Cross_Promotion, Core::Mono_Auto_Singleton<Panel_Cross_Promotion>> {
public:
    Panel_Cross_Promotion() = default;

    // scene values
    Engine::Handle<Engine::VideoPlayer> Player;
    Engine::Handle<Engine::RichText> HeadlineText;
    Engine::Handle<Engine::RichText> ButtonText;
    /// Shows the video's picture.
    Engine::Handle<Engine::RawImage> Image;
    Engine::Handle<Engine::SceneObject> CrossPromoGO;
    /// Call OnPlayClick and Hide.
    Engine::Handle<Engine::Button> PlayButton;
    Engine::Handle<Engine::Button> CloseButton;

    /// Plays the cached offer's video; nothing without a saved offer. A failure hides the panel.
    void Show();
    void Hide();
    /// Reports the click and opens the promoted game's store page.
    void OnPlayClick();

protected:
    void Awake() override;

private:
    Engine::Routine PlayRoutine();
    void OnPlayerStarted();
    void OnPlayerError(const std::string& message);

    Engine::Subscription _started;
    Engine::Subscription _error;

    VORN_SCENE_FIELDS(Player, HeadlineText, ButtonText, Image, CrossPromoGO, PlayButton, CloseButton)
};

}  // namespace VESTRA::UI
