#pragma once

#include <string>

#include "engine/core/Vector3.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Sprite.h"
#include "sdk/Scripts/UI/Popup_IDFA_Optin.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace VESTRA::UI::IDFAOptin {

/// Popup type 1: a system-alert look in light or dark colours, decorated by its extras, with
/// step pages, question pages and a switch of captions.
class IDFAOptinPopupType1 : public Engine::Clonable<IDFAOptinPopupType1, Popup_IDFA_Optin>,
                            public Engine::IPointerClickHandler {
public:
    Engine::Handle<Engine::Image> BackgroundTop, BackgroundBottom, BackgroundFull;
    Engine::Handle<Engine::RichText> TitleText, DescText, YesButton, NoButton;
    Engine::Handle<Engine::Image> YesButtonOverlay, PopupBackgroundImage, Seperator1, Seperator2, EmojiYes, EmojiNo,
        WinkEmoji, ArrowsLeft, ArrowsRight, Hand, QuestionIcon;
    Engine::Handle<Engine::CanvasGroup> CanvasGroup;
    Engine::Handle<Engine::Button> XButton;
    Engine::Handle<Engine::RichText> XButtonText;
    Engine::SpritePtr IconCow, IconEarth, IconAppleVAndroid, IconFlag, IconRose, IconViolet, IconSugar, IconHeart,
        HappyEmojiSprite, PensiveEmojiSprite, YoutubeIconSprite;
    Engine::Handle<Engine::ParticleSystem> ConfettiParticle, EmojiParticle;

    void Refresh() override;
    void OnOptionYes();
    void OnPopupNo();
    void OnClickedX();
    /// A click on a link of the title opens the link's address in the in-app browser.
    void OnPointerClick(Engine::PointerEventData& data) override;

    /// The caption colour of a plain page.
    static constexpr Engine::Color kCaptionColor{48 / 255.0f, 123 / 255.0f, 246 / 255.0f, 1};
    static constexpr Engine::Color kHighlightColor{75 / 255.0f, 163 / 255.0f, 252 / 255.0f, 1};

protected:
    void Awake() override;
    void Start() override { Refresh(); }
    void Update() override;

private:
    void SetTexts(std::int64_t textId);
    bool SetIcon(const std::string& text);
    void SetBackgroundColors(float t);
    void AnimateHand();
    void AnimateCanvasGroup() { CanvasPop(CanvasGroup.Get()); }
    void PlayEmojiParticles(bool option);
    /// One step page of a kind, when one is left; false otherwise.
    bool NextStep(Extras kind, int& index, bool countFirst);

    Timer_X_Button _x;
    Engine::Vector3 _initialYesButtonPos, _initialNoButtonPos;
    Engine::SequencePtr _handSeq;
    bool _multipleMode = false;
    int _currentMultipleIndex = 0;
    bool _multipleQuestionMode = false;
    bool _multipleQuestionSingleChoiceMode = false;
    int _currentQuestionModeIndex = 0;
    bool _multipleSwitched = false;

    VORN_SCENE_FIELDS(BackgroundTop, BackgroundBottom, BackgroundFull, TitleText, DescText, YesButton, NoButton,
                      YesButtonOverlay, PopupBackgroundImage, Seperator1, Seperator2, EmojiYes, EmojiNo, WinkEmoji,
                      ArrowsLeft, ArrowsRight, Hand, QuestionIcon, CanvasGroup, XButton, XButtonText, IconCow,
                      IconEarth, IconAppleVAndroid, IconFlag, IconRose, IconViolet, IconSugar, IconHeart,
                      HappyEmojiSprite, PensiveEmojiSprite, YoutubeIconSprite, ConfettiParticle, EmojiParticle)
};

}  // namespace VESTRA::UI::IDFAOptin
