#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/RichText.h"
#include "sdk/Scripts/Core/Behaviour_VESTRA_Mono.h"
#include "sdk/Scripts/gRPC/GameConfig/Config/V3/Resources/Reflection_Gdpr.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace VESTRA::UI {

class Text_Link_Click;

/// What the consent screens share: their texts stored under "VESTRA.GDPR", and their buttons and
/// links bound to handlers (wired when a screen is created, so copies of the canvas work too).
class GDPR_UI_Screen : public Engine::Clonable<GDPR_UI_Screen, Core::Behaviour_VESTRA_Mono> {
public:
    using Localization = Pkw::Io::GameConfig::Proto::Config::V3::Resources::Localization;
    /// Stands for the application's product name in a title.
    static constexpr const char* GameNameToken = "[REPLACE_GAME_NAME]";

    /// Each click of `button` calls `handler` on this screen.
    template <class T>
    void Bind(Engine::Button& button, void (T::*handler)()) {
        _bindings.push_back({&button, static_cast<Handler>(handler)});
    }
    /// Each click on a link of `text` calls `handler` with the link's target.
    template <class T>
    void BindLink(Text_Link_Click& text, void (T::*handler)(const std::string&)) {
        _linkBindings.push_back({&text, static_cast<LinkHandler>(handler)});
    }

    /// The stored texts; absent without a record, and when it does not read (logged as an
    /// exception, tag `tag`).
    static std::optional<Localization> ReadTexts(std::string_view tag);
    /// Shows a stored value, its two-character sequences backslash-n and backslash-r turned into
    /// line breaks; an empty value keeps the label's own text.
    static void SetText(const Engine::Handle<Engine::RichText>& label, const std::string& value);
    /// Puts the application's product name where the label shows GameNameToken.
    static void ShowGameName(const Engine::Handle<Engine::RichText>& label);

protected:
    GDPR_UI_Screen() = default;

    /// Wires the bindings; a screen's own creation hook calls it first.
    void Awake() override;

private:
    using Handler = void (GDPR_UI_Screen::*)();
    using LinkHandler = void (GDPR_UI_Screen::*)(const std::string&);
    struct Binding {
        Engine::Handle<Engine::Button> button;
        Handler handler = nullptr;
        VORN_SCENE_FIELDS(button, handler)
    };
    struct LinkBinding {
        Engine::Handle<Text_Link_Click> text;
        LinkHandler handler = nullptr;
        VORN_SCENE_FIELDS(text, handler)
    };

    std::vector<Binding> _bindings;
    std::vector<LinkBinding> _linkBindings;

    VORN_SCENE_FIELDS(_bindings, _linkBindings)
};

}  // namespace VESTRA::UI
