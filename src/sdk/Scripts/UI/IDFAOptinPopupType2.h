/*
 * Declares a popup that picks one of two sprite sets at each refresh and uses its yes button as
 * the way back from a more-info page. Start fills the view, Update runs the close button's timer,
 * and the public handlers take the presses.
 */
#pragma once

#include "engine/ui/Sprite.h"
#include "sdk/Scripts/UI/Popup_IDFA_Optin.h"

namespace Engine {
// A forward declaration is enough here because the header only holds handles; the source file
// includes the full type.
class ParticleSystem;
}  // namespace Engine

namespace VESTRA::UI::IDFAOptin {

/// Popup type 2: a stylable popup sized to the screen, with a more-info page.
class IDFAOptinPopupType2 : public Engine::Clonable<IDFAOptinPopupType2, Popup_IDFA_Optin> {
public:
    Engine::Handle<Engine::RichText> TitleText, DescText, YesButton, NoButton;
    // NoButton above is the caption, while NoButtonButton is the control that gets enabled or
    // disabled.
    Engine::Handle<Engine::Button> XButton, NoButtonButton;
    // Awake resizes the object this component sits on.
    Engine::Handle<Engine::CanvasGroup> CanvasGroup;
    Engine::SpritePtr NonStylizedBackgroundSprite, NonStylizedIconSprite, NonStylizedButtonSprite,
        StylizedBackgroundSprite, StylizedIconSprite, StylizedButtonSprite, HappyEmojiSprite, PensiveEmojiSprite;
    Engine::Handle<Engine::Image> BackgroundImage, TopIconImage, ButtonImage, Hand, ThumbsUpEmoji, PensiveEmoji,
        WinkEmoji;
    Engine::Handle<Engine::ParticleSystem> ConfettiParticle, EmojiParticle;
    Engine::Handle<Engine::SceneObject> Overlay;

    // Channels are 0 to 255 values scaled to 0 to 1: 100 / 255.0f is about 0.39. The f suffix
    // matters, since integer division would give 0.
    static constexpr Engine::Color kStylizedTextColor{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1};
    static constexpr Engine::Color kDescColor{140 / 255.0f, 140 / 255.0f, 140 / 255.0f, 1};
    static constexpr Engine::Color kNoColor{48 / 255.0f, 123 / 255.0f, 246 / 255.0f, 1};

    void Refresh() override;
    void OnOptionYes();
    void OnOptionNo();
    void OnXButtonClick();

protected:
    void Awake() override;
    void Start() override { Refresh(); }
    void Update() override;

private:
    void SetTexts();
    void AnimateHand();
    void PlayEmojiParticles(bool option);

    // True while the more-info page is up; Refresh clears it.
    bool _hasTransitioned = false;
    Timer_X_Button _x;
    // Kept so that Refresh can stop a running pulse.
    Engine::SequencePtr _handSeq;

    VORN_SCENE_FIELDS(TitleText, DescText, YesButton, NoButton, XButton, NoButtonButton, CanvasGroup,
                      NonStylizedBackgroundSprite, NonStylizedIconSprite, NonStylizedButtonSprite,
                      StylizedBackgroundSprite, StylizedIconSprite, StylizedButtonSprite, HappyEmojiSprite,
                      PensiveEmojiSprite, BackgroundImage, TopIconImage, ButtonImage, Hand, ThumbsUpEmoji, PensiveEmoji,
                      WinkEmoji, ConfettiParticle, EmojiParticle, Overlay)
};

}  // namespace VESTRA::UI::IDFAOptin
