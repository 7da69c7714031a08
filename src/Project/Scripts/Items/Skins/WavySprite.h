#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/media/Mesh.h"
#include "engine/ui/Material.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace Vorn::Items::Skins {

/// Draws a sprite on a grid mesh that the shader "Custom/WavySprite" waves, so the balloon seems
/// to flutter. The component builds the grid, the sprite's texture coordinates and the material
/// values; work is done only when a setting changed. Needs a MeshRenderer and a MeshFilter on its
/// object.
class WavySprite : public Engine::Clonable<WavySprite> {
public:
    enum class waveDirections : int { Vertical = 0 };
    enum class objSides : int { Top = 0 };

    static constexpr const char* ShaderName = "Custom/WavySprite";
    static constexpr int kMaxDivisions = 30;
    /// Room kept in the vertex lists so the default grid never reallocates.
    static constexpr std::size_t kListCapacity = 200;

    WavySprite();

    /// Shows `sprite` (nothing when null); `isForce` treats its texture as new even if it is not.
    void SetBalloon(const Engine::SpritePtr& sprite, bool isForce);
    /// Rebuilds the mesh with the current settings.
    void Animate() { GenerateMesh(); }

    // settings
    std::shared_ptr<const Engine::Texture> texture;
    Engine::Color tint{1, 1, 1, 1};
    int divisionsX = 10;
    int divisionsY = 10;
    waveDirections waveDirection = waveDirections::Vertical;
    objSides staticSide = objSides::Top;
    float waveFrequency = 10.0f;
    float waveForce = 0.03f;
    float waveSpeed = 1.0f;
    float meshWidth = 1.0f;
    float meshHeight = 1.0f;
    int sortingLayer = 0;
    int orderInLayer = 0;

    // what the renderer gets (read by tests and the front ends)
    const Engine::MeshPtr& GetMesh() const { return mesh; }
    const Engine::MaterialPtr& GetMaterial() const { return mat; }
    Engine::Rect UvRect() const { return _uvRect; }
    const Engine::SpritePtr& CurrentSprite() const { return _currentSprite; }

protected:
    void OnEnable() override;
    void Update() override { UpdateWave(); }

private:
    void SetMeshAndMaterial();
    void UpdateWave();
    void GenerateMesh();
    bool NothingChanged() const;

    Engine::Handle<Engine::MeshRenderer> mr;
    Engine::Handle<Engine::MeshFilter> mf;
    Engine::MaterialPtr mat;
    Engine::MeshPtr mesh;
    std::vector<Engine::Vector3> vertices;
    std::vector<Engine::Vector3> uvs;
    std::vector<Engine::Color> colors;
    std::vector<int> triangles;
    Engine::SpritePtr _currentSprite;
    Engine::Rect _uvRect{0, 0, 1, 1};

    // the values last applied
    std::shared_ptr<const Engine::Texture> _texture;
    Engine::Color _tint{0, 0, 0, 0};
    int _divisionsX = 0;
    int _divisionsY = 0;
    waveDirections _waveDirection = waveDirections::Vertical;
    objSides _staticSide = objSides::Top;
    float _waveFrequency = 0.0f;
    float _waveForce = 0.0f;
    float _waveSpeed = 0.0f;
    int _sortingLayer = 0;
    int _orderInLayer = 0;

    VORN_SCENE_FIELDS(texture, tint, divisionsX, divisionsY, waveDirection, staticSide, waveFrequency, waveForce,
                      waveSpeed, meshWidth, meshHeight, sortingLayer, orderInLayer, _currentSprite, _uvRect)
};

}  // namespace Vorn::Items::Skins
