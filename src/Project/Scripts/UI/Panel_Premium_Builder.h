#pragma once

namespace Engine {
class SceneObject;
}

namespace Vorn::UI {

class Panel_Premium;

/// The premium panel: a card per mode with its best and attempts and its start, the privacy and
/// terms links and Back. It covers the whole screen, the tab bar too; inactive until opened.
class Panel_Premium_Builder {
public:
    static constexpr const char* kPrivacyUrl = "https://vorn.example/privacy";
    static constexpr const char* kTermsUrl = "https://vorn.example/terms";

    static Panel_Premium& Build(Engine::SceneObject& canvas);
};

}  // namespace Vorn::UI
