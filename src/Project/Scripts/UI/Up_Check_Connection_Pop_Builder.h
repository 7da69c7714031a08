#pragma once

namespace Engine {
class SceneObject;
}
namespace Vorn::Advertising {
class Up_Check_Connection_Pop;
}

namespace Vorn::UI {

/// The no-connection banner: it rests just above the top edge and, when a rewarded video is asked
/// for and none is ready, slides down to its target below the top edge, over every screen and
/// popup. Clicks go through it.
class Up_Check_Connection_Pop_Builder {
public:
    /// Where the banner's centre rests hidden and where it stops shown, from the canvas centre.
    static constexpr float kHiddenY = 530.0f;
    static constexpr float kShownY = 400.0f;

    static Advertising::Up_Check_Connection_Pop& Build(Engine::SceneObject& canvas);
};

}  // namespace Vorn::UI
