#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Plugins/KQ/Runtime/Manager_Atlas.h"
#include "Plugins/KQ/Runtime/Manager_Holder.h"
#include "Plugins/KQ/Runtime/TextMeshProOutline.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace KQ {

enum class ButonColorState : std::int32_t { Green = 0, Red = 1, Gray = 2, Blue = 3, Pupler = 4 };

struct ButtonStateOption {
    ButonColorState ColorState = ButonColorState::Green;
    /// The label for that state; empty keeps the label.
    std::string Key;
};

/// A button with five colour states that change its sprite (from Manager_Atlas), its label's
/// outline colour and its label. Clicks in the Gray state go to the lock callback.
class ButtonCommon : public Engine::Clonable<ButtonCommon> {
public:
    /// Fetches the atlas manager from the registry, if one is registered by then.
    ButtonCommon();

    ButonColorState State() const { return _state; }
    void SetState(ButonColorState state);
    /// Shows the state's option; nothing when the options have none for it.
    void UpdateButton();
    /// Stores both callbacks and binds OnClick to the button once.
    void AddListener(std::function<void()> action, std::function<void()> lockAction = nullptr);
    void OnClick();

    static Engine::Color GetColor(ButonColorState state);
    static std::string GetSprite(ButonColorState state);
    static std::string GetSmallSprite(ButonColorState state);

    std::vector<ButtonStateOption> options;
    Engine::Handle<Engine::Button> btn;
    Engine::Handle<Engine::Image> img;
    Engine::Handle<Engine::RichText> txt;
    Engine::Handle<TextMeshProOutline> outline;
    bool isSmall = false;

private:
    ButonColorState _state = ButonColorState::Green;
    std::function<void()> _onClick;
    std::function<void()> _onLock;
    ManagerReference<Manager_Atlas> _atlas;

    VORN_SCENE_FIELDS(options, btn, img, txt, outline, isSmall, _state)
};

}  // namespace KQ
