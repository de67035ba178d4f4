/*
 * Checks which numeric settings Export3dMesh accepts, on a picture with a clear foreground so that
 * the settings alone decide the outcome. A table of settings with one unusable value each must
 * leave the outputs as they were and log the name of the offending field. A second test shows that
 * zero is accepted for the mesh size and the expand factors.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/testing.h"
#include "relief/triangulation/image_to_mesh.h"

namespace {

namespace pt = platform::testing;
using kzo::mlw::ImageToMeshImpl;
using kzo::mlw::Vector3;

// A dark 24 x 16 square on a light 48 x 32 picture, 4 bytes a pixel.
std::vector<uint8_t> SquarePicture() {
    std::vector<uint8_t> bytes(48 * 32 * 4, 255);
    for (int row = 8; row < 24; ++row) {
        for (int column = 12; column < 36; ++column) {
            // The fourth byte keeps its 255, so the square differs from its surroundings in colour
            // only.
            for (int channel = 0; channel < 3; ++channel) {
                bytes[(row * 48 + column) * 4 + channel] = 0;
            }
        }
    }
    return bytes;
}

// The case table fills this by position, so reordering the fields would silently move the bad
// values to other settings.
struct Settings {
    float thickness = 2.0f;
    float expand2d = 0.0f;
    float expand3dFace = 0.0f;
    float expand3dSide = 0.0f;
    float meshSize = 1.0f;
};

// The layer count is the thickness over the z step taken as unsigned, a negative size would turn the
// relief inside out, and the files have no text for NaN or an infinity: such settings give no mesh.
TEST(ImageToMeshSettingsTest, NumbersTheReliefCannotUseLeaveEveryOutputUntouched) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char *field;
        Settings settings;
    };
    // One value per row is unusable and the rest are valid, so the field named in the log can only
    // be the one under test. Zero is refused for the thickness, though not for the other settings.
    const Case cases[] = {
        {"thickness", {nan, 0, 0, 0, 1}},     {"thickness", {-1, 0, 0, 0, 1}}, {"thickness", {0, 0, 0, 0, 1}},
        {"thickness", {inf, 0, 0, 0, 1}},     {"expand2d", {2, nan, 0, 0, 1}}, {"expand3dFace", {2, 0, inf, 0, 1}},
        {"expand3dSide", {2, 0, 0, -inf, 1}}, {"meshSize", {2, 0, 0, 0, nan}}, {"meshSize", {2, 0, 0, 0, -1}},
        {"meshSize", {2, 0, 0, 0, inf}},
    };
    for (const Case &c : cases) {
        pt::Reset();
        ImageToMeshImpl mesher(SquarePicture(), 48, 32, 4);
        mesher.SetXYStep(4);
        mesher.SetZStep(1);
        mesher.SetThickness(c.settings.thickness);
        mesher.SetExpand(c.settings.expand2d, c.settings.expand3dFace, c.settings.expand3dSide);
        mesher.SetSmoothStep(0);
        // The 7 tells an untouched vector from one that was cleared on refusal.
        std::vector<float> vertices = {7.0f}, normals, uvs;
        std::vector<uint32_t> indices;
        Vector3 size{1, 2, 3};
        mesher.Export3dMesh(vertices, normals, indices, c.settings.meshSize, size);
        // Called after the refused export on purpose: it must not produce coordinates for a mesh
        // that does not exist.
        mesher.CalculateUV(uvs);
        EXPECT_EQ(vertices, std::vector<float>{7.0f}) << c.field;
        EXPECT_TRUE(normals.empty() && indices.empty() && uvs.empty()) << c.field;
        EXPECT_EQ(size.y, 2.0f) << c.field;
        bool named = false;
        for (const auto &line : pt::Logs()) {
            // rfind with position 0 matches only at the start of the line, and the space after the
            // field name keeps a longer name from matching.
            named |= line.level == 6 &&
                     line.text.rfind(std::string("ImageToMeshImpl Export3dMesh refused ") + c.field + " ", 0) == 0;
        }
        EXPECT_TRUE(named) << c.field;
    }
}

TEST(ImageToMeshSettingsTest, ZeroSizeAndExpandFactorsAreUsable) {
    pt::Reset();
    ImageToMeshImpl mesher(SquarePicture(), 48, 32, 4);
    mesher.SetThickness(2.0f);
    mesher.SetExpand(0.0f, 0.0f, 0.0f);
    std::vector<float> vertices, normals;
    std::vector<uint32_t> indices;
    Vector3 size;
    // The steps and smoothing are left at the mesher's own values here.
    mesher.Export3dMesh(vertices, normals, indices, 0.0f, size);
    EXPECT_FALSE(vertices.empty());
    EXPECT_FALSE(indices.empty());
}

}  // namespace
