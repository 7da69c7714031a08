#pragma once

#include "engine/core/Component.h"
#include "engine/media/Mesh.h"

namespace Engine {

/// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Clonable<MeshFilter> {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter&) = default;

    const MeshPtr& SharedMesh() const { return _mesh; }
    void SetSharedMesh(MeshPtr mesh) { _mesh = std::move(mesh); }

private:
    MeshPtr _mesh;
};

}  // namespace Engine
