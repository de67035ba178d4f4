// The relief mesh of the object models: parallel per-vertex lists and index triangles.
#ifndef RELIEF_MESH_RELIEF_MESH_H
#define RELIEF_MESH_RELIEF_MESH_H

#include <array>
#include <vector>

// One texture coordinate and one unit normal per vertex, at the vertex's index. Copies are deep.
struct Mesh {
    std::vector<std::array<float, 3>> vertices;
    std::vector<std::array<float, 2>> uvs;
    std::vector<std::array<float, 3>> normals;
    std::vector<std::array<int, 3>> triangles;
};

#endif
