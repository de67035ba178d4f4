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
#include "relief/mesh/distance_pixel.h"
#include "relief/mesh/image_processor.h"
#include "relief/mesh/relief_mesh.h"

class ObjectToMeshImpl {
public:
    ObjectToMeshImpl();
    ~ObjectToMeshImpl();
    ObjectToMeshImpl(const ObjectToMeshImpl &) = delete;
    ObjectToMeshImpl &operator=(const ObjectToMeshImpl &) = delete;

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

    // Pipeline (relief/mesh/object_model_pipeline.cpp): the slab, the stroke with its floor, the model size
    // and the texture from an RGBA_8888 pixel map of `stride` bytes a row (at least 4 x width).
    bool GenerateMesh(OH_PixelmapNative *pixelMap, uint32_t width, uint32_t height, uint32_t stride);
    // The best axis-aligned box of the first `count` vertices over turns of 0, 9, ... 72 degrees.
    void CalObjectMeshOBB(const Mesh &mesh, size_t count);
    // Spreads the object's colour into its transparent rim; hole regions get the wider fill.
    void ProcessTexture(const std::vector<Polygon> &polygons);
    // From normalised mask coordinates (before TransformMesh) to texture coordinates, first `count` vertices.
    void CalObjectTexCoord(Mesh &mesh, size_t count) const;
    // From normalised mask coordinates to model units, centred on the origin.
    void TransformMesh(Mesh &mesh) const;
    void GetObjectSize(float &xSize, float &ySize, float &zSize) const;

    // Stroke polygons (relief/mesh/object_stroke_polygons.cpp, object_stroke_alignment.cpp): `stroke` gets the
    // inner ring (the outline closed over gaps narrower than about 4m) and the outer ring (m further out).
    bool GetStrokePolygon(std::vector<Polygon> &stroke, int m);
    // Squared distances of every pixel to the nearest source: mask > 128 with `polarity`, mask < 128 without.
    void GetDistField(const std::vector<uint8_t> &mask, std::vector<relief::Pixel> &field, bool polarity) const;
    void SetInitialField(const std::vector<uint8_t> &mask, std::vector<relief::Pixel> &field, bool polarity) const;
    // (dx, dy) is the step from `neighbour` to `pixel`.
    static void ComparePixel(relief::Pixel &pixel, const relief::Pixel &neighbour, int dx, int dy);
    // Inner pixels of `mask` become 255 nearer than `radius` to a source (Dilate) or farther (Erode), else 0;
    // the outermost rows and columns keep their values.
    void Dilate(std::vector<uint8_t> &mask, const std::vector<relief::Pixel> &field, int radius) const;
    void Erode(std::vector<uint8_t> &mask, const std::vector<relief::Pixel> &field, int radius) const;
    // Appends the simplified, smoothed outline of the largest outer border; `mask` is overwritten by labels.
    bool GetExternalPolygons(std::vector<uint8_t> &mask, std::vector<Polygon> &polygons, float tolerance);
    // Makes both rings of `stroke` the same length with point i of one facing point i of the other, about m
    // apart. False when no inner point has an outer partner near m.
    bool AlignPolygons(std::vector<Polygon> &stroke, int m);
    // relations[i]: the outer partner of inner point i, or -1.
    static void BuildRelations(const Polygon &inner, const Polygon &outer, std::vector<int> &relations, int m);
    // Clears each relation that steps back round the outer ring (by more than half of it, counted from the last
    // one kept), so that the partners rise round the ring.
    static void CorrectRelations(std::vector<int> &relations, size_t outerSize);
    // Resamples `inner` to the outer ring's count; `pairs` are (inner, outer) indices rising in both.
    static void UpdateInnerPolygon(Polygon &inner, const Polygon &outer, const std::vector<std::pair<int, int>> &pairs);
    // lengths[i]: the ring's length from point 0 to point i; lengths[n] the whole closed ring.
    static void ParameterizeLength(const Polygon &ring, std::vector<float> &lengths);
    // `out`: the point at length `value` along the ring (lengths from ParameterizeLength), searching from segment
    // `start`; returns the segment used.
    static size_t InterpolatePoint(const Polygon &ring, const std::vector<float> &lengths, PolygonPoint &out,
                                   float value, size_t start);
    // Evens out the outer ring's sides (drops short straight ones, splits long ones) and the inner ring alike.
    static void UniformPolygonPoints(Polygon &inner, Polygon &outer);
    // Side i runs from point i - 1 to point i (side 0 from the last point).
    static void CalLengthAndDirection(const Polygon &ring, std::vector<float> &lengths,
                                      std::vector<PolygonPoint> &directions, float &mean);
    // True when the ring goes on nearly straight from one side to the next.
    static bool CheckRedundantPoint(const PolygonPoint &direction, const PolygonPoint &nextDirection);
    // Appends the points at 1/parts ... (parts - 1)/parts of the way from `from` to `to`.
    static void InsertPoints(const PolygonPoint &from, const PolygonPoint &to, int parts, Polygon &ring);
    // Sides from point i to point i + 1 of the closed ring, and their mean.
    static void CalPolygonSideLength(const Polygon &ring, std::vector<float> &lengths, float &mean);

    // Meshes (relief/mesh/object_stroke_mesh.cpp, object_slab_mesh.cpp). Vertices start in normalised mask
    // coordinates: x = column / (meshWidth - 1), y = (meshHeight - 1 - row) / (meshHeight - 1).
    // The rounded rim from the two aligned rings; `stroke` is replaced by its eight rings, 0 outermost.
    void BuildStrokeMesh(Mesh &mesh, std::vector<Polygon> &stroke);
    void ChamferStroke(std::vector<Polygon> &rings, std::vector<float> &heights) const;
    // Per point, n the unit direction from inner to outer: a = outer - 0.65 m n, b = a + (0.65 m / 0.6) n,
    // q = inner + 0.1 m n.
    void CalChamferPolygon(const Polygon &inner, const Polygon &outer, Polygon &a, Polygon &b, Polygon &q) const;
    // The outer closure and the bands of the front and back rings; `frontCount` is 8d.
    static void BuildChamferTriangles(Mesh &mesh, size_t &triangleCount, int frontCount, int d);
    static void CalSmoothStrokeNormal(Mesh &mesh, int d);
    // One relaxation of rings 0 to 6 on both sides towards their neighbours; ring 7 stays.
    static void SmoothStroke(Mesh &mesh, int d, const std::vector<std::vector<int>> &neighbours);
    // diffs[v - first]: the distance-weighted mean of v's neighbours minus v, for first <= v < end.
    static void CalStrokeDiff(const Mesh &mesh, int first, int end, const std::vector<std::vector<int>> &neighbours,
                              std::vector<std::array<float, 3>> &diffs);
    // The slab: front and back faces from the triangulation `indices` of all rings, and the hole walls.
    // Drops the triangles whose area is below 1e-6 of the mean or that turn against the others: collinear
    // outline points give slivers whose rounding may turn them to face the wrong way.
    static void DropDegenerateTriangles(const std::vector<std::array<float, 3>> &vertices,
                                        std::vector<uint32_t> &indices);
    void BuildObjectMesh(Mesh &mesh, const std::vector<Polygon> &polygons, const std::vector<uint32_t> &indices);
    static void BuildObjectTriangles(Mesh &mesh, const std::vector<uint32_t> &indices,
                                     const std::vector<size_t> &ringSizes, size_t pointCount, size_t indexCount);
    // Appends the slab to the stroke mesh, each face 0.001 nearer the middle.
    static void AddMeshAsFloor(const Mesh &slab, Mesh &stroke, size_t pointCount, size_t indexCount);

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

    std::string reservedName;  // no stage reads these two: kept empty
    std::string reservedPath;
    std::vector<uint8_t> texture;   // B, G, R, A, rows packed
    std::vector<uint8_t> meshMask;  // meshWidth by meshHeight: 255 inside the object, 0 outside
    int textureWidth = 0;
    int textureHeight = 0;
    int meshWidth = 0;
    int meshHeight = 0;
    int margin = 0;   // border width in mask pixels
    Mesh objectMesh;  // the slab, carrying the picture
    Mesh strokeMesh;  // the stroke with the floor, carrying the preset material
    ImageProcessor imageProcessor;
    std::array<float, 2> modelSize{};  // larger, smaller side in model units
    float modelZSize = 0.0f;
};

#endif
