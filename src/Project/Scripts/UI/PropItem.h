#pragma once

#include <functional>

#include "Project/Scripts/Data/CurrencyType.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class Button;
class Image;
class RichText;
class SceneObject;
}  // namespace Engine

namespace Vorn::Controllers {
class Controller_Popup;
}

namespace Vorn::UI {

/// One prop of the prop picker: a toggle showing the stock; a prop in stock is chosen by default,
/// an empty one opens the prop-buy popup.
class PropItem : public Engine::Clonable<PropItem> {
public:
    static constexpr const char* kChosenColor = "#5d83c5";
    static constexpr const char* kUnchosenColor = "#767999";

    PropItem() = default;

    void Init(Controllers::Controller_Popup& popupController, std::function<void()> clickCallBack);
    /// The toggle's click listener.
    void OnClick();
    /// Debug hook: one more of this prop.
    void aDD();

    // scene values
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::Image> iconBg;
    Engine::Handle<Engine::RichText> amount;
    Engine::Handle<Engine::SceneObject> selected;
    Data::CurrencyType CurrencyType = Data::CurrencyType::Cover;

    bool IsUse = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(int stock);

    Controllers::Controller_Popup* _popupController = nullptr;
    std::function<void()> _clickCallBack;

    VORN_SCENE_FIELDS(_button, iconBg, amount, selected, CurrencyType)
};

}  // namespace Vorn::UI
