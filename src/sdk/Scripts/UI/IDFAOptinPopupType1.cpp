/*
 * Builds the popup's look from the controller's settings and extras, then turns clicks into
 * further pages or an answer. Refresh resets everything to a plain page, applies the extras and
 * ends with SetTexts, which picks the captions for the current page. The mode flags set by Refresh
 * decide what the yes and no handlers do: play particles, show the next step through NextStep, or
 * report to the controller. The page indices are shared between NextStep and SetTexts, so the
 * order in which they change matters.
 */
#include "sdk/Scripts/UI/IDFAOptinPopupType1.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/Scripts/Internal/Utils/Utils_Device.h"

namespace VESTRA::UI::IDFAOptin {

namespace {

// A missing label or rect gives the zero vector, and SetAnchored skips the same cases, so saving
// and restoring a position needs no checks by the caller.
Engine::Vector3 AnchoredOf(const Engine::Handle<Engine::RichText>& label) {
    auto* rect = label ? label->GetRectTransform() : nullptr;
    return rect ? rect->AnchoredPosition3D() : Engine::Vector3{};
}

void SetAnchored(const Engine::Handle<Engine::RichText>& label, Engine::Vector3 position) {
    if (auto* rect = label ? label->GetRectTransform() : nullptr) rect->SetAnchoredPosition3D(position);
}

// Only the alpha changes; the colour set in the scene is read back and kept.
void SetAlpha(const Engine::Handle<Engine::Image>& image, float alpha) {
    if (!image) return;
    Engine::Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}

}  // namespace

void IDFAOptinPopupType1::Awake() {
    Popup_IDFA_Optin::Awake();
    // Saved before Refresh can move the buttons for ReversedButtons; each later Refresh restores
    // these positions.
    _initialYesButtonPos = AnchoredOf(YesButton);
    _initialNoButtonPos = AnchoredOf(NoButton);
}

void IDFAOptinPopupType1::Update() {
    // The timer is ticked even without an X button; it then gets a null object.
    _x.Tick(static_cast<float>(Engine::Time::DeltaTime()), XButton ? &XButton->GetSceneObject() : nullptr);
}

// Can run again at any time: it first undoes what extras and earlier pages changed, then applies
// the current extras. Whatever a new extra alters needs a matching reset in the first half, or it
// would remain after the next call.
void IDFAOptinPopupType1::Refresh() {
    auto* controller = Controller();
    if (!controller) return;
    const bool dark = controller->DarkMode();
    for (const auto* text : {&TitleText, &DescText})
        if (*text) (*text)->SetColor(dark ? controller->DarkModeTextColor : controller->LightModeTextColor);
    if (PopupBackgroundImage)
        PopupBackgroundImage->SetColor(dark ? controller->DarkModePopupBackgroundColor
                                            : controller->LightModePopupBackgroundColor);
    for (const auto* separator : {&Seperator1, &Seperator2})
        if (*separator)
            (*separator)->SetColor(dark ? controller->DarkModeSeperatorColor : controller->LightModeSeperatorColor);
    if (XButtonText) XButtonText->SetColor(dark ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 1});

    _multipleSwitched = false;
    Show(TitleText, true);
    Show(DescText, true);
    for (const auto* hidden : {&QuestionIcon, &EmojiYes, &EmojiNo, &ArrowsLeft, &ArrowsRight, &BackgroundFull})
        Show(*hidden, false);
    for (const auto* shown : {&YesButton, &NoButton}) Show(*shown, true);
    Show(Seperator1, true);
    Show(Seperator2, true);
    // ReversedButtons may have moved both captions in an earlier call.
    SetAnchored(YesButton, _initialYesButtonPos);
    SetAnchored(NoButton, _initialNoButtonPos);
    if (YesButtonOverlay) YesButtonOverlay->SetColor(Engine::Color{0, 0, 0, 0});
    for (const auto* caption : {&YesButton, &NoButton})
        if (*caption) (*caption)->SetColor(kCaptionColor);
    SetBackgroundColors(0);
    _x.Reset(*controller, XButton ? &XButton->GetSceneObject() : nullptr);
    Show(Hand, false);
    _multipleMode = _multipleQuestionMode = _multipleQuestionSingleChoiceMode = false;
    _currentMultipleIndex = _currentQuestionModeIndex = 0;
    // The YoutubeIcon extra puts another sprite on this image, so the default has to be set again
    // before the extras run.
    if (EmojiNo) EmojiNo->SetSprite(PensiveEmojiSprite);
    Show(WinkEmoji, false);
    // Stops the earlier pulse before its pointer is dropped; otherwise AnimateHand could start a
    // second one on the same transform.
    if (_handSeq) _handSeq->Kill();
    _handSeq.reset();

    // Extras apply in list order, so for settings that share a target the later one wins:
    // FullSubliminalColors followed by FullSubliminalColorsNoTransparency leaves the background
    // alpha at 1, the reverse order at 0.8.
    for (Extras extra : controller->GetExtras()) {
        switch (extra) {
            case Extras::FullSubliminalColors: SetBackgroundColors(0.8f); break;
            case Extras::FullSubliminalColorsNoTransparency:
            case Extras::ButtonWideSubliminalColors: SetBackgroundColors(1); break;
            case Extras::SubliminalBackground:
                // White at an alpha of 160 / 255, about 0.63, so what lies behind still shows
                // through; the full variant below is an opaque grey instead.
                if (BackgroundFull) BackgroundFull->SetColor(Engine::Color{1, 1, 1, 160 / 255.0f});
                Show(BackgroundFull, true);
                break;
            case Extras::SubliminalBackgroundFull:
                if (BackgroundFull)
                    BackgroundFull->SetColor(Engine::Color{180 / 255.0f, 180 / 255.0f, 180 / 255.0f, 1});
                Show(BackgroundFull, true);
                break;
            case Extras::ArrowsLeftRight:
                Show(ArrowsLeft, true);
                Show(ArrowsRight, true);
                break;
            case Extras::EmojiButtons:
                PlaceEmoji(EmojiYes.Get(), YesButton.Get(), Caption(1).value_or(""));
                PlaceEmoji(EmojiNo.Get(), NoButton.Get(), Caption(0).value_or(""));
                break;
            case Extras::HighlightedYes:
                if (YesButtonOverlay) YesButtonOverlay->SetColor(kHighlightColor);
                if (YesButton) YesButton->SetColor(Engine::Color{1, 1, 1, 1});
                break;
            case Extras::XButton: break;  // armed by the timer's reset
            case Extras::Hand: AnimateHand(); break;
            case Extras::Multiple: _multipleMode = true; break;
            case Extras::MultipleQuestion: _multipleQuestionMode = true; break;
            case Extras::MultipleQuestionSingleChoice:
                // Both flags are needed: OnOptionYes and SetTexts test the general question mode
                // first, and the single choice flag only narrows the window of buttons to one.
                _multipleQuestionMode = true;
                _multipleQuestionSingleChoiceMode = true;
                break;
            case Extras::YoutubeIcon:
                if (EmojiNo) EmojiNo->SetSprite(YoutubeIconSprite);
                PlaceEmoji(EmojiNo.Get(), NoButton.Get(), Caption(0).value_or(""));
                break;
            default: break;
        }
    }
    // Uses fixed places instead of exchanging the saved ones: yes goes to height 0 and no to 134,
    // whatever the scene holds.
    if (Has(Extras::ReversedButtons)) {
        SetAnchored(YesButton, {0, 0, 0});
        SetAnchored(NoButton, {0, 134, 0});
    }
    // Comes last because the choice of captions reads the question flags set by the extras and the
    // index set to zero above. A step page passes its own text id instead of -1.
    SetTexts(-1);
}

void IDFAOptinPopupType1::SetBackgroundColors(float t) {
    SetAlpha(BackgroundTop, t);
    SetAlpha(BackgroundBottom, t);
}

// Shows one page: title and description from the text, captions from the config's buttons. Without
// a config or a matching text the page stays as it is.
void IDFAOptinPopupType1::SetTexts(std::int64_t textId) {
    const Config_Optin* config = Config();
    if (!config) return;
    const OptinText* text = Text(textId);
    if (!text) return;
    SetTranslated(TitleText, text->title());
    SetTranslated(DescText, text->desc());
    // A description that is just an icon token is shown as a picture. The token has already been
    // written to DescText, so that label must be hidden.
    if (SetIcon(text->desc())) {
        if (auto* rect = TitleText ? TitleText->GetRectTransform() : nullptr)
            rect->SetOffsetMax({rect->OffsetMax().x, 170});
        Show(QuestionIcon, true);
        Show(DescText, false);
    }
    const auto& buttons = config->data().buttons();
    // Looks at `count` buttons starting at `from` and takes the first with option 1 for yes and
    // the first with option 0 for no. A caption without a match keeps its text, and the loop stops
    // at the end of the list.
    auto captions = [&](int from, int count) {
        const DataButton* yes = nullptr;
        const DataButton* no = nullptr;
        for (int i = from; i < from + count && i < buttons.size(); ++i) {
            if (!yes && buttons[i].option() == 1) yes = &buttons[i];
            if (!no && buttons[i].option() == 0) no = &buttons[i];
        }
        // Counts the buttons really inside the window: with 5 buttons, from 4 and count 2 give 1,
        // which hides the no button and its separator. A window past the end gives 0 and hides
        // nothing.
        const int shown = std::max(0, std::min(count, buttons.size() - from));
        if (shown == 1) {
            Show(NoButton, false);
            Show(Seperator2, false);
        }
        if (yes) SetTranslated(YesButton, yes->text());
        if (no) SetTranslated(NoButton, no->text());
    };
    // A lone button serves every page, so the question index is ignored for it. Otherwise question
    // pages take their own part of the list: on page 1 single choice uses button 1, while the
    // two-button form uses buttons 2 and 3.
    if (buttons.size() == 1) captions(0, 1);
    else if (!_multipleQuestionMode) captions(0, buttons.size());
    else if (_multipleQuestionSingleChoiceMode) captions(_currentQuestionModeIndex, 1);
    else captions(2 * _currentQuestionModeIndex, 2);
}

bool IDFAOptinPopupType1::SetIcon(const std::string& text) {
    const std::pair<const char*, const Engine::SpritePtr*> icons[] = {
        {"$ICON_SUGAR", &IconSugar}, {"$ICON_USAFLAG", &IconFlag},  {"$ICON_ROSE", &IconRose},
        {"$ICON_EARTH", &IconEarth}, {"$ICON_VIOLET", &IconViolet}, {"$ICON_APPLEVSANDROID", &IconAppleVAndroid},
        {"$ICON_HEART", &IconHeart}, {"$ICON_COW", &IconCow},
    };
    for (const auto& [token, sprite] : icons) {
        // The whole description has to equal the token; a token inside a longer text is left as
        // text.
        if (text != token) continue;
        if (QuestionIcon) QuestionIcon->SetSprite(*sprite);
        // Reports a match even when there is no QuestionIcon to show it, so the caller still hides
        // the token.
        return true;
    }
    return false;
}

void IDFAOptinPopupType1::AnimateHand() {
    if (!Hand) return;
    Show(Hand, true);
    _handSeq = Pulse(Hand->GetTransform());
}

// Shows the step at `index` and moves the index on by one. With no step left it returns false and
// changes neither page nor index.
bool IDFAOptinPopupType1::NextStep(Extras kind, int& index, bool countFirst) {
    std::vector<const DataExtra*> steps = Steps(kind);
    // Both question kinds form one sequence under one index, so their steps can alternate by
    // order.
    if (kind == Extras::MultipleQuestion)
        for (const DataExtra* step : Steps(Extras::MultipleQuestionSingleChoice)) steps.push_back(step);
    // Steps with equal order keep the sequence in which they were collected, so a MultipleQuestion
    // step comes before a single choice step of the same order.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const DataExtra* a, const DataExtra* b) { return a->order() < b->order(); });
    if (index >= static_cast<int>(steps.size())) return false;
    AnimateCanvasGroup();
    // Read before the index moves. On the first question click, index 0 selects the text of step
    // 0, then becomes 1, so SetTexts takes the buttons of page 1: numbers 2 and 3 in the
    // two-button form.
    const std::int64_t textId = steps[static_cast<std::size_t>(index)]->text_id();
    if (countFirst) ++index;
    SetTexts(textId);
    if (!countFirst) ++index;
    return true;
}

void IDFAOptinPopupType1::OnOptionYes() {
    // Particle extras come before all page modes: with one of them present, a yes click does not
    // step.
    if (Has(Extras::ConfettiParticle) || Has(Extras::HappyFaceParticle)) return PlayEmojiParticles(true);
    const Config_Optin* config = Config();
    // With fewer than two buttons there is no separate no button to step with, so yes moves
    // through the pages. With two or more, yes answers at once and no does the stepping.
    if (_multipleMode && config && config->data().buttons_size() < 2) {
        NextStep(Extras::Multiple, _currentMultipleIndex, false);
        return;
    }
    // Multiple takes priority when both modes are on.
    if (!_multipleMode && _multipleQuestionMode) {
        // The index moves on first: the page's captions are the next window of buttons.
        NextStep(Extras::MultipleQuestion, _currentQuestionModeIndex, true);
        return;
    }
    if (Controller()) Controller()->OnClickedYes(false);
}

void IDFAOptinPopupType1::OnPopupNo() {
    const Config_Optin* config = Config();
    // The first no click only exchanges the captions and is used up by that; the next one goes on
    // to the checks below. Refresh clears the flag, so the exchange can happen again.
    if (Has(Extras::MultipleSwitch) && !_multipleSwitched) {
        if (config && config->data().buttons_size() > 1) {
            if (YesButton) YesButton->SetText(config->data().buttons(3).text());
            if (NoButton) NoButton->SetText(config->data().buttons(2).text());
        }
        _multipleSwitched = true;
        return;
    }
    if (Has(Extras::SadFaceParticle)) return PlayEmojiParticles(false);
    if (_multipleMode) {
        NextStep(Extras::Multiple, _currentMultipleIndex, false);
        return;
    }
    if (Controller()) Controller()->OnClickedNo();
}

void IDFAOptinPopupType1::OnClickedX() {
    if (Controller()) Controller()->OnClickedX();
}

void IDFAOptinPopupType1::OnPointerClick(Engine::PointerEventData& data) {
    const auto* link = TitleText ? TitleText->LinkAt(data.position) : nullptr;
    if (!link) return;
    // The link points into the title's own list, so the distance from its start is the link's
    // index; only the log uses it.
    const auto index = link - TitleText->Links().data();
    Engine::Log::Info("Clicked link " + std::to_string(index));
    VESTRA::Internal::Utils::Utils_Device::LaunchInAppBrowser(link->id);
}

// `option` is true for yes and false for no, and each effect plays only for the answer it belongs
// to. One click can start several effects, because the loop goes through the whole list.
void IDFAOptinPopupType1::PlayEmojiParticles(bool option) {
    for (Extras extra : Controller()->GetExtras()) {
        if (extra == Extras::ConfettiParticle && option) {
            if (ConfettiParticle) ConfettiParticle->Play();
            GrowThenAnswer(EmojiYes, 1.2f, 0.8f, true);
        } else if (extra == Extras::HappyFaceParticle && option) {
            if (EmojiParticle) EmojiParticle->Play();
            GrowThenAnswer(EmojiYes, 0.9f, 0.5f, true);
        } else if (extra == Extras::SadFaceParticle && !option) {
            if (EmojiParticle) EmojiParticle->Play();
            GrowThenAnswer(EmojiNo, 1.2f, 0.8f, false);
        } else if (extra == Extras::HappyThumbsUp && option && WinkEmoji) {
            // The small scale is set before the emoji appears, so it is first seen at half size
            // and then springs to full size. This effect gives no answer itself.
            WinkEmoji->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
            Show(WinkEmoji, true);
            Engine::Tweens::Scale(WinkEmoji->GetTransform(), 1.0f, 2.0f)->SetEase(Engine::Ease::OutElastic);
        }
    }
}

}  // namespace VESTRA::UI::IDFAOptin
