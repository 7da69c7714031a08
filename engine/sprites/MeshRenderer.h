#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Material.h"

namespace Engine {

/// Draws its object's mesh (a shape named by `MeshName`) with a material.
class MeshRenderer : public Clonable<MeshRenderer> {
public:
    /// The material of a new renderer: shader "Sprites/Default", colour opaque white.
    MeshRenderer();
    /// A copy gets its own copy of the material, so recolouring one piece leaves the others alone.
    MeshRenderer(const MeshRenderer& other);

    /// This renderer's own material; never null.
    Material& GetMaterial() { return *_material; }
    const Material& GetMaterial() const { return *_material; }
    void SetMaterial(MaterialPtr material);
    /// The material's "_Color".
    Color GetColor() const { return _material->GetColor("_Color"); }
    void SetColor(Color color) { _material->SetColor("_Color", color); }

    const std::string& MeshName() const { return _meshName; }
    void SetMeshName(std::string name) { _meshName = std::move(name); }

private:
    MaterialPtr _material;
    std::string _meshName = "Quad";
};

}  // namespace Engine
