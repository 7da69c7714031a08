#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class Image;
class RichText;
class SceneObject;
}  // namespace Engine

namespace Vorn::Controllers {
class Controller_Loading;
}

namespace Vorn::UI {

/// The loading scene's look: the game's name over a sky, the spinning icon, and a bar with a
/// percentage that fills over the loading controller's 7 s.
class Loading_Screen : public Engine::Clonable<Loading_Screen> {
public:
    /// The game's name, as the window and the store show it.
    static constexpr const char* GameName = "Vorn";

    Loading_Screen() = default;

    /// Builds the screen on a canvas of its own and gives `controller` its spinning icon.
    static Loading_Screen& Build(Controllers::Controller_Loading& controller);

    Engine::Handle<Controllers::Controller_Loading> loading;
    Engine::Handle<Engine::Image> bar;
    Engine::Handle<Engine::RichText> percent;

    /// The share of the loading time counted so far, 0..1.
    float Progress() const;

protected:
    void Update() override;

private:
    int _shownPercent = -1;

    VORN_SCENE_FIELDS(loading, bar, percent)
};

}  // namespace Vorn::UI
