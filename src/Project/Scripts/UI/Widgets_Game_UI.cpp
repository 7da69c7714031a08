/*
 * Builds interface objects in code, each helper stacking on simpler ones: a bare rectangle gets an
 * image, and images and texts combine into buttons, counters and popup windows. The functions keep
 * no state of their own; what they make lives in the scene under the given parent, and the
 * returned references point at it. Decorative images and texts give up their raycast target, so a
 * click lands on the panel behind them.
 */
#include "Project/Scripts/UI/Widgets_Game_UI.h"

#include "Project/Scripts/Controllers/BasePopup.h"
#include "Project/Scripts/Data/CurrencyType.h"
#include "Project/Scripts/UI/Button_Sound.h"
#include "Project/Scripts/UI/CoinPanel.h"
#include "Project/Scripts/UI/Label_Localized.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace Vorn::UI {

using Engine::SceneObject;
using Engine::Vector2;

SceneObject& Widgets_Game_UI::Node(const std::string& name, SceneObject& parent, Vector2 position, Vector2 size) {
    auto& object = SceneObject::Create(name, &parent.GetTransform());
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

SceneObject& Widgets_Game_UI::Full(const std::string& name, SceneObject& parent) {
    auto& object = SceneObject::Create(name, &parent.GetTransform());
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    // With the anchors on opposite corners, the size delta is the difference from the parent's
    // size, so zero means exactly as large.
    rect.SetSizeDelta({0, 0});
    // Also under a parent whose pivot is off its centre.
    rect.SetAnchoredPosition({0, 0});
    return object;
}

Engine::Image& Widgets_Game_UI::Panel(SceneObject& object, Engine::Color color) {
    auto& image = object.AddComponent<Engine::Image>();
    image.SetColor(color);
    return image;
}

Engine::Image& Widgets_Game_UI::Icon(const std::string& name, SceneObject& parent, Vector2 position, Vector2 size,
                                     Engine::Color color) {
    auto& image = Panel(Node(name, parent, position, size), color);
    // Panel leaves the image taking clicks; an icon on a button would otherwise catch those meant
    // for the button.
    image.SetRaycastTarget(false);
    return image;
}

Engine::Image& Widgets_Game_UI::Picture(const std::string& name, SceneObject& parent, Vector2 position, Vector2 size,
                                        const std::string& sprite) {
    // White is the neutral tint, so the sprite's colours come out unchanged.
    auto& image = Icon(name, parent, position, size, Engine::Color::White());
    image.SetSprite(Engine::Sprite::Named(sprite));
    return image;
}

namespace {
Engine::RichText& Text(const std::string& name, SceneObject& parent, Vector2 position, Vector2 size, float fontSize) {
    auto& object = Widgets_Game_UI::Node(name, parent, position, size);
    auto& text = object.AddComponent<Engine::RichText>();
    text.SetFontSize(fontSize);
    text.SetAlignment(Engine::RichText::Alignment::Center);
    text.SetRaycastTarget(false);
    return text;
}
}  // namespace

Engine::RichText& Widgets_Game_UI::Label(const std::string& name, SceneObject& parent, Vector2 position, Vector2 size,
                                         float fontSize, const std::string& text) {
    auto& label = Text(name, parent, position, size, fontSize);
    label.SetText(text);
    return label;
}

Engine::RichText& Widgets_Game_UI::Term(const std::string& name, SceneObject& parent, Vector2 position, Vector2 size,
                                        float fontSize, const std::string& term) {
    auto& label = Text(name, parent, position, size, fontSize);
    auto& object = label.GetSceneObject();
    object.AddComponent<Label_Localized>();
    object.AddComponent<Engine::LocalizationParams>();
    // The term is set last, when the text and both helper components are already on the object.
    object.AddComponent<Engine::LocalizedText>().SetTerm(term);
    return label;
}

Engine::Button& Widgets_Game_UI::Button(const std::string& name, SceneObject& parent, Vector2 position, Vector2 size,
                                        const std::string& term, Engine::Color color) {
    auto& object = Node(name, parent, position, size);
    auto& image = Panel(object, color);
    auto& button = object.AddComponent<Engine::Button>();
    // The button's own image is both the click area and the graphic it drives; the label on top
    // ignores clicks.
    button.SetTargetGraphic(&image);
    // An empty term creates no label object at all, which Counter relies on to place its own icon
    // and amount.
    if (!term.empty()) Term("Label", object, {0, 0}, size, 26, term);
    return button;
}

CoinPanel& Widgets_Game_UI::Counter(const std::string& name, SceneObject& parent, Vector2 position, Vector2 size,
                                    Data::CurrencyType currency, const std::string& icon, Engine::Color color,
                                    bool leadsToShop) {
    SceneObject* object = nullptr;
    if (leadsToShop) {
        object = &Button(name, parent, position, size, "", color).GetSceneObject();
        object->AddComponent<Button_Sound>();
    } else {
        object = &Node(name, parent, position, size);
        Panel(*object, color).SetRaycastTarget(false);
    }
    // Wired while inactive, so that its first enabling already shows the amount.
    object->SetActive(false);
    auto& counter = object->AddComponent<CoinPanel>();
    counter.currencyType = currency;
    // For a size of 200 × 50 the icon is 32 wide and centred at −100 + 16 + 8 = −76, which leaves
    // 8 pixels to the left edge. The amount is centred at 20 and 200 − 32 − 16 = 152 wide, so it
    // spans −56 to 96, with 4 pixels free on either side.
    const float iconSize = size.y * 0.64f;
    auto& image = Icon("Icon", *object, {-size.x * 0.5f + iconSize * 0.5f + 8.0f, 0}, {iconSize, iconSize},
                       Engine::Color::White());
    image.SetSprite(Engine::Sprite::Named(icon));
    counter.m_Icon = &image.GetSceneObject();
    counter.m_Text =
        &Label("Amount", *object, {iconSize * 0.5f + 4.0f, 0}, {size.x - iconSize - 16.0f, size.y}, 24, "0");
    object->SetActive(true);
    return counter;
}

// Fills in the popup's background group and content; its own canvas group comes from PopupRoot.
// The dim is created before the window, so the window is the later sibling. Both images keep
// taking clicks, so none reach the screen underneath.
SceneObject& Widgets_Game_UI::Window(Controllers::BasePopup& popup, SceneObject& root, Vector2 size) {
    auto& dim = Full("Background", root);
    Panel(dim, kDim);
    popup.backgroundCanvasGroup = &dim.AddComponent<Engine::CanvasGroup>();
    auto& window = Node("Content", root, {0, 0}, size);
    Panel(window, kPanel);
    popup.content = &window;
    return window;
}

}  // namespace Vorn::UI
