/*
 * Gives each new or copied renderer a material object of its own.
 */
#include "engine/sprites/MeshRenderer.h"

namespace Engine {

MeshRenderer::MeshRenderer() : _material(std::make_shared<Material>("Sprites/Default")) {
    _material->SetColor("_Color", Color::White());
}

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Clonable(other), _material(std::make_shared<Material>(*other._material)), _meshName(other._meshName) {}

// Passing null keeps the current material, since GetMaterial dereferences it without a test.
void MeshRenderer::SetMaterial(MaterialPtr material) {
    if (material) _material = std::move(material);
}

}  // namespace Engine
