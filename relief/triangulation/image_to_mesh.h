// Contour relief of an image: the foreground's outlines (with holes) are found, the foreground is
// triangulated in the image plane with interior samples, and that flat mesh is lifted into a slab whose
// caps bulge with the distance from the outline. Outputs are flat lists, parallel per vertex (3 position,
// 3 normal and 2 texture floats), with whole triangles.
//
// Use: construct, SetXYStep, SetZStep, SetThickness, SetExpand, SetSmoothStep, Export3dMesh once,
// CalculateUV, destroy. The stages and fields are public so that tests can drive and read them.
#ifndef RELIEF_TRIANGULATION_IMAGE_TO_MESH_H
#define RELIEF_TRIANGULATION_IMAGE_TO_MESH_H

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kzo::mlw {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;
};

// Order of points kept in ordered sets: by y, then by x, values within 1e-6 counting as equal.
bool operator<(const Vector2 &a, const Vector2 &b);

// A 3D position or normal; a triangle keeps its three vertex indices in the three floats (exact below
// 2^24, read back by truncation).
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// The closed rings of planar vertex indices of one contour.
struct ComponentVertexInfo {
    std::vector<std::vector<uint32_t>> rings;
};

// Componentwise bounds, min starting at the largest float and max at its negative.
void GetAABB(const std::vector<Vector3> &points, Vector3 &min, Vector3 &max);

// Lays runs within `epsilon` of their chord onto it; out has as many points as in.
void SimplifyContour(const std::vector<Vector2> &in, std::vector<Vector2> &out, float epsilon);
// Distance from p to the segment a-b, and the point of that segment nearest to p.
float DistanceFromPointToLine(const Vector2 &p, const Vector2 &a, const Vector2 &b);
Vector2 NearestPointInLine(const Vector2 &p, const Vector2 &a, const Vector2 &b);
// Erases the entries listed in `removed` (sorted) from every ring and renumbers the rest.
void RefreshContoursIndex(std::vector<std::vector<uint32_t>> &rings, const std::vector<uint64_t> &newIndex,
                          const std::vector<uint64_t> &removed);

class ImageToMeshImpl {
public:
    // `bytes` holds height rows of width × channels bytes, packed.
    ImageToMeshImpl(std::vector<uint8_t> bytes, uint32_t width, uint32_t height, uint32_t channels);
    ~ImageToMeshImpl();
    ImageToMeshImpl(const ImageToMeshImpl &) = delete;
    ImageToMeshImpl &operator=(const ImageToMeshImpl &) = delete;

    // Stored as given; the caller sets them in this order before the export. Steps are clamped by
    // ReviseStep where they are used.
    void SetXYStep(uint32_t step);
    void SetZStep(uint32_t step);
    void SetThickness(float thickness);
    void SetExpand(float expand2d, float expand3dFace, float expand3dSide);
    void SetSmoothStep(uint32_t step);
    // min(max(step, 1), maxSide / 2), and 1 for an image of one pixel's side.
    uint32_t ReviseStep(uint32_t step) const;

    // Builds the relief once and appends it, centred on its bounding box, y pointing up, scaled so that
    // the largest extent is meshSize (scale 1 when |meshSize| or that extent is at most 1e-6); modelSize
    // gets the scaled extents. An empty or inconsistent image, settings SettingsUsable refuses, or a
    // mesh too large for float-held indices leave every output untouched, with one error line.
    void Export3dMesh(std::vector<float> &vertices, std::vector<float> &normals, std::vector<uint32_t> &indices,
                      float meshSize, Vector3 &modelSize);
    // Appends two floats per vertex: x and y over the vertices' bounding box, the longer side spanning
    // 0 to 1 and the shorter one centred on 0.5.
    void CalculateUV(std::vector<float> &uvs);

    // The three stages; false when the mesh would be too large (the error line is logged).
    bool Convert2D();
    bool Convert3D();
    void ExpandMesh();
    std::vector<Vector3> ComputeVertexNormals() const;

    // Planar mesh steps.
    uint32_t FindPoint(float x, float y);
    void ProcessContour(ComponentVertexInfo &info, const std::vector<Vector2> &contour);
    void Triangulation2D(const std::vector<std::vector<Vector2>> &contours);
    void SimplifyContours();
    void RefreshContours();
    void RefreshContoursSubFunc(const std::vector<uint64_t> &newIndex, const std::vector<uint64_t> &removed);

    // False, with one error line naming the value, unless the thickness is finite and above 0, the three
    // expand factors are finite and meshSize is finite and not negative.
    bool SettingsUsable(float meshSize) const;

    // Components' contour indices in ascending order: the walk order of the side walls and of the
    // snapping (the map itself has no order).
    std::vector<uint32_t> ComponentOrder() const;

    std::vector<uint8_t> imageData;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t channels = 0;
    std::unordered_map<uint32_t, ComponentVertexInfo> components;
    std::vector<Vector2> planarVertices;
    std::vector<Vector3> planarTriangles;
    std::vector<float> planarDistances;
    std::vector<Vector3> vertices;
    std::vector<Vector3> triangles;
    std::vector<float> offsets;
    std::vector<Vector3> normals;
    uint32_t maxSide = 0;
    uint32_t xyStep = 0;
    uint32_t zStep = 0;
    float thickness = 1.0f;
    float expand2d = 1.0f;
    float expand3dFace = 1.0f;
    float expand3dSide = 1.0f;
    uint32_t smoothStep = 1;
    bool converted = false;

private:
    // FindPoint's index: planar vertices by grid cell, so a lookup reads a few cells, not every vertex.
    std::unordered_map<uint64_t, std::vector<uint32_t>> pointCells_;
};

}  // namespace kzo::mlw

#endif
