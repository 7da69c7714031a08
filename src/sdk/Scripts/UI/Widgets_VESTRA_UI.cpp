/*
 * Builds UI widgets in code from scene objects and engine components. Node and Full make the
 * rectangles, Panel and Label put a colour or a text on them, and Button, LinkButton and Toggle
 * stack these pieces and return references to the components callers need. The class keeps no
 * state; what it makes hangs under the given parent. Child names matter, since LabelOf finds a
 * button's text by the name "Label".
 */
#include "sdk/Scripts/UI/Widgets_VESTRA_UI.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "sdk/Scripts/UI/Button_UI_Toggle.h"

namespace VESTRA::UI {

using Engine::SceneObject;
using Engine::Vector2;

// Sets only size and position; the anchors stay as the new RectTransform has them, unlike in Full.
SceneObject& Widgets_VESTRA_UI::Node(const std::string& name, SceneObject& parent, Vector2 position, Vector2 size) {
    auto& object = SceneObject::Create(name, &parent.GetTransform());
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

SceneObject& Widgets_VESTRA_UI::Full(const std::string& name, SceneObject& parent) {
    auto& object = SceneObject::Create(name, &parent.GetTransform());
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    // With the anchors on the parent's corners, the size delta is added to the parent's size, so
    // zero makes the rectangle match the parent and follow its resizing.
    rect.SetSizeDelta({0, 0});
    return object;
}

Engine::Image& Widgets_VESTRA_UI::Panel(SceneObject& object, Engine::Color color) {
    auto& image = object.AddComponent<Engine::Image>();
    image.SetColor(color);
    return image;
}

Engine::RichText& Widgets_VESTRA_UI::Label(const std::string& name, SceneObject& parent, Vector2 position, Vector2 size,
                                           float fontSize, const std::string& text, Engine::Color color,
                                           Engine::RichText::Alignment alignment) {
    auto& label = Node(name, parent, position, size).AddComponent<Engine::RichText>();
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetColor(color);
    // Without this the text would catch the taps meant for the button image beneath it.
    label.SetRaycastTarget(false);
    label.SetText(text);
    return label;
}

Engine::Button& Widgets_VESTRA_UI::Button(const std::string& name, SceneObject& parent, Vector2 position, Vector2 size,
                                          const std::string& text, Engine::Color color, Engine::Color textColor,
                                          float fontSize) {
    auto& object = Node(name, parent, position, size);
    auto& image = Panel(object, color);
    auto& button = object.AddComponent<Engine::Button>();
    // The button tints its target graphic to show its state, so the image has to exist first.
    button.SetTargetGraphic(&image);
    Label("Label", object, {0, 0}, size, fontSize, text, textColor);
    return button;
}

Engine::Button& Widgets_VESTRA_UI::LinkButton(const std::string& name, SceneObject& parent, Vector2 position,
                                              Vector2 size, const std::string& text, float fontSize) {
    // The fully transparent image stays in place as the button's target graphic and tap area.
    auto& button = Button(name, parent, position, size, text, Engine::Color{0, 0, 0, 0}, kLink, fontSize);
    LabelOf(button).SetFontStyle(Engine::RichText::Underline);
    return button;
}

Engine::RichText& Widgets_VESTRA_UI::LabelOf(Engine::Button& button) {
    // Neither the child nor its component is checked for null, so pass only a button whose direct
    // child "Label" carries a RichText.
    return *button.GetTransform().Find("Label")->GetSceneObject().GetComponent<Engine::RichText>();
}

Widgets_VESTRA_UI::ToggleRow Widgets_VESTRA_UI::Toggle(const std::string& name, SceneObject& parent, Vector2 position,
                                                       Vector2 size, const std::string& text, float fontSize) {
    constexpr float kToggleSize = 40, kGap = 16;
    auto& object = Node(name, parent, position, size);
    auto& image = Panel(object, kRow);
    auto& row = object.AddComponent<Engine::Button>();
    row.SetTargetGraphic(&image);
    // The text comes first among the row's labels: a scripted tap finds the row by it.
    const float textLeft = kGap + kToggleSize + kGap;
    // The text gets the row's width less 88 (72 for the box and its gaps, 16 at the right): 512 in
    // a row 600 wide.
    auto& label = Label("Label", object, {textLeft / 2.0f, 0}, {size.x - textLeft - kGap, size.y}, fontSize, text, kInk,
                        Engine::RichText::Alignment::Left);
    constexpr float kFrameWidth = 3;
    // In a row 600 wide the box centre is at -300 + 16 + 20 = -264, so the box starts 16 from the
    // left edge.
    auto& frame = Node("Toggle", object, {-size.x / 2.0f + kGap + kToggleSize / 2.0f, 0}, {kToggleSize, kToggleSize});
    // Box and mark ignore raycasts so that a tap on them reaches the row's button.
    Panel(frame, kToggleFrame).SetRaycastTarget(false);
    // 40 - 2 * 3 = 34, which leaves 3 of the frame colour showing on each side as a border.
    auto& mark = Node("Mark", frame, {0, 0}, {kToggleSize - 2 * kFrameWidth, kToggleSize - 2 * kFrameWidth});
    auto& markImage = Panel(mark, Engine::Color::White());
    markImage.SetRaycastTarget(false);
    auto& toggle = frame.AddComponent<Button_UI_Toggle>();
    toggle.Base = &markImage;
    toggle.TurnedOnSprite = Engine::Sprite::Named(kToggleOnSprite);
    // Comes after Base and TurnedOnSprite are set, so that the first look is drawn with both in
    // place.
    toggle.SetAppearance();
    return {row, toggle, label};
}

}  // namespace VESTRA::UI
