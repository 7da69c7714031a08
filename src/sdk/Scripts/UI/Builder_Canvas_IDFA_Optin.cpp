/*
 * Builds the opt-in canvas in code: the root gets the canvas and the controller, then the hidden
 * popup views, and last the banner. A build function creates the objects of its view, gives the
 * view pointers to them, binds the clicks to the view's own methods and stores the view in the
 * controller. Shared card layouts come from templates, which expect the view types to use the same
 * field and method names. Creation order matters, because later siblings lie above earlier ones
 * unless their index is changed.
 */
#include "sdk/Scripts/UI/Builder_Canvas_IDFA_Optin.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"
#include "sdk/Scripts/Data/Settings.h"
#include "sdk/Scripts/UI/Banner_IDFA_Optin.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType1.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType10.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType11.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType12.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType14.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType2.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType4.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType5.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType6.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType7.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType8.h"
#include "sdk/Scripts/UI/IDFAOptinPopupType9.h"
#include "sdk/Scripts/UI/Widgets_VESTRA_UI.h"

namespace VESTRA::UI::IDFAOptin {

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;
using Align = Engine::RichText::Alignment;

using W = Widgets_VESTRA_UI;
constexpr Color kDim = W::kDim;
constexpr Color kCard = W::kCard;
constexpr Color kInk = W::kInk;
constexpr Color kBlue{48 / 255.0f, 123 / 255.0f, 246 / 255.0f, 1};
// Zero alpha: the fill of the X buttons, the overlay of the type 1 yes caption and the root image
// of type 2, which have to exist without showing.
constexpr Color kClear{0, 0, 0, 0};

SceneObject& Node(const std::string& name, SceneObject& parent, Vector2 position, Vector2 size) {
    return W::Node(name, parent, position, size);
}

SceneObject& Full(const std::string& name, SceneObject& parent) { return W::Full(name, parent); }

// Without a sprite the picture is a plain rectangle of its colour, as the separators are, or waits
// for a sprite to be set later.
Engine::Image& Picture(const std::string& name, SceneObject& parent, Vector2 position, Vector2 size, Color color,
                       const char* sprite = nullptr) {
    auto& image = Node(name, parent, position, size).AddComponent<Engine::Image>();
    image.SetColor(color);
    // Pictures must let clicks through. The hand of type 1 covers y 75 to 145 in its parent and
    // the yes caption starts at 103, so it would otherwise catch clicks meant for the caption.
    image.SetRaycastTarget(false);
    if (sprite) image.SetSprite(Engine::Sprite::Named(sprite));
    return image;
}

Engine::RichText& Label(const std::string& name, SceneObject& parent, Vector2 position, Vector2 size, float fontSize,
                        const std::string& text, Color color = kInk) {
    return W::Label(name, parent, position, size, fontSize, text, color);
}

/// A caption that is its own button: hiding the caption hides the button.
struct Caption {
    // References bind once, so a Caption can be returned and copied but not assigned over. It owns
    // neither component and must not be used after they are gone.
    Engine::RichText& text;
    Engine::Button& button;
};
Caption CaptionButton(const std::string& name, SceneObject& parent, Vector2 position, Vector2 size,
                      const std::string& text, Color color = kBlue, float fontSize = 26) {
    auto& label = Label(name, parent, position, size, fontSize, text, color);
    // The text is the click area here, as no filled image lies behind it, so it has to take
    // raycasts and serve as the button's graphic.
    label.SetRaycastTarget(true);
    auto& button = label.GetSceneObject().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&label);
    return {label, button};
}

/// A filled button with its caption in a child "Label".
Caption FilledButton(const std::string& name, SceneObject& parent, Vector2 position, Vector2 size,
                     const std::string& text, Color fill = kBlue, Color textColor = Color{1, 1, 1, 1}) {
    // Unlike in CaptionButton, the two members sit on different objects: hiding the text leaves
    // the filled shape visible, and hiding the whole button goes through the button's object.
    auto& button = W::Button(name, parent, position, size, text, fill, textColor);
    return {W::LabelOf(button), button};
}

/// A hidden view over a dimmed game, with its canvas group; `card` is its middle panel.
template <class T>
T& View(SceneObject& root, const std::string& name, Vector2 cardSize, SceneObject*& card, Color cardColor = kCard) {
    // The order counts: the object is switched off before T is added, so the component joins an
    // inactive object and the caller fills its fields while nothing shows. The previous value of
    // `card` is overwritten, which lets one pointer serve several views in turn.
    auto& view = Full(name, root);
    auto& dim = view.AddComponent<Engine::Image>();
    dim.SetColor(kDim);
    view.AddComponent<Engine::CanvasGroup>();
    card = &Node("Card", view, {0, 0}, cardSize);
    card->AddComponent<Engine::Image>().SetColor(cardColor);
    view.SetActive(false);
    return view.AddComponent<T>();
}

Engine::ParticleSystem& Particles(const std::string& name, SceneObject& parent) {
    auto& particles = Node(name, parent, {0, 0}, {10, 10}).AddComponent<Engine::ParticleSystem>();
    // Neither showing the view nor waking the system starts it; it needs an explicit play, and
    // with looping off one play comes to an end by itself.
    particles.SetPlayOnAwake(false);
    particles.SetLoop(false);
    return particles;
}

/// The emoji pictures and the two particle systems the answer animations of types 1 and 2 play.
template <class T>
void Emotions(T& v, SceneObject& view) {
    v.HappyEmojiSprite = Engine::Sprite::Named("Optin_EmojiHappy");
    v.PensiveEmojiSprite = Engine::Sprite::Named("Optin_EmojiPensive");
    // Both systems hang under the view and not under the card, so the canvas group that type 2
    // puts on its card does not cover them.
    v.ConfettiParticle = &Particles("ConfettiParticle", view);
    v.EmojiParticle = &Particles("EmojiParticle", view);
}

// Type 1 keeps the canvas group of the view's root, so a change of its alpha takes in the dim, the
// backgrounds and the card together.
void BuildType1(SceneObject& root, UI_IDFA_Optin& ui) {
    SceneObject* card = nullptr;
    auto& v = View<IDFAOptinPopupType1>(root, "Type1", {440, 600}, card);
    auto& view = v.GetSceneObject();
    v.CanvasGroup = view.GetComponent<Engine::CanvasGroup>();
    // The three backgrounds start with alpha 0 and stay unseen until it is raised. The strips
    // cover 280 to 480 above and below the centre: they end with the 960 high full background and
    // overlap the 600 high card by 20 units.
    v.BackgroundTop =
        &Picture("BackgroundTop", view, {0, 380}, {540, 200}, Color{0.98f, 0.36f, 0.42f, 0}, "Optin_Subliminal");
    v.BackgroundBottom =
        &Picture("BackgroundBottom", view, {0, -380}, {540, 200}, Color{0.35f, 0.55f, 0.98f, 0}, "Optin_Subliminal");
    v.BackgroundFull = &Picture("BackgroundFull", view, {0, 0}, {540, 960}, Color{1, 1, 1, 0}, "Optin_BackgroundFull");
    // The full background lies under the card.
    v.BackgroundFull->GetTransform().SetSiblingIndex(0);
    v.PopupBackgroundImage = card->GetComponent<Engine::Image>();
    v.TitleText = &Label("Title", *card, {0, 230}, {400, 80}, 28, "Allow tracking?");
    v.TitleText->SetFontStyle(Engine::RichText::Bold);
    v.TitleText->SetRaycastTarget(true);  // its links take clicks
    v.DescText = &Label("Desc", *card, {0, 110}, {400, 150}, 20, "");
    // The icon has no sprite yet and lies on the description: it covers y 50 to 170, the text 35
    // to 185. With both visible it hides part of the text.
    v.QuestionIcon = &Picture("QuestionIcon", *card, {0, 110}, {120, 120}, Color{1, 1, 1, 1});
    v.Seperator1 = &Picture("Seperator1", *card, {0, 10}, {440, 2}, Color{1, 1, 1, 0.3f});
    v.Seperator2 = &Picture("Seperator2", *card, {0, -90}, {440, 2}, Color{1, 1, 1, 0.3f});
    // Children are placed from the centre of this node, so the yes caption at 148 comes to -190 +
    // 148 = -42 on the card, between the separators at 10 and -90, and the no caption at 14 comes
    // to -176, below both.
    auto& options = Node("Options", *card, {0, -190}, {440, 300});
    // Created before the captions so that it lies behind the yes text; it is clear until given
    // another colour.
    v.YesButtonOverlay = &Picture("YesButtonOverlay", options, {0, 148}, {440, 96}, kClear);
    auto yes = CaptionButton("YesButton", options, {0, 148}, {420, 90}, "Allow");
    auto no = CaptionButton("NoButton", options, {0, 14}, {420, 90}, "Ask App not to Track");
    v.YesButton = &yes.text;
    v.NoButton = &no.text;
    // The emojis are children of the captions' text objects, so they move and hide with them.
    v.EmojiYes =
        &Picture("EmojiYes", yes.text.GetSceneObject(), {0, 0}, {44, 44}, Color{1, 1, 1, 1}, "Optin_EmojiHappy");
    v.EmojiNo =
        &Picture("EmojiNo", no.text.GetSceneObject(), {0, 0}, {44, 44}, Color{1, 1, 1, 1}, "Optin_EmojiPensive");
    v.WinkEmoji = &Picture("WinkEmoji", *card, {0, 330}, {110, 110}, Color{1, 1, 1, 1}, "Optin_EmojiWink");
    // Sides and sprite names cross: the picture at -200 takes the right arrow and the one at 200
    // the left arrow, with the yes caption between them.
    v.ArrowsLeft = &Picture("ArrowsLeft", options, {-200, 148}, {40, 40}, Color{1, 1, 1, 1}, "Optin_ArrowRight");
    v.ArrowsRight = &Picture("ArrowsRight", options, {200, 148}, {40, 40}, Color{1, 1, 1, 1}, "Optin_ArrowLeft");
    v.Hand = &Picture("Hand", options, {120, 110}, {70, 70}, Color{1, 1, 1, 1}, "Optin_Hand");
    auto x = FilledButton("XButton", *card, {190, 270}, {48, 48}, "X", kClear, Color{1, 1, 1, 1});
    v.XButton = &x.button;
    v.XButtonText = &x.text;
    // These sprites are only handed to the view; no picture built here shows them yet.
    v.IconCow = Engine::Sprite::Named("Optin_IconCow");
    v.IconEarth = Engine::Sprite::Named("Optin_IconEarth");
    v.IconAppleVAndroid = Engine::Sprite::Named("Optin_IconAppleVAndroid");
    v.IconFlag = Engine::Sprite::Named("Optin_IconFlag");
    v.IconRose = Engine::Sprite::Named("Optin_IconRose");
    v.IconViolet = Engine::Sprite::Named("Optin_IconViolet");
    v.IconSugar = Engine::Sprite::Named("Optin_IconSugar");
    v.IconHeart = Engine::Sprite::Named("Optin_IconHeart");
    v.YoutubeIconSprite = Engine::Sprite::Named("Optin_IconVideo");
    Emotions(v, view);
    v.Bind(yes.button, &IDFAOptinPopupType1::OnOptionYes);
    v.Bind(no.button, &IDFAOptinPopupType1::OnPopupNo);
    v.Bind(x.button, &IDFAOptinPopupType1::OnClickedX);
    ui.Type1 = &v;
}

// Type 2 has two canvas groups, the one View puts on the root and a second on the card. The view
// gets the card's, so fading it leaves the dim and the particles alone.
void BuildType2(SceneObject& root, UI_IDFA_Optin& ui) {
    SceneObject* card = nullptr;
    auto& v = View<IDFAOptinPopupType2>(root, "Type2", {460, 600}, card);
    auto& view = v.GetSceneObject();
    // The card is the part sized to the screen.
    v.CanvasGroup = &card->AddComponent<Engine::CanvasGroup>();
    v.BackgroundImage = card->GetComponent<Engine::Image>();
    // Three pairs of a plain and a stylized sprite, for the card, the top icon and the yes button.
    // None is applied here, so the three images show no sprite until one of each pair is set.
    v.NonStylizedBackgroundSprite = Engine::Sprite::Named("Optin_CardPlain");
    v.StylizedBackgroundSprite = Engine::Sprite::Named("Optin_CardStylized");
    v.NonStylizedIconSprite = Engine::Sprite::Named("Optin_IconShield");
    v.StylizedIconSprite = Engine::Sprite::Named("Optin_IconShieldStylized");
    v.NonStylizedButtonSprite = Engine::Sprite::Named("Optin_ButtonPlain");
    v.StylizedButtonSprite = Engine::Sprite::Named("Optin_ButtonStylized");
    v.TopIconImage = &Picture("TopIcon", *card, {0, 200}, {120, 120}, Color{1, 1, 1, 1});
    v.TitleText = &Label("Title", *card, {0, 100}, {420, 70}, 28, "");
    v.TitleText->SetFontStyle(Engine::RichText::Bold);
    v.DescText = &Label("Desc", *card, {0, -10}, {420, 150}, 20, "");
    auto yes = FilledButton("YesButton", *card, {0, -140}, {360, 72}, "Allow");
    // The image comes from the button's own object, since the text returned with it sits on the
    // child label.
    v.ButtonImage = yes.button.GetSceneObject().GetComponent<Engine::Image>();
    v.YesButton = &yes.text;
    auto no = CaptionButton("NoButton", *card, {0, -230}, {360, 60}, "Not now", kBlue, 22);
    v.NoButton = &no.text;
    // For a caption button the text and the button share one object, so hiding either field's
    // object hides both.
    v.NoButtonButton = &no.button;
    v.Hand = &Picture("Hand", *card, {130, -170}, {70, 70}, Color{1, 1, 1, 1}, "Optin_Hand");
    // The three emojis share one spot across the card's top edge at 300. If more than one is
    // visible, the one created last lies on top.
    v.ThumbsUpEmoji = &Picture("ThumbsUpEmoji", *card, {0, 320}, {110, 110}, Color{1, 1, 1, 1}, "Optin_EmojiHappy");
    v.PensiveEmoji = &Picture("PensiveEmoji", *card, {0, 320}, {110, 110}, Color{1, 1, 1, 1}, "Optin_EmojiPensive");
    v.WinkEmoji = &Picture("WinkEmoji", *card, {0, 320}, {110, 110}, Color{1, 1, 1, 1}, "Optin_EmojiWink");
    auto x = FilledButton("XButton", *card, {200, 270}, {48, 48}, "X", kClear, kInk);
    v.XButton = &x.button;
    // The dim behind the card is its own object, so that the view can show without it.
    auto& overlay = Full("Overlay", view);
    overlay.AddComponent<Engine::Image>().SetColor(kDim);
    // A new child goes on top of the card; index 0 puts the overlay below it, where it dims the
    // game and not the popup.
    overlay.GetTransform().SetSiblingIndex(0);
    // The root image got the dim colour in View. Left so, it would darken the screen a second time
    // and stay dark with the overlay hidden.
    view.GetComponent<Engine::Image>()->SetColor(kClear);
    v.Overlay = &overlay;
    Emotions(v, view);
    v.Bind(yes.button, &IDFAOptinPopupType2::OnOptionYes);
    v.Bind(no.button, &IDFAOptinPopupType2::OnOptionNo);
    v.Bind(x.button, &IDFAOptinPopupType2::OnXButtonClick);
    ui.Type2 = &v;
}

void BuildType4(SceneObject& root, UI_IDFA_Optin& ui) {
    SceneObject* card = nullptr;
    auto& v = View<IDFAOptinPopupType4>(root, "Type4", {460, 900}, card);
    v.CanvasGroup = v.GetSceneObject().GetComponent<Engine::CanvasGroup>();
    // Positions are from the card's top.
    auto& top = Node("Top", *card, {0, 450}, {460, 0});
    // The parent stands at 450, the top edge of the 900 high card, so -117 puts the icon at 333
    // from the card's centre and the title's -422 comes to 28. The description below is placed
    // from the centre again.
    v.GameIconImage = &Picture("GameIcon", top, {0, -117}, {160, 160}, Color{1, 1, 1, 1}, "Optin_GameIcon");
    v.TitleText = &Label("Title", top, {0, -422}, {420, 120}, 28, "");
    v.DescText = &Label("Desc", *card, {0, -80}, {420, 200}, 20, "");
    auto yes = FilledButton("OptionYes", *card, {0, -270}, {360, 72}, "Continue");
    auto no = CaptionButton("OptionNo", *card, {0, -360}, {360, 60}, "More info", kBlue, 22);
    v.OptionYes = &yes.text;
    v.OptionNo = &no.text;
    auto x = FilledButton("XButton", *card, {200, 420}, {48, 48}, "X", kClear, kInk);
    v.XButton = &x.button;
    v.Bind(yes.button, &IDFAOptinPopupType4::OnOptionYes);
    v.Bind(no.button, &IDFAOptinPopupType4::OnOptionNo);
    v.Bind(x.button, &IDFAOptinPopupType4::OnClickedX);
    ui.Type4 = &v;
}

// The view gets the rects of the toggle row, the separator and the more-info caption and not just
// their contents, so it can place these parts itself.
void BuildType5(SceneObject& root, UI_IDFA_Optin& ui) {
    SceneObject* card = nullptr;
    auto& v = View<IDFAOptinPopupType5>(root, "Type5", {460, 620}, card);
    v.TitleText = &Label("Title", *card, {0, 230}, {420, 70}, 28, "");
    v.DescText = &Label("Desc", *card, {0, 110}, {420, 160}, 20, "");
    auto row = W::Toggle("ToggleRow", *card, {0, -20}, {420, 70}, "I have read the Privacy Policy");
    v.PrivacyToggle = &row.toggle;
    // The link is a button of its own below the row. The row ends at -20 - 35 = -55 and the link
    // starts at -75 + 17 = -58, so a click on the link does not reach the toggle.
    auto& link = W::LinkButton("PrivacyLink", *card, {0, -75}, {240, 34}, "Privacy Policy");
    v.ToggleRow = row.row.GetComponent<Engine::RectTransform>();
    v.Separator = Picture("Separator", *card, {0, -105}, {420, 2}, Color{0, 0, 0, 0.3f}).GetRectTransform();
    auto more = CaptionButton("MoreInfoButton", *card, {0, -150}, {360, 50}, "More info", kBlue, 20);
    v.MoreInfoButton = more.text.GetRectTransform();
    auto yes = FilledButton("OptionButton", *card, {0, -240}, {360, 72}, "Continue");
    v.OptionYes = &yes.text;
    v.OptionButton = &yes.button;
    // The click belongs to the whole row, caption included, and goes to the view, which holds the
    // toggle as a separate field.
    v.Bind(row.row, &IDFAOptinPopupType5::OnToggle);
    v.Bind(link, &IDFAOptinPopupType5::OnClickLink);
    v.Bind(more.button, &IDFAOptinPopupType5::OnMoreInfoClicked);
    v.Bind(yes.button, &IDFAOptinPopupType5::OnClickYes);
    ui.Type5 = &v;
}

void BuildType6(SceneObject& root, UI_IDFA_Optin& ui) {
    SceneObject* card = nullptr;
    auto& v = View<IDFAOptinPopupType6>(root, "Type6", {460, 600}, card);
    // As in type 2, the view fades the card by a group of its own, while the dim on the root keeps
    // its strength.
    v.CanvasGroup = &card->AddComponent<Engine::CanvasGroup>();
    v.TitleText = &Label("Title", *card, {0, 200}, {420, 80}, 28, "");
    v.DescText = &Label("Desc", *card, {0, 60}, {420, 180}, 20, "");
    auto yes = FilledButton("YesButton", *card, {0, -120}, {360, 72}, "Allow");
    auto no = FilledButton("NoButton", *card, {0, -210}, {360, 64}, "Not now", Color{0.86f, 0.88f, 0.93f, 1}, kInk);
    // Mind the field types: YesButton holds the text of its button, while NoButton holds the
    // button and NoButtonText the text.
    v.YesButton = &yes.text;
    v.NoButtonText = &no.text;
    v.NoButton = &no.button;
    // Both emojis hang under the label inside the button: hiding the label hides the emoji too,
    // but the filled shape stays.
    v.EmojiYes =
        &Picture("EmojiYes", yes.text.GetSceneObject(), {0, 0}, {40, 40}, Color{1, 1, 1, 1}, "Optin_EmojiHappy");
    v.EmojiNo =
        &Picture("EmojiNo", no.text.GetSceneObject(), {0, 0}, {40, 40}, Color{1, 1, 1, 1}, "Optin_EmojiPensive");
    v.Bind(yes.button, &IDFAOptinPopupType6::OnOptionYes);
    v.Bind(no.button, &IDFAOptinPopupType6::OnOptionNo);
    ui.Type6 = &v;
}

/// The four-text card of the step flows and the icon dialogs.
struct StepCard {
    Engine::RichText* title;
    Engine::RichText* desc;
    Caption yes;
    Caption no;
};
// Returns the parts without binding them, because its two callers name their fields and click
// methods differently. The captions hold references, so the result has to be filled in one go.
StepCard Steps(SceneObject& card) {
    auto& title = Label("Title", card, {0, 130}, {420, 70}, 28, "");
    title.SetFontStyle(Engine::RichText::Bold);
    auto& desc = Label("Desc", card, {0, 20}, {420, 150}, 20, "");
    auto yes = FilledButton("OptionYes", card, {0, -120}, {380, 72}, "OK");
    auto no = FilledButton("OptionNo", card, {0, -210}, {380, 64}, "More Info", Color{0.86f, 0.88f, 0.93f, 1}, kInk);
    return {&title, &desc, yes, no};
}

// T needs the fields and the two click methods used below; a view type without them does not
// compile. The caller stores the returned view in the controller.
template <class T>
T& BuildSteps(SceneObject& root, const std::string& name) {
    SceneObject* card = nullptr;
    auto& v = View<T>(root, name, {460, 640}, card);
    auto s = Steps(*card);
    v.TitleText = s.title;
    v.DescText = s.desc;
    v.OptionYesText = &s.yes.text;
    v.OptionNoText = &s.no.text;
    // The logo starts without a sprite, and the two icons after it are passed on as sprites for
    // the view to choose from.
    v.LogoImage = &Picture("Logo", *card, {0, 240}, {120, 90}, Color{1, 1, 1, 1});
    v.YoutubeIcon = Engine::Sprite::Named("Optin_IconVideo");
    v.WarningIcon = Engine::Sprite::Named("Optin_IconWarning");
    v.Bind(s.yes.button, &T::OnOptionYes);
    v.Bind(s.no.button, &T::OnOptionNo);
    return v;
}

void BuildPages(SceneObject& root, UI_IDFA_Optin& ui) {
    SceneObject* card = nullptr;
    auto& v8 = View<IDFAOptinPopupType8>(root, "Type8", {460, 420}, card);
    v8.TitleText = &Label("Title", *card, {0, 60}, {420, 160}, 26, "");
    // The Caption returned here is a temporary, but its button is a reference to a component in
    // the scene, so binding it stays valid after this statement.
    v8.Bind(FilledButton("OptionYes", *card, {0, -120}, {360, 72}, "Next").button, &IDFAOptinPopupType8::OnOptionYes);
    ui.Type8 = &v8;

    // From here on `card` is the card of type 9, so parts of type 8 have to be added above this
    // call.
    auto& v9 = View<IDFAOptinPopupType9>(root, "Type9", {460, 520}, card);
    v9.TitleText = &Label("Title", *card, {0, 170}, {420, 70}, 28, "");
    v9.DescText = &Label("Desc", *card, {0, 40}, {420, 170}, 20, "");
    auto yes = FilledButton("OptionYes", *card, {0, -170}, {360, 72}, "Continue");
    v9.OptionYes = &yes.text;
    v9.Bind(yes.button, &IDFAOptinPopupType9::OnOptionYes);
    ui.Type9 = &v9;
}

// The card is handed back because type 11 adds more parts to it after the shared ones.
template <class T>
T& BuildMeter(SceneObject& root, const std::string& name, SceneObject*& card) {
    auto& v = View<T>(root, name, {500, 640}, card);
    v.TitleText = &Label("Title", *card, {0, 240}, {460, 70}, 28, "");
    v.DescText = &Label("Desc", *card, {0, 130}, {460, 130}, 20, "");
    auto& bar = Node("ProgressBar", *card, {0, 0}, {400, 40});
    bar.AddComponent<Engine::Image>().SetColor(Color{0.86f, 0.88f, 0.93f, 1});
    // The fill is as large as the bar and shows a share of its width: amount 0 is an empty bar,
    // and 0.25 shows 100 of the 400 units.
    auto& fill = Picture("Fill", bar, {0, 0}, {400, 40}, Color{0.3f, 0.78f, 0.42f, 1});
    fill.SetType(Engine::Image::Type::Filled);
    fill.SetFillMethod(Engine::Image::FillMethod::Horizontal);
    fill.SetFillAmount(0);
    v.ProgressBarImage = &fill;
    auto tap = FilledButton("TapButton", *card, {0, -200}, {360, 90}, "Tap!");
    v.ButtonText = &tap.text;
    v.Hand = &Picture("Hand", *card, {120, -240}, {70, 70}, Color{1, 1, 1, 1}, "Optin_Hand");
    v.Bind(tap.button, &T::OnButtonClick);
    return v;
}

void BuildMeters(SceneObject& root, UI_IDFA_Optin& ui) {
    SceneObject* card = nullptr;
    auto& v11 = BuildMeter<IDFAOptinPopupType11>(root, "Type11", card);
    // Finds the bar by the name BuildMeter gave it. The two strings must change together, as the
    // result is used directly below, and the search must run before the second BuildMeter call
    // replaces `card`.
    auto* bar = card->GetTransform().Find("ProgressBar");
    // The starting text agrees with the fill amount of 0 set in BuildMeter.
    v11.ProgressBarText = &Label("Percent", *card, {0, 60}, {200, 40}, 22, "0%");
    auto& stick = Node("Stick", bar->GetSceneObject(), {-10, 0}, {8, 56});
    stick.AddComponent<Engine::Image>().SetColor(kInk);
    v11.Stick = stick.GetComponent<Engine::RectTransform>();
    // Equal anchors on the left edge at half height make x count from the point where the fill
    // begins and keep the stick's size fixed. At x -10 it stands just before the start, and its 56
    // units of height stick out 8 above and below the bar.
    v11.Stick->SetAnchorMin({0, 0.5f});
    v11.Stick->SetAnchorMax({0, 0.5f});
    // The bar ends at 200, so at 210 the diamond sits over its right end, the full mark.
    v11.DiamondIcon =
        Picture("Diamond", *card, {210, 0}, {50, 50}, Color{1, 1, 1, 1}, "Optin_Diamond").GetRectTransform();
    ui.Type11 = &v11;
    auto& v12 = BuildMeter<IDFAOptinPopupType12>(root, "Type12", card);
    ui.Type12 = &v12;
}

// The pictures come back through `a`, `b` and `c` since types 13 and 14 have different field names
// for them. The order of the sprite names decides which picture lands in which pointer.
template <class T>
T& BuildIconDialog(SceneObject& root, const std::string& name, Engine::RectTransform*& a, Engine::RectTransform*& b,
                   Engine::RectTransform*& c, const char* sa, const char* sb, const char* sc) {
    SceneObject* card = nullptr;
    auto& v = View<T>(root, name, {460, 640}, card);
    auto s = Steps(*card);
    v.TitleText = s.title;
    v.DescText = s.desc;
    v.OptionYesText = &s.yes.text;
    v.OptionNoText = &s.no.text;
    v.OptionYesButton = s.yes.button.GetComponent<Engine::RectTransform>();
    v.OptionNoButton = s.no.button.GetComponent<Engine::RectTransform>();
    // The three pictures lie on the same spot and are all created active, so the view has to hide
    // the ones it does not want. Their object names are the same for both types, whatever sprite
    // they carry.
    a = Picture("PictureDefault", *card, {0, 240}, {120, 110}, Color{1, 1, 1, 1}, sa).GetRectTransform();
    b = Picture("PictureWarning", *card, {0, 240}, {120, 110}, Color{1, 1, 1, 1}, sb).GetRectTransform();
    c = Picture("PictureGames", *card, {0, 240}, {120, 110}, Color{1, 1, 1, 1}, sc).GetRectTransform();
    v.Bind(s.yes.button, &T::OnClickedYes);
    v.Bind(s.no.button, &T::OnClickedNo);
    return v;
}

void BuildIconDialogs(SceneObject& root, UI_IDFA_Optin& ui) {
    Engine::RectTransform *a = nullptr, *b = nullptr, *c = nullptr;
    auto& v13 = BuildIconDialog<IDFAOptinPopupType13>(root, "Type13", a, b, c, "Optin_IconCat", "Optin_IconWarning",
                                                      "Optin_IconGames");
    // The pointers have to be stored before the next call, which overwrites them with the pictures
    // of type 14.
    v13.CatIcon = a;
    v13.WarningIcon = b;
    v13.GamesIcon = c;
    ui.Type13 = &v13;
    auto& v14 = BuildIconDialog<IDFAOptinPopupType14>(root, "Type14", a, b, c, "Optin_TopDefault", "Optin_IconWarning",
                                                      "Optin_TopOld");
    v14.DefaultTopImage = a;
    v14.WarningImage = b;
    v14.OldImage = c;
    ui.Type14 = &v14;
}

// The banner does not go through View: it has no dim and no canvas group, so the game around it
// stays visible, and it must be hidden by its own call at the end.
void BuildBanner(SceneObject& root, UI_IDFA_Optin& ui) {
    auto& banner = Node("Banner", root, {0, 0}, {0, 100});
    auto& rect = *banner.GetComponent<Engine::RectTransform>();
    // Anchored from the left to the right edge, the width of 0 means as wide as the parent, with a
    // height of 100. The pivot at the bottom keeps it on the screen; at the middle, 50 units would
    // hang below the edge.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 0});
    rect.SetPivot({0.5f, 0});
    banner.AddComponent<Engine::Image>().SetColor(kCard);
    auto& b = banner.AddComponent<Banner_IDFA_Optin>();
    Label("Text", banner, {-90, 0}, {320, 90}, 19, "Personalised ads keep the game free");
    // The parts fit side by side: the text ends at -90 + 160 = 70, this button covers 85 to 215
    // and the close button 218 to 262.
    b.Bind(FilledButton("SettingsButton", banner, {150, 0}, {130, 60}, "Settings").button,
           &Banner_IDFA_Optin::OnClickSettings);
    b.Bind(FilledButton("CloseButton", banner, {240, 0}, {44, 60}, "X", Color{0.86f, 0.88f, 0.93f, 1}, kInk).button,
           &Banner_IDFA_Optin::OnCloseButton);
    banner.SetActive(false);
    ui.Banner = &b;
}

}  // namespace

// Expects a root without these components, since a call adds a full set to it. The controller has
// to exist before the build functions run, because they write their views into it.
void Builder_Canvas_IDFA_Optin::Build(SceneObject& root) {
    root.AddComponent<Engine::RectTransform>();
    root.AddComponent<Engine::Canvas>().SetSortingOrder(kSortingOrder);
    root.AddComponent<Engine::GraphicRaycaster>();
    auto& ui = root.AddComponent<UI_IDFA_Optin>();
    // The test identifier is taken from the settings at build time, before the views are made.
    ui.CurrentTestIdentifier = Data::Settings::Instance().OptinTestIdentifier;
    BuildType1(root, ui);
    BuildType2(root, ui);
    BuildType4(root, ui);
    BuildType5(root, ui);
    BuildType6(root, ui);
    // Types 7 and 10 share one layout and differ here only in the emojis added to type 10.
    ui.Type7 = &BuildSteps<IDFAOptinPopupType7>(root, "Type7");
    BuildPages(root, ui);
    ui.Type10 = &BuildSteps<IDFAOptinPopupType10>(root, "Type10");
    // Uses the view stored just above, and its label texts as parents, so this has to follow the
    // BuildSteps call for type 10.
    ui.Type10->EmojiYes = &Picture("EmojiYes", ui.Type10->OptionYesText->GetSceneObject(), {0, 0}, {40, 40},
                                   Color{1, 1, 1, 1}, "Optin_EmojiHappy");
    ui.Type10->EmojiNo = &Picture("EmojiNo", ui.Type10->OptionNoText->GetSceneObject(), {0, 0}, {40, 40},
                                  Color{1, 1, 1, 1}, "Optin_EmojiPensive");
    BuildMeters(root, ui);
    BuildIconDialogs(root, ui);
    // Built last, the banner lies above the popup views.
    BuildBanner(root, ui);
}

}  // namespace VESTRA::UI::IDFAOptin
