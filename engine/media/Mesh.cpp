/*
 * Fills and empties the lists of a mesh, refusing with a logged error what it cannot hold: a
 * second texture channel, a second sub-mesh or an index without a vertex.
 */
#include "engine/media/Mesh.h"

#include "engine/core/Log.h"

namespace Engine {

void Mesh::Clear() {
    _vertices.clear();
    _uvs.clear();
    _colors.clear();
    _triangles.clear();
}

void Mesh::SetUVs(int channel, std::vector<Vector3> uvs) {
    if (channel != 0) {
        Log::Error("Mesh '" + _name + "' keeps texture coordinates of channel 0 only");
        return;
    }
    _uvs = std::move(uvs);
}

void Mesh::SetTriangles(std::vector<int> triangles, int submesh) {
    if (submesh != 0) {
        Log::Error("Mesh '" + _name + "' has one sub-mesh only");
        return;
    }
    // Indexes past the vertices would make a front end read out of bounds.
    for (int i : triangles) {
        // Checked before the move, so one bad index leaves the old triangles whole. With 4
        // vertices, 3 passes and 4 does not.
        if (i < 0 || i >= VertexCount()) {
            Log::Error("Mesh '" + _name + "': triangle index " + std::to_string(i) + " outside " +
                       std::to_string(VertexCount()) + " vertices; set the vertices first");
            return;
        }
    }
    _triangles = std::move(triangles);
}

}  // namespace Engine
