/*
 * Edits a gradient through its first two colour keys and has the graphic on the same object
 * redrawn after each change.
 */
#include "engine/ui/UIGradient.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void UIGradient::SetGradient(Gradient gradient) {
    _gradient = std::move(gradient);
    Refresh();
}

Color UIGradient::Color1() const {
    const auto& keys = _gradient.ColorKeys();
    return keys.empty() ? Color::White() : keys[0].color;
}

Color UIGradient::Color2() const {
    const auto& keys = _gradient.ColorKeys();
    // With a single key both colours are the same.
    return keys.size() < 2 ? Color1() : keys[1].color;
}

void UIGradient::SetColor1(Color color) { SetKey(0, color); }
void UIGradient::SetColor2(Color color) { SetKey(1, color); }

void UIGradient::SetKey(int index, Color color) {
    // Works on copies, since SetKeys takes both lists together. Padding puts a first key at 0 and
    // later ones at 1, so SetColor2 on an empty gradient adds a white key at 0 before its own.
    auto colors = _gradient.ColorKeys();
    auto alphas = _gradient.AlphaKeys();
    while (static_cast<int>(colors.size()) <= index) colors.push_back({Color::White(), colors.empty() ? 0.0f : 1.0f});
    while (static_cast<int>(alphas.size()) <= index) alphas.push_back({1.0f, alphas.empty() ? 0.0f : 1.0f});
    colors[index].color = color;
    alphas[index].alpha = color.a;
    _gradient.SetKeys(std::move(colors), std::move(alphas));
    Refresh();
}

void UIGradient::Refresh() {
    if (auto* graphic = GetSceneObject().GetComponent<Graphic>()) graphic->SetAllDirty();
}

}  // namespace Engine
