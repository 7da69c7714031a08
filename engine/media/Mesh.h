/*
 * Stores a mesh as separate lists of vertices, texture coordinates, colours and triangle indexes.
 * Triangles are checked against the current vertex count when they are set, so vertices go in
 * first. The list getters return references to the lists themselves, and MeshPtr shares one
 * mutable mesh, so a change through one holder shows for the others.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace Engine {

/// Triangles over vertices with texture coordinates and colours, in the owner's local space.
class Mesh {
public:
    explicit Mesh(std::string name = "Mesh") : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// Empties every list.
    void Clear();
    const std::vector<Vector3>& Vertices() const { return _vertices; }
    // Taken by value and moved in, so a caller that moves its vector too pays for no copy.
    void SetVertices(std::vector<Vector3> vertices) { _vertices = std::move(vertices); }
    /// Channel 0 only.
    const std::vector<Vector3>& UVs() const { return _uvs; }
    void SetUVs(int channel, std::vector<Vector3> uvs);
    const std::vector<Color>& Colors() const { return _colors; }
    void SetColors(std::vector<Color> colors) { _colors = std::move(colors); }
    /// Three indexes per triangle, sub-mesh 0.
    const std::vector<int>& Triangles() const { return _triangles; }
    void SetTriangles(std::vector<int> triangles, int submesh = 0);
    int VertexCount() const { return static_cast<int>(_vertices.size()); }

private:
    std::string _name;
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _uvs;
    std::vector<Color> _colors;
    std::vector<int> _triangles;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace Engine
