/*
 * Builds the settings popup as a tree of widgets under the canvas, ties its buttons to the panel's
 * methods and stores the widgets the panel later changes in the panel's fields. The root stays
 * inactive during all of this, and switching it on at the end starts the panel's creation step,
 * which relies on those fields being set. The language list is sized and filled from the
 * localisation table, so a new language there needs no change here. Texts made empty here are for
 * the panel to fill.
 */
#include "Project/Scripts/UI/Panel_Settings_Builder.h"

#include <map>

#include "Project/Scripts/UI/Panel_Settings.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/core/Handle.h"
#include "engine/localisation/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

namespace {

using W = Widgets_Game_UI;
using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;

constexpr Vector2 kWindow{480, 820};
constexpr float kRowWidth = 440;
constexpr Color kPanelColor = W::kPanel;
constexpr Color kRow{0.24f, 0.28f, 0.46f, 1.0f};
constexpr Color kList{0.95f, 0.95f, 0.97f, 1.0f};
constexpr Color kEntry{1.0f, 1.0f, 1.0f, 1.0f};

/// A whole-row button: its term on the left, what it shows on the right.
Engine::Button& Row(const std::string& name, SceneObject& window, float y, const std::string& term) {
    // The button's own text stays empty because the term needs a place on the left: centred at -70
    // and 280 wide, it runs from -210 to 70, inside the row's left edge at -220.
    auto& button = W::Button(name, window, {0, y}, {kRowWidth, 66}, "", kRow);
    W::Term("Label", button.GetSceneObject(), {-70, 0}, {280, 60}, 26, term);
    return button;
}

/// The on or off look of a switch, at the right of its row.
SceneObject& SwitchState(const std::string& name, Engine::Button& row, Color color, const std::string& term) {
    // Centred at 150 and 110 wide, the state runs from 95 to 205, clear of the row's term, which
    // ends at 70. The on and off states of a row share this place, so one of them has to be
    // inactive.
    auto& state = W::Node(name, row.GetSceneObject(), {150, 0}, {110, 46});
    // The coloured background takes no raycasts, so it does not become the target of a tap meant
    // for the row's button.
    W::Panel(state, color).SetRaycastTarget(false);
    W::Term("Text", state, {0, 0}, {110, 46}, 24, term);
    return state;
}

}  // namespace

// The lookup goes by code, not by name: "zh-CN" gives "简体中文" whatever name comes with it, while a
// code outside the map, such as "fr" with the name "French", gives "French" back.
std::string Panel_Settings_Builder::DisplayName(const std::string& name, const std::string& code) {
    static const std::map<std::string, std::string> kOwnNames = {{"en", "English"}, {"zh-CN", "简体中文"}};
    auto it = kOwnNames.find(code);
    return it == kOwnNames.end() ? name : it->second;
}

Panel_Settings& Panel_Settings_Builder::Build(SceneObject& canvas) {
    auto& layer = W::Full("SettingsLayer", canvas);
    auto& root = SceneObject::Create("Panel_Settings", &layer.GetTransform());
    // The creation step runs once the fields below are set.
    root.SetActive(false);
    // The panel's canvasGroup, used right below, must be there once this call returns.
    auto& panel = W::PopupRoot<Panel_Settings>(root);
    // Invisible from the start: the creation step's hide animation plays unseen.
    panel.canvasGroup->SetAlpha(0.0f);
    // An invisible panel would otherwise still catch the taps meant for the menu under it.
    panel.canvasGroup->SetBlocksRaycasts(false);
    auto& window = W::Window(panel, root, kWindow);
    // Opaque: the menu's texts must not show through the rows.
    if (auto* look = window.GetComponent<Engine::Image>())
        look->SetColor({kPanelColor.r, kPanelColor.g, kPanelColor.b, 1});

    W::Term("Title", window, {0, 360}, {kRowWidth, 60}, 40, "SETTINGS");

    auto& vibration = W::OnClick(Row("Vibration", window, 275, "SETTINGS_VIBRATION"), &panel,
                                 &Panel_Settings::OnVibrationButtonClick);
    panel.vibrationOn = &SwitchState("On", vibration, W::kDone, "SETTINGS_ON");
    panel.vibrationOff = &SwitchState("Off", vibration, W::kMuted, "SETTINGS_OFF");
    auto& sound = W::OnClick(Row("Sound", window, 195, "SETTINGS_SOUND"), &panel, &Panel_Settings::OnSoundButtonClick);
    panel.soundOn = &SwitchState("On", sound, W::kDone, "SETTINGS_ON");
    panel.soundOff = &SwitchState("Off", sound, W::kMuted, "SETTINGS_OFF");
    // Matches the panel's initial _soundStatus of true, until SetSoundButtonEnabled says
    // otherwise.
    panel.soundOff->SetActive(false);

    auto& language =
        W::OnClick(Row("Language", window, 115, "SETTINGS_LANGUAGE"), &panel, &Panel_Settings::OnClickLanguage);
    panel._languageText = &W::Label("Value", language.GetSceneObject(), {130, 0}, {170, 56}, 24, "");

    W::Term("UidTitle", window, {0, 45}, {kRowWidth, 34}, 22, "SETTINGS_UID");
    auto& uid = W::Label("Uid", window, {0, 10}, {kRowWidth, 34}, 18, "");
    // A long id shrinks from size 18 down to 10 to fit its single 440-wide line.
    uid.SetEnableAutoSizing(true);
    uid.SetFontSizeMax(18);
    uid.SetFontSizeMin(10);
    panel._uid = &uid;
    W::OnClick(W::Button("Copy", window, {0, -40}, {200, 54}, "SETTINGS_COPY"), &panel,
               &Panel_Settings::OnClickCopyUid);

    W::OnClick(W::Button("ContactUs", window, {0, -115}, {360, 56}, "SETTINGS_CONTACT", W::kMuted), &panel,
               &Panel_Settings::OnClickContactUs);
    W::OnClick(W::Button("PrivacyPolicy", window, {0, -180}, {360, 56}, "privacy", W::kMuted), &panel,
               &Panel_Settings::OnClickPrivacyPolicy);
    W::OnClick(W::Button("TermsOfService", window, {0, -245}, {360, 56}, "terms", W::kMuted), &panel,
               &Panel_Settings::OnClickTermsOfService);
    W::OnClick(W::Button("Close", window, {0, -325}, {240, 60}, "close", W::kClose), &panel,
               &Panel_Settings::OnClickClose);
    panel._version = &W::Label("Version", window, {0, -385}, {kRowWidth, 30}, 18, "");

    // The language list opens under its button, over the rows below it.
    const auto& languages = Engine::Localization::Table().Languages();
    const float entryHeight = 64;
    // 90 units hold the chosen language's name and the margins, then each language adds 64: two
    // languages give 90 + 128 = 218.
    const float height = 90 + entryHeight * static_cast<float>(languages.size());
    // The language row is centred at 115 and 66 high, so its lower edge is at 82. Subtracting half
    // the height puts the list's top edge exactly there for any number of languages; at a height
    // of 218 the centre is -27.
    auto& list = W::Node("LanguageList", window, {0, 82 - height / 2}, {kRowWidth, height});
    W::Panel(list, kList);
    auto& chosen = W::Label("Chosen", list, {0, height / 2 - 35}, {kRowWidth - 40, 50}, 28, "");
    chosen.SetColor(Color{0.1f, 0.1f, 0.15f, 1.0f});
    chosen.SetFontStyle(Engine::RichText::Bold);
    panel._languageText_Select = &chosen;
    // The entries' listeners keep this handle instead of a reference, so a click after the panel
    // is destroyed finds null and does nothing.
    Engine::Handle<Panel_Settings> handle(&panel);
    // Centre of the first entry, relative to the list's centre. At a height of 218 it is 109 - 90
    // - 32 + 6 = -7, and the second entry lands at -71. Entries are 56 high in steps of 64, which
    // leaves gaps of 8 and a margin of 10 under the last one.
    float y = height / 2 - 90 - entryHeight / 2 + 6;
    for (const auto& info : languages) {
        LanguageItem item;
        // The id is the table's name for the language, not the text shown, because
        // OnClickLanguageItem picks by id.
        item.id = info.Name;
        item.displayName = DisplayName(info.Name, info.Code);
        auto& entry = W::Button("Language_" + info.Code, list, {0, y}, {kRowWidth - 40, entryHeight - 8}, "", kEntry);
        auto& label =
            W::Label("Text", entry.GetSceneObject(), {0, 0}, {kRowWidth - 120, entryHeight - 12}, 30, item.displayName);
        label.SetEnableAutoSizing(true);
        label.SetFontSizeMin(14);
        item.language = &label;
        // The mark's centre is at -200 + 24 = -176, so it ends at -168, just left of the text's
        // box, which starts at -160.
        item.selected = &W::Icon("Selected", entry.GetSceneObject(), {-(kRowWidth - 40) / 2 + 24, 0}, {16, 16},
                                 Color{0.04f, 0.55f, 0.27f, 1.0f})
                             .GetSceneObject();
        // The listener needs a copy of its own, since item is moved into the panel's list below
        // and ends with this pass of the loop.
        const std::string id = item.id;
        entry.OnClick().AddListener([handle, id] {
            if (auto* p = handle.Get()) p->OnClickLanguageItem(id);
        });
        panel._languageList.push_back(std::move(item));
        y -= entryHeight;
    }
    panel._languagePanel = &list;
    // Closed at first, in step with the panel's _isClickLanguage, which starts as false.
    list.SetActive(false);

    // Has to come after every field above is set: the creation step now shows the texts and
    // switches, fills the list and hides the panel, so the caller receives a hidden one.
    root.SetActive(true);
    return panel;
}

}  // namespace Vorn::UI
