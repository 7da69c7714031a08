#pragma once

namespace Engine {
class SceneObject;
}

namespace Vorn::UI {

class GiftScreen;

/// The gift offer: the gift's picture, accept with a video, or decline.
class GiftScreen_Builder {
public:
    static GiftScreen& Build(Engine::SceneObject& canvas);
};

}  // namespace Vorn::UI
