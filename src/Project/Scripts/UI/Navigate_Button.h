#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace Engine {
class Image;
}

namespace Vorn::UI {

/// A tab button of the tab bar: the selected one's icon grows to 1.1, takes the selected colour
/// and rises by 20.
class Navigate_Button : public Engine::Clonable<Navigate_Button> {
public:
    Navigate_Button() = default;

    void Setup(bool isSelected, bool isComplete);

    // scene values
    Engine::Handle<Engine::Image> m_icon;
    Engine::Color m_SelectedColor{1, 1, 1, 1};
    Engine::Color m_UnSelectedColor{0.6f, 0.62f, 0.75f, 1};
    float m_AnimationTime = 0.2f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::SequencePtr _sequence;
    Engine::Vector2 _originIconPos{};
    Engine::Vector3 _originIconScale{1, 1, 1};

    VORN_SCENE_FIELDS(m_icon, m_SelectedColor, m_UnSelectedColor, m_AnimationTime)
};

}  // namespace Vorn::UI
