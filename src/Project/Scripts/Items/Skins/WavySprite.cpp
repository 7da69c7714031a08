/*
 * Turns a sprite into a textured grid mesh and hands the wave settings to a material whose shader
 * does the moving. SetBalloon, OnEnable and Update all lead to UpdateWave, which compares the
 * public settings with their underscored copies and returns early when they match. Otherwise it
 * refreshes the material and the copies, and GenerateMesh rebuilds the whole grid. Mesh and
 * material are created once per component and reused.
 */
#include "Project/Scripts/Items/Skins/WavySprite.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"

namespace Vorn::Items::Skins {

namespace {

// Compared with a squared distance, so it allows a difference of about 0.00001 in one colour
// channel.
constexpr float kTintTolerance = 1e-10f;

float SquaredDistance(const Engine::Color& a, const Engine::Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da;
}

}  // namespace

WavySprite::WavySprite() {
    vertices.reserve(kListCapacity);
    uvs.reserve(kListCapacity);
    colors.reserve(kListCapacity);
}

void WavySprite::SetBalloon(const Engine::SpritePtr& sprite, bool isForce) {
    if (!sprite) return;
    _currentSprite = sprite;
    texture = sprite->GetTexture();
    // Forgetting the applied texture makes UpdateWave see a difference even when the new sprite
    // shares the old texture.
    if (isForce) _texture = nullptr;
    const Engine::Rect rect = sprite->TextureRect();
    // A sprite at 100 pixels per unit is one unit high.
    const float unitScale = 100.0f / sprite->PixelsPerUnit();
    // A 200 by 100 sprite becomes 2 by 1 units at 100 pixels per unit, and 4 by 2 at 50. A rect of
    // zero height counts as square.
    meshWidth = (rect.height != 0.0f ? rect.width / rect.height : 1.0f) * unitScale;
    meshHeight = unitScale;
    UpdateWave();
}

void WavySprite::OnEnable() {
    if (!_currentSprite) _uvRect = {0, 0, 1, 1};
    mr = GetComponent<Engine::MeshRenderer>();
    mf = GetComponent<Engine::MeshFilter>();
    SetMeshAndMaterial();
    if (auto* renderer = mr.Get()) {
        // Taken from the renderer, so that UpdateWave does not replace its sorting with this
        // component's own initial fields.
        sortingLayer = renderer->SortingLayerID();
        orderInLayer = renderer->SortingOrder();
    }
    UpdateWave();
}

void WavySprite::SetMeshAndMaterial() {
    if (!mesh) mesh = std::make_shared<Engine::Mesh>("WavySpriteMesh");
    if (auto* filter = mf.Get(); filter && filter->SharedMesh() != mesh) filter->SetSharedMesh(mesh);
    if (!mat) {
        mat = std::make_shared<Engine::Material>(ShaderName);
        mat->SetName("WavySpriteMaterial");
    }
    if (auto* renderer = mr.Get(); renderer && renderer->SharedMaterial() != mat) renderer->SetSharedMaterial(mat);
}

// meshWidth and meshHeight are not compared either: a change to them alone reaches the mesh only
// through Animate or together with another setting.
bool WavySprite::NothingChanged() const {
    return texture == _texture && SquaredDistance(tint, _tint) < kTintTolerance && divisionsX == _divisionsX &&
           divisionsY == _divisionsY && waveDirection == _waveDirection && staticSide == _staticSide &&
           waveFrequency == _waveFrequency && waveForce == _waveForce && waveSpeed == _waveSpeed &&
           sortingLayer == _sortingLayer && orderInLayer == _orderInLayer;
}

void WavySprite::UpdateWave() {
    // The sprite itself is not compared: a new sprite on the same texture shows only when forced.
    if (NothingChanged()) return;
    // SetBalloon can lead here before OnEnable has run, so the material must be ensured before the
    // first SetFloat.
    SetMeshAndMaterial();
    _divisionsX = divisionsX;
    _divisionsY = divisionsY;
    if (waveDirection != _waveDirection) {
        mat->SetFloat("_WaveDirection", waveDirection == waveDirections::Vertical ? 0.0f : 1.0f);
        _waveDirection = waveDirection;
    }
    if (staticSide != _staticSide) {
        if (staticSide == objSides::Top) mat->SetFloat("_StaticSide", 1.0f);
        _staticSide = staticSide;
    }
    _waveFrequency = waveFrequency;
    _waveForce = waveForce;
    _waveSpeed = waveSpeed;
    mat->SetFloat("_WaveFrequency", waveFrequency);
    mat->SetFloat("_WaveForce", waveForce);
    mat->SetFloat("_WaveSpeed", waveSpeed);
    if (texture != _texture) {
        _texture = texture;
        mat->SetTexture("_MainTex", texture);
        // The sprite's pixel region becomes a fraction of the texture: x 128 and width 64 in a
        // texture 256 wide give 0.5 and 0.25. A texture that is not the sprite's is shown whole on
        // a 1 by 1 mesh.
        if (_currentSprite && _currentSprite->GetTexture() == texture && texture && texture->width > 0 &&
            texture->height > 0) {
            const Engine::Rect r = _currentSprite->TextureRect();
            const auto w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
            _uvRect = {r.x / w, r.y / h, r.width / w, r.height / h};
        } else {
            _uvRect = {0, 0, 1, 1};
            meshWidth = meshHeight = 1.0f;
        }
    }
    _tint = tint;
    mat->SetColor("_Color", tint);
    if (sortingLayer != _sortingLayer || orderInLayer != _orderInLayer) {
        if (auto* renderer = mr.Get()) {
            renderer->SetSortingLayerID(sortingLayer);
            renderer->SetSortingOrder(orderInLayer);
        }
        _sortingLayer = sortingLayer;
        _orderInLayer = orderInLayer;
    }
    GenerateMesh();
}

void WavySprite::GenerateMesh() {
    if (!mesh) return;
    vertices.clear();
    uvs.clear();
    colors.clear();
    const int dx = std::clamp(divisionsX, 0, kMaxDivisions);
    const int dy = std::clamp(divisionsY, 0, kMaxDivisions);
    // Divisions are the inner grid lines, so the default 10 gives 12 columns and 12 rows: 144
    // vertices and 242 triangles.
    const int columns = dx + 2, rows = dy + 2;
    triangles.clear();
    triangles.reserve(static_cast<std::size_t>((columns - 1) * (rows - 1) * 6));
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            const float u = static_cast<float>(j) / static_cast<float>(dx + 1);
            const float v = static_cast<float>(i) / static_cast<float>(dy + 1);
            // The origin is the middle of the bottom edge: x runs from minus half the width to
            // plus half, y from 0 up.
            vertices.push_back({(u - 0.5f) * meshWidth, v * meshHeight, 0.0f});
            uvs.push_back({_uvRect.x + u * _uvRect.width, _uvRect.y + v * _uvRect.height, 0.0f});
            // Each vertex past the first row and column closes the cell behind it, whose other
            // corners are already in the list. With 12 columns, i = 1 and j = 1 give the corners
            // 0, 12, 13 and 1.
            if (i > 0 && j > 0) {
                const int a = (i - 1) * columns + (j - 1), b = i * columns + (j - 1);
                const int c = i * columns + j, d = (i - 1) * columns + j;
                triangles.insert(triangles.end(), {a, b, c, c, d, a});
            }
        }
    }
    mesh->Clear();
    mesh->SetVertices(vertices);
    mesh->SetUVs(0, uvs);
    mesh->SetColors(colors);
    mesh->SetTriangles(triangles, 0);
}

}  // namespace Vorn::Items::Skins
