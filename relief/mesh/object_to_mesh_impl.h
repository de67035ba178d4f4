// Thickened object model: the object slab carrying the picture, the stroke around it with the floor,
// and the texture. The pipeline stages fill the members; the writers put them into PNG, glTF and OBJ
// files with one of five material presets. Nothing throws; failures are return values and error lines.
#ifndef RELIEF_MESH_OBJECT_TO_MESH_IMPL_H
#define RELIEF_MESH_OBJECT_TO_MESH_IMPL_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "relief/mesh/relief_mesh.h"

class ObjectToMeshImpl {
public:
    // Leads every log line of the class.
    static constexpr const char *kLogName = "ObjectToMeshImpl";

    // Writes dir + name + ".png" (the texture), then the preset's ".gltf" and ".bin" (0 SSS, 1 Resin,
    // 2 Metal, 3 Clay, any other value Default), then ".obj". Resin reads the "texture" path of
    // materialProps, Clay "textureN" and "textureR". False when any of the files fails; nothing
    // else is written when the texture fails.
    bool SaveMesh2Gltf(const std::string &dir, const std::string &name, int32_t materialType,
                       const std::array<float, 4> &baseColor,
                       const std::unordered_map<std::string, std::string> &materialProps);
    // The texture as a PNG file; its bytes are B, G, R, A.
    bool SaveImage(const std::string &path);
    bool SaveMesh2Gltf2SSS(const std::string &dir, const std::string &name,
                           const std::array<float, 4> &baseColor) const;
    bool SaveMesh2Gltf2Resin(const std::string &dir, const std::string &name, const std::string &texturePath) const;
    bool SaveMesh2Gltf2Metal(const std::string &dir, const std::string &name,
                             const std::array<float, 4> &baseColor) const;
    bool SaveMesh2Gltf2Clay(const std::string &dir, const std::string &name, const std::array<float, 4> &baseColor,
                            const std::string &normalTexturePath, const std::string &roughnessTexturePath) const;
    bool SaveMesh2Gltf2Default(const std::string &dir, const std::string &name,
                               const std::array<float, 4> &baseColor) const;
    // The "accessors", "bufferViews" and "buffers" members of the scene, buffer name + ".bin".
    void SaveMesh2Stream(std::ostream &stream, const std::string &name) const;
    // objectMesh then strokeMesh, each as positions, normals, texture coordinates and indices.
    static bool SaveMesh2Bin(const Mesh &objectMesh, const Mesh &strokeMesh, const std::string &path);
    // Appends one mesh at `position` (in 4-byte words); `buffer` must hold 8 words per vertex and 3
    // per triangle from there.
    static void SaveMesh2Buffer(const Mesh &mesh, std::vector<uint32_t> &buffer, size_t &position);
    // Sets the image type from the path's ending (".png", ".jpg", ".jpeg", ".ktx", each in lower or
    // upper case); other endings leave mimeType as it is.
    static void GetMimeType(const std::string &path, std::string &mimeType);
    // dir + name + ".obj": the vertices of objectMesh, then of strokeMesh, then the faces of both.
    bool SaveMesh2Obj(const std::string &dir, const std::string &name) const;

    std::vector<uint8_t> texture;  // B, G, R, A, rows packed
    int textureWidth = 0;
    int textureHeight = 0;
    Mesh objectMesh;  // the slab, carrying the picture
    Mesh strokeMesh;  // the stroke with the floor, carrying the preset material
};

#endif
