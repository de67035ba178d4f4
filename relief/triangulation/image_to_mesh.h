// Contour relief of an image: the image's contours triangulated and lifted into a mesh. Outputs are
// flat lists, parallel per vertex (3 position, 3 normal and 2 texture floats), with whole triangles.
#ifndef RELIEF_TRIANGULATION_IMAGE_TO_MESH_H
#define RELIEF_TRIANGULATION_IMAGE_TO_MESH_H

#include <cstdint>
#include <vector>

namespace kzo::mlw {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

class ImageToMeshImpl {
public:
    // `bytes` holds height rows of width × channels bytes, packed.
    ImageToMeshImpl(std::vector<uint8_t> bytes, uint32_t width, uint32_t height, uint32_t channels);
    ~ImageToMeshImpl();
    ImageToMeshImpl(const ImageToMeshImpl &) = delete;
    ImageToMeshImpl &operator=(const ImageToMeshImpl &) = delete;

    // Stored as given; the caller sets them in this order before the export.
    void SetXYStep(uint32_t step);
    void SetZStep(uint32_t step);
    void SetThickness(float thickness);
    void SetExpand(float expand2d, float expand3dFace, float expand3dSide);
    void SetSmoothStep(uint32_t step);

    // Appends the relief, centred on its bounding box, y pointing up, scaled so that the largest extent
    // is meshSize (scale 1 when meshSize or that extent is at most 1e-6); modelSize gets the scaled
    // extents. An empty image, or settings SettingsUsable refuses, leave every output untouched.
    void Export3dMesh(std::vector<float> &vertices, std::vector<float> &normals, std::vector<uint32_t> &indices,
                      float meshSize, Vector3 &modelSize);
    // Appends two floats per exported vertex: x and y over the vertices' bounding box, the longer side
    // spanning 0 to 1 and the shorter one centred on 0.5.
    void CalculateUV(std::vector<float> &uvs);

private:
    // False, with one error line naming the value, unless the thickness is finite and above 0, the three
    // expand factors are finite and meshSize is finite and not negative.
    bool SettingsUsable(float meshSize) const;

    std::vector<uint8_t> imageData_;
    uint32_t width_ = 0;
    uint32_t height_ = 0;
    uint32_t channels_ = 0;
    uint32_t xyStep_ = 0;
    uint32_t zStep_ = 0;
    float thickness_ = 1.0f;
    float expand2d_ = 1.0f;
    float expand3dFace_ = 1.0f;
    float expand3dSide_ = 1.0f;
    uint32_t smoothStep_ = 1;
    std::vector<Vector3> meshVertices_;  // in image coordinates, y down
};

}  // namespace kzo::mlw

#endif
