#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/media/Mesh.h"

namespace KQ {

/// Mirrors its object's UI graphic horizontally and/or vertically about the rect's centre, and
/// flattens every vertex to z = 0. A flag change shows at the graphic's next mesh rebuild.
class UIFlip : public Engine::Clonable<UIFlip> {
public:
    UIFlip() = default;

    bool horizontal() const { return m_Horizontal; }
    void horizontal(bool value) {
        if (m_Horizontal != value) m_Horizontal = value;
    }
    bool vertical() const { return m_Veritical; }
    void vertical(bool value) {
        if (m_Veritical != value) m_Veritical = value;
    }
    /// Called by the graphic when it rebuilds its mesh; does nothing unless active and enabled.
    void ModifyMesh(Engine::Mesh& mesh);

private:
    bool m_Horizontal = false;  ///< Flip horizontally.
    bool m_Veritical = false;   ///< Flip vertically.
    std::vector<Engine::Vector3> vertexCache;

    VORN_SCENE_FIELDS(m_Horizontal, m_Veritical)
};

}  // namespace KQ
