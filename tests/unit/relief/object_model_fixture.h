// A hand-made object model: a 4-vertex, 2-triangle slab and an 8-vertex, 12-triangle stroke box,
// with coordinates that print alike with 6 and 9 significant digits, and a 2 × 2 texture.
#ifndef TESTS_UNIT_RELIEF_OBJECT_MODEL_FIXTURE_H
#define TESTS_UNIT_RELIEF_OBJECT_MODEL_FIXTURE_H

#include "relief/mesh/object_to_mesh_impl.h"

namespace relief_test {

inline void FillObjectModel(ObjectToMeshImpl &model) {
    model.objectMesh.vertices = {
        {-0.5f, -0.5f, 0.125f}, {0.5f, -0.5f, 0.125f}, {0.5f, 0.5f, 0.125f}, {-0.5f, 0.5f, 0.125f}};
    model.objectMesh.normals.assign(4, {0.0f, 0.0f, 1.0f});
    model.objectMesh.uvs = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
    model.objectMesh.triangles = {{0, 1, 2}, {0, 2, 3}};

    const float s = 0.75f;
    model.strokeMesh.vertices = {{-s, -s, -0.25f}, {s, -s, -0.25f}, {s, s, -0.25f}, {-s, s, -0.25f},
                                 {-s, -s, 0.25f},  {s, -s, 0.25f},  {s, s, 0.25f},  {-s, s, 0.25f}};
    model.strokeMesh.normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1},
                                {0, 0, 1},  {0, 0, 1},  {0, 0, 1},  {0, 0, 1}};
    model.strokeMesh.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}};
    model.strokeMesh.triangles = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                                  {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};

    // B, G, R, A: red, green, blue, half-transparent white.
    model.texture = {0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 255, 255, 255, 255, 128};
    model.textureWidth = 2;
    model.textureHeight = 2;
}

}  // namespace relief_test

#endif
