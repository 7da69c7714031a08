/*
 * Drives a button's look and clicks from one colour state. SetState stores the state and
 * UpdateButton applies the matching option to whichever of outline, image and label are present.
 * OnClick reads the state at click time to choose between the two stored callbacks.
 */
#include "Plugins/KQ/Runtime/ButtonCommon.h"

#include "Plugins/KQ/Runtime/Expansion_Scene.h"
#include "Plugins/KQ/Runtime/Expansion_UI.h"

namespace KQ {

namespace {
struct StateLook {
    const char* outline;
    const char* sprite;
    const char* smallSprite;
};
const StateLook* LookOf(ButonColorState state) {
    // Rows follow the numeric order of ButonColorState, since the state is the index: Blue is 3
    // and takes the fourth row. A new state needs a row here and a higher bound below.
    static const StateLook looks[] = {
        {"#0e4c1b", "Ui_btn_green", "Ui_btn_green_small"},   {"#61160b", "Ui_btn_red", "Ui_btn_red_small"},
        {"#313131", "Ui_btn_gray", "Ui_btn_gray_small"},     {"#082f5b", "Ui_btn_blue", "Ui_btn_blue_small"},
        {"#36085b", "Ui_btn_purple", "Ui_btn_purple_small"},
    };
    const int i = static_cast<int>(state);
    // Values outside the table give null, which the getters turn into white or an empty name.
    return i >= 0 && i < 5 ? &looks[i] : nullptr;
}
constexpr float kOutlineThickness = 0.2f;
}  // namespace

ButtonCommon::ButtonCommon() { _atlas.Value(); }

Engine::Color ButtonCommon::GetColor(ButonColorState state) {
    const StateLook* look = LookOf(state);
    return look ? Expansion::HexToColor(look->outline) : Engine::Color::White();
}

std::string ButtonCommon::GetSprite(ButonColorState state) {
    const StateLook* look = LookOf(state);
    return look ? look->sprite : "";
}

std::string ButtonCommon::GetSmallSprite(ButonColorState state) {
    const StateLook* look = LookOf(state);
    return look ? look->smallSprite : "";
}

void ButtonCommon::SetState(ButonColorState state) {
    _state = state;
    UpdateButton();
}

void ButtonCommon::UpdateButton() {
    const ButtonStateOption* option = nullptr;
    // The first option for the state wins; later duplicates are ignored.
    for (const auto& o : options)
        if (o.ColorState == _state) {
            option = &o;
            break;
        }
    // The new state still counts for clicks, though the look stays as it was.
    if (!option) return;
    if (auto* o = outline.Get()) o->SetOutline(GetColor(_state), kOutlineThickness);
    if (auto* image = img.Get()) {
        const std::string name = isSmall ? GetSmallSprite(_state) : GetSprite(_state);
        Manager_Atlas* atlas = _atlas.Value();
        image->SetSprite(atlas ? atlas->GetSprite(name) : nullptr);
    }
    if (!option->Key.empty())
        if (auto* label = txt.Get()) label->SetText(option->Key);
}

void ButtonCommon::AddListener(std::function<void()> action, std::function<void()> lockAction) {
    _onClick = std::move(action);
    _onLock = std::move(lockAction);
    Expansion::RemoveAndAddListener(btn.Get(), Engine::Delegate<void()>::Bind(this, &ButtonCommon::OnClick));
}

void ButtonCommon::OnClick() {
    // A Gray button without a lock callback ignores the click; it does not fall back to the normal
    // one.
    const auto& callback = _state == ButonColorState::Gray ? _onLock : _onClick;
    if (callback) callback();
}

}  // namespace KQ
