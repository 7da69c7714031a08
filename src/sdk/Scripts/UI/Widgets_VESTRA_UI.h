#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RichText.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace VESTRA::UI {

class Button_UI_Toggle;

/// The pieces the SDK's own screens are made of: light cards with dark text over a dimmed game,
/// buttons, link buttons and toggle rows. Positions are pixels from the parent's centre, y up.
class Widgets_VESTRA_UI {
public:
    // colours
    static constexpr Engine::Color kDim{0.0f, 0.0f, 0.0f, 0.72f};
    static constexpr Engine::Color kCard{0.97f, 0.97f, 0.99f, 1.0f};
    static constexpr Engine::Color kInk{0.12f, 0.14f, 0.22f, 1.0f};
    static constexpr Engine::Color kPrimary{0.20f, 0.47f, 0.93f, 1.0f};
    static constexpr Engine::Color kSecondary{0.86f, 0.88f, 0.93f, 1.0f};
    static constexpr Engine::Color kLink{0.13f, 0.38f, 0.86f, 1.0f};
    static constexpr Engine::Color kRow{0.92f, 0.93f, 0.97f, 1.0f};

    /// A toggle's picture while on; while off it shows no picture: an empty white box.
    static constexpr const char* kToggleOnSprite = "Toggle_On";
    static constexpr Engine::Color kToggleFrame{0.45f, 0.49f, 0.60f, 1.0f};

    // rectangles
    static Engine::SceneObject& Node(const std::string& name, Engine::SceneObject& parent, Engine::Vector2 position,
                                     Engine::Vector2 size);
    static Engine::SceneObject& Full(const std::string& name, Engine::SceneObject& parent);
    /// A plain colour on `object` that takes clicks, so nothing behind it does.
    static Engine::Image& Panel(Engine::SceneObject& object, Engine::Color color);

    // texts
    /// A text that lets clicks through.
    static Engine::RichText& Label(const std::string& name, Engine::SceneObject& parent, Engine::Vector2 position,
                                   Engine::Vector2 size, float fontSize, const std::string& text,
                                   Engine::Color color = kInk,
                                   Engine::RichText::Alignment alignment = Engine::RichText::Alignment::Center);

    // buttons
    /// A coloured button with its text in a child "Label".
    static Engine::Button& Button(const std::string& name, Engine::SceneObject& parent, Engine::Vector2 position,
                                  Engine::Vector2 size, const std::string& text, Engine::Color color = kPrimary,
                                  Engine::Color textColor = Engine::Color::White(), float fontSize = 24);
    /// A button that reads as a link: coloured text on nothing.
    static Engine::Button& LinkButton(const std::string& name, Engine::SceneObject& parent, Engine::Vector2 position,
                                      Engine::Vector2 size, const std::string& text, float fontSize = 19);
    /// The text of a button made here.
    static Engine::RichText& LabelOf(Engine::Button& button);

    /// A row that is one button: a two-state toggle at its left and its text beside it.
    struct ToggleRow {
        Engine::Button& row;
        Button_UI_Toggle& toggle;
        Engine::RichText& label;
    };
    static ToggleRow Toggle(const std::string& name, Engine::SceneObject& parent, Engine::Vector2 position,
                            Engine::Vector2 size, const std::string& text, float fontSize = 20);
};

}  // namespace VESTRA::UI
