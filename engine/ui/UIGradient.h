#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Gradient.h"

namespace Engine {

/// A vertical colour gradient over the graphic on the same object, top (0) to bottom (1),
/// multiplied into the graphic's own colour. The two-colour form uses the first two colour keys.
class UIGradient : public Clonable<UIGradient> {
public:
    UIGradient() = default;
    UIGradient(const UIGradient&) = default;

    const Gradient& GetGradient() const { return _gradient; }
    void SetGradient(Gradient gradient);
    /// The first colour key's colour (white without one).
    Color Color1() const;
    Color Color2() const;
    /// Sets the first colour key's colour (and its alpha key's alpha), adding keys up to it.
    void SetColor1(Color color);
    void SetColor2(Color color);
    /// The colour at a height of the graphic: 0 its top, 1 its bottom.
    Color Evaluate(float fromTop) const { return _gradient.Evaluate(fromTop); }
    /// Asks the graphic on the object to be drawn anew.
    void Refresh();

private:
    void SetKey(int index, Color color);

    Gradient _gradient = Gradient::TwoColors(Color::White(), Color::White());
};

}  // namespace Engine
