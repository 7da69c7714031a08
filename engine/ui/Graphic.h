#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/ui/Material.h"

namespace Engine {

class Canvas;
class RectTransform;

/// Base of everything a canvas draws (images, texts). Its rectangle is the object's RectTransform.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Whether the pointer can hit it (and so be stopped by it).
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    /// Optional; null draws with the front end's default.
    const MaterialPtr& GetMaterial() const { return _material; }
    void SetMaterial(MaterialPtr material) { _material = std::move(material); }

    // what a front end needs
    RectTransform* GetRectTransform() const;
    /// The nearest canvas on this object or above; null outside any canvas.
    Canvas* GetCanvas() const;
    /// Screen-space bounds (for screen-space canvases, pixels from the bottom-left corner).
    Rect WorldRect() const;
    /// The colour with the alpha of the canvas groups above multiplied in.
    Color EffectiveColor() const;
    /// Enabled, on an active object, under an enabled canvas.
    bool IsDrawn() const;
    /// Bumped by SetAllDirty; front ends may cache by it.
    int DirtyVersion() const { return _dirtyVersion; }
    /// Asks for the graphic to be laid out and drawn anew.
    void SetAllDirty() { ++_dirtyVersion; }

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
    MaterialPtr _material;
    int _dirtyVersion = 0;
};

}  // namespace Engine
