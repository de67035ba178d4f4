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
#include <utility>
#include <vector>

#include "multimedia/image_framework/image/pixelmap_native.h"
#include "relief/mesh/relief_mesh.h"

class ObjectToMeshImpl {
public:
    // Object outline (relief/mesh/object_outline*.cpp). Polygons hold (row, column) in mask coordinates.
    using PolygonPoint = std::pair<float, float>;
    using Polygon = std::vector<PolygonPoint>;
    using Pixel = std::pair<int, int>;  // (row, column); (-1, -1) is none
    using Contour = std::vector<Pixel>;
    enum ContourType : int { kOuterBorder = 0, kHoleBorder = 1 };

    // Crops the object (alpha != 0) of an RGBA_8888 pixel map into `texture` and builds `meshMask`. Works on
    // scaled copies (longer side above 3840, object above 950); the caller's pixel map is left as it is.
    bool SetPixelMap(OH_PixelmapNative *pixelMap, uint32_t width, uint32_t height, uint32_t stride);
    // Narrows `box` (min column, min row, max column, max row; start values on entry) to the object.
    void GetBoundingBox(const uint8_t *pixels, uint32_t width, uint32_t height, uint32_t stride,
                        std::array<int, 4> &box);
    // `box` with exclusive maxima, inside the pixels.
    void GetCroppedObjectPixel(const uint8_t *pixels, uint32_t stride, const std::array<int, 4> &box);
    // `mask`: textureWidth by textureHeight.
    void ScaleCroppedObjectPixel(const std::vector<uint8_t> &mask);
    // Copies the pixels of rows first.first ... end.first - 1 and columns first.second ... end.second - 1
    // (clamped to the texture) between two texture-sized RGBA buffers.
    void PasteHoleRegion(uint8_t *dst, const uint8_t *src, Pixel first, Pixel end) const;
    // Appends the hole outlines of meshMask.
    bool GetObjectPolygon(std::vector<Polygon> &polygons);
    // `mask` is meshWidth by meshHeight; it is overwritten by contour labels.
    bool GetInternalPolygons(std::vector<uint8_t> &mask, std::vector<Polygon> &polygons, float tolerance);
    void RasterScan(std::vector<uint8_t> &mask, std::vector<Contour> &contours, std::vector<ContourType> &types);
    // True when the border closed and was appended.
    bool BoardFollow(std::vector<uint8_t> &mask, Pixel start, Pixel previous, int label,
                     std::vector<Contour> &contours);
    Pixel FindNeighbor(const std::vector<uint8_t> &mask, Pixel current, Pixel previous) const;
    static void ApproximatePolyDP(const Contour &contour, Polygon &polygon, float tolerance);
    static void DouglasPeuckerRecursive(const Contour &contour, size_t first, size_t last, std::vector<bool> &keep,
                                        float tolerance);
    static float PerpendicularDistance(Pixel point, Pixel lineStart, Pixel lineEnd);
    static void BSplineSmoothPolygon(Polygon &polygon, float weight, int step, bool densify);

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

    std::vector<uint8_t> texture;   // B, G, R, A, rows packed
    std::vector<uint8_t> meshMask;  // meshWidth by meshHeight: 255 inside the object, 0 outside
    int textureWidth = 0;
    int textureHeight = 0;
    int meshWidth = 0;
    int meshHeight = 0;
    int margin = 0;   // border width in mask pixels
    Mesh objectMesh;  // the slab, carrying the picture
    Mesh strokeMesh;  // the stroke with the floor, carrying the preset material
};

#endif
