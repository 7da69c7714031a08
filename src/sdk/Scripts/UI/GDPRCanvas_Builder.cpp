/*
 * Assembles the whole consent canvas in code: nodes, built-in texts, buttons and the links from
 * clicks to screen methods. Build puts the canvas components and GDPRUI on the root first, then
 * calls one helper per screen. Each helper creates a hidden node with its screen component, fills
 * that component's handles with the widgets it makes and binds their clicks. Helpers that take the
 * GDPRUI also store their screen in it, and that handle is what later lets the canvas show or hide
 * the screen. The texts set here are what the player sees until a screen replaces them with stored
 * ones.
 */
#include "sdk/Scripts/UI/GDPRCanvas_Builder.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "sdk/Scripts/UI/Button_UI_Toggle.h"
#include "sdk/Scripts/UI/GDPRUI.h"
#include "sdk/Scripts/UI/GDPR_UI_Delete.h"
#include "sdk/Scripts/UI/GDPR_UI_Did_Not_Share_Panel.h"
#include "sdk/Scripts/UI/GDPR_UI_First_Consent.h"
#include "sdk/Scripts/UI/GDPR_UI_Initial.h"
#include "sdk/Scripts/UI/GDPR_UI_Learn_More.h"
#include "sdk/Scripts/UI/GDPR_UI_Settings_Panel.h"
#include "sdk/Scripts/UI/GDPR_UI_Support_Banner.h"
#include "sdk/Scripts/UI/GDPR_UI_Warning.h"
#include "sdk/Scripts/UI/On_UI_Settings_Panel_GDPR.h"
#include "sdk/Scripts/UI/Text_Link_Click.h"
#include "sdk/Scripts/UI/Widgets_VESTRA_UI.h"

namespace VESTRA::UI {

namespace {

using W = Widgets_VESTRA_UI;
using Engine::SceneObject;
using Engine::Vector2;
using Align = Engine::RichText::Alignment;

constexpr Vector2 kCardSize{500, 880};
// Leaves a margin of 30 on either side of a card 500 wide: (500 - 440) / 2.
constexpr float kTextWidth = 440;

/// A hidden screen: the game dimmed behind it (taking its clicks) and a card in the middle.
template <class T>
T& Screen(SceneObject& root, const std::string& name, SceneObject*& card, Vector2 cardSize = kCardSize) {
    // The outer node carries the dimming panel, the card and the screen component. Switching this
    // one node off therefore removes all of them together, which is how GDPRUI hides a screen.
    auto& screen = W::Full(name, root);
    W::Panel(screen, W::kDim);
    // Handed back through the reference parameter so that the caller can place its content on the
    // card, while the return value is the component on the outer node.
    card = &W::Node("Card", screen, {0, 0}, cardSize);
    W::Panel(*card, W::kCard);
    screen.SetActive(false);
    return screen.AddComponent<T>();
}

// The label is returned so that the caller can store it in its screen's title handle, which is
// what a later text replacement goes through.
Engine::RichText& Title(SceneObject& card, float y, const std::string& text) {
    auto& title = W::Label("Title", card, {0, y}, {kTextWidth, 70}, 32, text);
    title.SetFontStyle(Engine::RichText::Bold);
    return title;
}

// Aligned to the top so that a text shorter than the given height starts right below what stands
// above it instead of floating in its box.
Engine::RichText& Body(SceneObject& card, const std::string& name, float y, float height, const std::string& text) {
    return W::Label(name, card, {0, y}, {kTextWidth, height}, 21, text, W::kInk, Align::Top);
}

/// A description whose links take clicks.
Text_Link_Click& LinkedBody(SceneObject& card, float y, float height, const std::string& text,
                            Engine::Handle<Engine::RichText>& label) {
    auto& body = Body(card, "Desc", y, height, text);
    // Clicks find the text only while it is a raycast target, so without this the links in it
    // would not react.
    body.SetRaycastTarget(true);
    // Fills the screen's handle as a side effect. The link component goes on the same object as
    // the text and is returned for the caller to bind.
    label = &body;
    return body.GetSceneObject().AddComponent<Text_Link_Click>();
}

void BuildInitial(SceneObject& root, GDPRUI& ui) {
    SceneObject* card = nullptr;
    auto& s = Screen<GDPR_UI_Initial>(root, "InitialScreen", card);
    // The bracketed token is there for ShowGameName, which GDPR_UI_Initial runs on this title even
    // when no stored texts could be read.
    s.TitleText = &Title(*card, 385, "Welcome to [REPLACE_GAME_NAME]");
    s.DescText = &Body(*card, "Desc", 250, 190,
                       "We and our partners use data from your device to show ads, to see how the game is played "
                       "and to keep it free. Please tell us what you agree to. You can change your mind at any time "
                       "in the privacy settings.");
    // One row of the table below. The pointers to members say which handler a click calls and
    // which handle of the screen receives the widget, so one loop can build rows that end up in
    // different fields.
    struct Row {
        const char* name;
        float y;
        const char* text;
        const char* link;
        void (GDPR_UI_Initial::*onRow)();
        void (GDPR_UI_Initial::*onLink)();
        Engine::Handle<Engine::RichText> GDPR_UI_Initial::*label;
        Engine::Handle<Button_UI_Toggle> GDPR_UI_Initial::*toggle;
    };
    // The row named for analytics fills AgeToggle and links to the terms of use. That toggle is
    // one of the two the start button waits for, so exchanging rows here changes what is required
    // to go on.
    const Row rows[] = {
        {"RowPrivacy", 90, "I have read and accept the Privacy Policy", "Privacy Policy",
         &GDPR_UI_Initial::OnPrivacyRowClicked, &GDPR_UI_Initial::OnPrivacyPolicyClicked,
         &GDPR_UI_Initial::RowPrivacyText, &GDPR_UI_Initial::PKWPrivacyToggle},
        {"RowAnalytics", -50, "I am 16 or older and accept the Terms of Use", "Terms of Use",
         &GDPR_UI_Initial::OnAnalyticsRowClicked, &GDPR_UI_Initial::OnAnalyticsLinkClicked,
         &GDPR_UI_Initial::RowAnalyticsText, &GDPR_UI_Initial::AgeToggle},
        {"RowAdvertising", -190, "Show me ads that fit my interests", "Our ad partners",
         &GDPR_UI_Initial::OnAdsRowClicked, &GDPR_UI_Initial::OnAdsLinkClicked, &GDPR_UI_Initial::RowAdvertisingText,
         &GDPR_UI_Initial::AdsToggle},
    };
    for (const Row& r : rows) {
        auto row = W::Toggle(r.name, *card, {0, r.y}, {kTextWidth, 76}, r.text);
        // The click is bound to the whole row, not to the toggle in it; the toggle changes only
        // because the row's handler flips it.
        s.Bind(row.row, r.onRow);
        // Writes through the pointer to member: on the first pass this sets s.RowPrivacyText, and
        // the next line sets s.PKWPrivacyToggle.
        s.*r.label = &row.label;
        s.*r.toggle = &row.toggle;
        // The link sits just under its row. Measured from their centres, the half heights add up
        // to 38 + 17 = 55, so an offset of 58 leaves a gap of 3. Rows are 140 apart, which keeps
        // the link of one row clear of the next. The suffix gives the link a node name different
        // from its row's.
        s.Bind(W::LinkButton(std::string(r.name) + "Link", *card, {0, r.y - 58}, {240, 34}, r.link), r.onLink);
    }
    auto& start = W::Button("StartButton", *card, {0, -370}, {320, 84}, "Accept");
    // GDPR_UI_Initial needs the button itself, besides its label, because it switches the button
    // on and off with the toggles.
    s.StartButton = &start;
    s.AcceptButtonText = &W::LabelOf(start);
    s.Bind(start, &GDPR_UI_Initial::OnAcceptClicked);
    ui.InitialScreen = &s;
}

/// The warning and the last screen look alike: a question, a way back and a way on.
template <class T>
T& BuildQuestion(SceneObject& root, const std::string& name, const std::string& title, const std::string& desc,
                 const std::string& back, const std::string& confirm) {
    SceneObject* card = nullptr;
    // T has to offer the four text handles used below and the methods OnCancelClicked and
    // OnAcceptClicked. The shorter card, 560 high, is why the offsets here are smaller than on the
    // full-size screens.
    auto& s = Screen<T>(root, name, card, {500, 560});
    s.TitleText = &Title(*card, 210, title);
    s.DescText = &Body(*card, "Desc", 90, 200, desc);
    auto& backButton = W::Button("BackButton", *card, {0, -120}, {380, 80}, back);
    s.BackButtonText = &W::LabelOf(backButton);
    s.Bind(backButton, &T::OnCancelClicked);
    // Going on gets the secondary colours, a lower button and smaller text, while the way back
    // above keeps the default style.
    auto& confirmButton = W::Button("ConfirmButton", *card, {0, -220}, {380, 70}, confirm, W::kSecondary, W::kInk, 22);
    s.ConfirmText = &W::LabelOf(confirmButton);
    s.Bind(confirmButton, &T::OnAcceptClicked);
    return s;
}

// Builds the settings panel that ActivatePanel_Settings picks when there is no ads consent,
// including when there is no consent result at all.
void BuildSettingsOff(SceneObject& root, GDPRUI& ui) {
    SceneObject* card = nullptr;
    auto& s = Screen<GDPR_UI_Settings_Panel>(root, "Panel_SettingsOff", card);
    s.TitleText = &Title(*card, 385, "Privacy settings");
    s.DescText = &Body(*card, "Desc", 260, 170,
                       "You are not sharing data for advertising. Turn it on to see ads that fit your interests "
                       "and to help keep the game free.");
    auto row = W::Toggle("AdvertisingRow", *card, {0, 90}, {kTextWidth, 76}, "Share data for ads that fit me");
    // Both parts of the row are stored: the toggle for its state, the label so that its text can
    // be replaced.
    s.AdvertisingToggle = &row.toggle;
    s.AdvertisingToggleText = &row.label;
    s.Bind(row.row, &GDPR_UI_Settings_Panel::OnAdvertisingToggleClicked);
    s.Bind(W::LinkButton("ConsentLink", *card, {0, 32}, {240, 34}, "Our ad partners"),
           &GDPR_UI_Settings_Panel::OnConsentLinkClicked);
    auto& access =
        W::Button("AccessOrModify", *card, {0, -70}, {380, 70}, "See or change my data", W::kSecondary, W::kInk, 22);
    s.AccessOrModifyText = &W::LabelOf(access);
    s.Bind(access, &GDPR_UI_Settings_Panel::OnAccessOrModifyClicked);
    auto& erase = W::Button("DeleteMyData", *card, {0, -160}, {380, 70}, "Delete my data", W::kSecondary, W::kInk, 22);
    s.DeleteMyDataText = &W::LabelOf(erase);
    s.Bind(erase, &GDPR_UI_Settings_Panel::OnDeleteMyDataClicked);
    auto& save = W::Button("SaveButton", *card, {0, -370}, {320, 84}, "Save my choice");
    s.ButtonText = &W::LabelOf(save);
    s.Bind(save, &GDPR_UI_Settings_Panel::OnSaveClicked);
    ui.Panel_SettingsOff = &s;
}

// Builds the counterpart for ads consent already given. It has no toggle; its choices are the link
// inside the description and the button that closes it.
void BuildSettingsOn(SceneObject& root, GDPRUI& ui) {
    SceneObject* card = nullptr;
    auto& s = Screen<On_UI_Settings_Panel_GDPR>(root, "Panel_SettingsOn", card);
    s.TitleText = &Title(*card, 385, "Privacy settings");
    // LinkedBody runs first, as an argument, and sets s.DescText on the way; BindLink then
    // attaches the handler to the link component it returns.
    s.BindLink(LinkedBody(*card, 120, 460,
                          "You are sharing data to see ads that fit your interests. Thank you for helping to keep "
                          "the game free! You can <link=\"stop\">stop sharing</link> at any time.",
                          s.DescText),
               &On_UI_Settings_Panel_GDPR::OnHyperLinkClicked);
    auto& save = W::Button("SaveButton", *card, {0, -370}, {320, 84}, "Close");
    s.ButtonText = &W::LabelOf(save);
    s.Bind(save, &On_UI_Settings_Panel_GDPR::OnSaveClicked);
    ui.Panel_SettingsOn = &s;
}

void BuildDelete(SceneObject& root, GDPRUI& ui) {
    SceneObject* card = nullptr;
    auto& s = Screen<GDPR_UI_Delete>(root, "DeletePanel", card, {500, 560});
    s.TitleText = &Title(*card, 210, "Delete my data");
    // The link's target, "/request", is what the handler receives and passes on to Links_Privacy,
    // so it has to be a target that class accepts.
    s.BindLink(LinkedBody(*card, 50, 260,
                          "To have the data we keep about you deleted, send us a request on "
                          "<link=\"/request\">our data request page</link>. We answer within 30 days.",
                          s.DescText),
               &GDPR_UI_Delete::OnHyperLinkClicked);
    auto& back = W::Button("BackButton", *card, {0, -200}, {320, 80}, "Back");
    s.BackButtonText = &W::LabelOf(back);
    s.Bind(back, &GDPR_UI_Delete::OnCloseClicked);
    ui.DeletePanel = &s;
}

// Takes no GDPRUI because the canvas has no handle for this screen. DeactivateAllScreens and
// IsAnyScreenActive therefore don't reach it.
void BuildLearnMore(SceneObject& root) {
    SceneObject* card = nullptr;
    auto& s = Screen<GDPR_UI_Learn_More>(root, "LearnMoreScreen", card);
    s.GameTitle = &Title(*card, 385, "How [REPLACE_GAME_NAME] uses data");
    s.DescText = &Body(*card, "Desc", 290, 80, "Here is what happens with data from your device:");
    s.Row1Text = &Body(*card, "Row1", 180, 90, "Ads: our partners choose ads that fit your interests.");
    s.Row2Text = &Body(*card, "Row2", 80, 90, "Analytics: we learn which levels are too hard or too easy.");
    s.Row3Text = &Body(*card, "Row3", -20, 90, "Safety: we find and stop cheating.");
    s.Desc2Text = &Body(*card, "Desc2", -130, 80, "We never sell your data.");
    auto& accept = W::Button("PrivacySettingsButton", *card, {0, -370}, {320, 84}, "Privacy settings");
    s.AcceptButtonText = &W::LabelOf(accept);
    s.Bind(accept, &GDPR_UI_Learn_More::OnPrivacySettingsClicked);
}

void BuildFirstConsent(SceneObject& root) {
    SceneObject* card = nullptr;
    auto& s = Screen<GDPR_UI_First_Consent>(root, "FirstConsentScreen", card, {500, 600});
    // The returned label is dropped: this screen class has no title handle, so the heading stays
    // as written here.
    Title(*card, 230, "Your privacy");
    auto ads = W::Toggle("AdvertisingRow", *card, {0, 100}, {kTextWidth, 76}, "Ads that fit my interests");
    // The two toggles are stored apart because OnSaveClicked reads both and gives consent at once
    // only when both are on.
    s.AdvertisingToggle = &ads.toggle;
    s.Bind(ads.row, &GDPR_UI_First_Consent::OnAdvertisingToggleClicked);
    auto analytics = W::Toggle("AnalyticsRow", *card, {0, 0}, {kTextWidth, 76}, "Game analytics");
    s.AnalyticsToggle = &analytics.toggle;
    s.Bind(analytics.row, &GDPR_UI_First_Consent::OnAnalyticsToggleClicked);
    s.Bind(W::Button("SaveButton", *card, {0, -140}, {320, 80}, "Save"), &GDPR_UI_First_Consent::OnSaveClicked);
    s.Bind(W::Button("BackButton", *card, {0, -235}, {320, 70}, "Back", W::kSecondary, W::kInk, 22),
           &GDPR_UI_First_Consent::OnBackClicked);
}

// Builds a strip along the bottom edge rather than a card. It has no dimming node, so the rest of
// the view stays uncovered while it is up.
void BuildSupportBanner(SceneObject& root, GDPRUI& ui) {
    auto& banner = W::Node("SupportBanner", root, {0, 0}, {0, 110});
    auto& rect = *banner.GetComponent<Engine::RectTransform>();
    // Anchors at x 0 and 1 with y 0 stretch the node along the parent's bottom edge. In the size
    // {0, 110} the 0 then means no extra width beyond the parent's, and 110 is the height. The
    // pivot at the bottom centre makes the strip grow upwards from the edge.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 0});
    rect.SetPivot({0.5f, 0});
    W::Panel(banner, W::kCard);
    auto& s = banner.AddComponent<GDPR_UI_Support_Banner>();
    // Seen from the centre, the text spans -260 to 70, the privacy button 95 to 225 and the close
    // button 225 to 265. Widening one of them means moving its neighbour.
    s.Text = &W::Label("Text", banner, {-95, 0}, {330, 96}, 20, "Help keep the game free: allow data sharing", W::kInk,
                       Align::Left);
    s.Bind(W::Button("PrivacyButton", banner, {160, 0}, {130, 64}, "Privacy", W::kPrimary, Engine::Color::White(), 21),
           &GDPR_UI_Support_Banner::OnPrivacyClicked);
    s.Bind(W::Button("CloseButton", banner, {245, 0}, {40, 64}, "X", W::kSecondary, W::kInk, 22),
           &GDPR_UI_Support_Banner::OnCloseClicked);
    // Starts hidden like the screens, but is shown by ActivateSupportBanner, independently of
    // them.
    banner.SetActive(false);
    ui.SupportBanner = &s;
}

}  // namespace

void GDPRCanvas_Builder::Build(SceneObject& root) {
    root.AddComponent<Engine::RectTransform>();
    root.AddComponent<Engine::Canvas>().SetSortingOrder(kSortingOrder);
    root.AddComponent<Engine::GraphicRaycaster>();
    // Has to exist before the helpers run, since they write their screens into its handles.
    auto& ui = root.AddComponent<GDPRUI>();
    // Later children draw over earlier ones; only one screen shows at a time.
    BuildInitial(root, ui);
    // This screen and the next share one layout and differ in component type and texts; the type
    // decides what their buttons do.
    ui.WarningScreen = &BuildQuestion<GDPR_UI_Warning>(
        root, "WarningScreen", "Are you sure?",
        "Without your consent you will still see ads, but they will not fit your interests. Ads that fit earn us "
        "more and keep the game free.",
        "Back to my choices", "Continue without");
    ui.LastScreen = &BuildQuestion<GDPR_UI_Did_Not_Share_Panel>(
        root, "LastScreen", "You are not sharing data",
        "Data from your device will not be used to choose the ads you see. You can allow it later in the "
        "privacy settings.",
        "Change my choice", "Confirm");
    BuildSettingsOff(root, ui);
    BuildSettingsOn(root, ui);
    BuildDelete(root, ui);
    BuildLearnMore(root);
    BuildFirstConsent(root);
    // Comes last so that the banner draws over a screen's dimming when both are up.
    BuildSupportBanner(root, ui);
}

}  // namespace VESTRA::UI
