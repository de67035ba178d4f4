// Files of the contour relief: flat lists of three floats per vertex and per normal, two per texture
// coordinate and three indices per triangle.
#ifndef RELIEF_MESH_CONTOUR_MESH_WRITERS_H
#define RELIEF_MESH_CONTOUR_MESH_WRITERS_H

#include <cstdint>
#include <string>
#include <vector>

// Writes dir + name + ".gltf" and its buffer dir + name + ".bin". False when either file fails.
bool SaveMesh2Gltf(const std::vector<float> &vertices, const std::vector<float> &normals, const std::vector<float> &uvs,
                   const std::vector<uint32_t> &indices, const std::string &dir, const std::string &name);

// Positions, normals, texture coordinates and indices, each list whole, little-endian, into `buffer`,
// which must hold 4 bytes per value of all four lists.
void SaveMesh2Buffer(const std::vector<float> &vertices, const std::vector<float> &normals,
                     const std::vector<float> &uvs, const std::vector<uint32_t> &indices, std::vector<uint8_t> &buffer);

// "v", "vn" and "f" lines in "%f" notation. False when a list is not made of whole triples or the
// file fails; an empty path writes nothing and succeeds.
bool SaveMesh2Obj(const std::vector<float> &vertices, const std::vector<float> &normals,
                  const std::vector<uint32_t> &indices, const std::string &path);

#endif
