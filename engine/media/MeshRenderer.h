#pragma once

#include "engine/media/Renderer.h"

namespace Engine {

/// Draws the MeshFilter's mesh of its object with its material.
class MeshRenderer : public Clonable<MeshRenderer, Renderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;
};

}  // namespace Engine
