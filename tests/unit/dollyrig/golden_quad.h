// The golden quad of the renderer tests: a 112 x 176 frame whose content has the frame's own aspect, and
// a quad at depth 1 that fills it from the camera at the origin. Its 64 x 64 texture has a red top-left,
// green top-right, blue bottom-left and white bottom-right quadrant. The vertices are as the camera mover
// leaves them after normalising a mesh built with y pointing down: scale 1, y negated, and the near plane
// at (1 - 0.07) x 0.5.
#ifndef TESTS_UNIT_DOLLYRIG_GOLDEN_QUAD_H
#define TESTS_UNIT_DOLLYRIG_GOLDEN_QUAD_H

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "dollyrig/core/mesh_types.h"

namespace golden {

using Rgba = std::array<int, 4>;

inline constexpr int kWidth = 112;
inline constexpr int kHeight = 176;
inline constexpr float kContentAspect = 112.0F / 176.0F;
inline constexpr float kFov = 53.130104F;
inline constexpr float kZNear = 0.465F;

inline constexpr Rgba kRed = {255, 0, 0, 255};
inline constexpr Rgba kGreen = {0, 255, 0, 255};
inline constexpr Rgba kBlue = {0, 0, 255, 255};
inline constexpr Rgba kWhite = {255, 255, 255, 255};
inline constexpr Rgba kClearBlack = {0, 0, 0, 0};
inline constexpr Rgba kGrey = {128, 128, 128, 255};

// A texture of `width` x `height` RGBA pixels in the four quadrant colours, owned by the mesh (new[]).
inline void SetQuadrantTexture(OHOS::Media::Camera::Mesh &mesh, uint32_t width, uint32_t height) {
    delete[] mesh.texture.data;
    mesh.texture.data = new uint8_t[static_cast<size_t>(width) * height * 4];
    mesh.texture.width = width;
    mesh.texture.height = height;
    for (uint32_t r = 0; r < height; ++r) {
        for (uint32_t c = 0; c < width; ++c) {
            const bool bottom = r >= height / 2;
            const bool right = c >= width / 2;
            const Rgba colour = bottom ? (right ? kWhite : kBlue) : (right ? kGreen : kRed);
            uint8_t *pixel = mesh.texture.data + (static_cast<size_t>(r) * width + c) * 4;
            for (int k = 0; k < 4; ++k) {
                pixel[k] = static_cast<uint8_t>(colour[k]);
            }
        }
    }
}

inline void FillQuad(OHOS::Media::Camera::Mesh &mesh) {
    constexpr float x = 0.3181818F;
    constexpr float y = 0.5F;
    const float vertices[] = {-x, y, 1, x, y, 1, -x, -y, 1, x, -y, 1};
    const float texCoords[] = {0, 0, 1, 0, 0, 1, 1, 1};
    const uint32_t triangles[] = {0, 2, 1, 1, 2, 3};
    ASSERT_TRUE(mesh.Create(4, 2));
    std::memcpy(mesh.vertices, vertices, sizeof(vertices));
    std::memcpy(mesh.texCoords, texCoords, sizeof(texCoords));
    std::memcpy(mesh.triangles, triangles, sizeof(triangles));
    mesh.vertexFloats = 12;
    mesh.texCoordFloats = 8;
    mesh.indexCount = 6;
    mesh.zNear = kZNear;
    SetQuadrantTexture(mesh, 64, 64);
}

inline Rgba PixelAt(const unsigned char *frame, int width, int row, int col) {
    const unsigned char *p = frame + (static_cast<size_t>(row) * width + col) * 4;
    return {p[0], p[1], p[2], p[3]};
}

inline std::string Describe(const Rgba &p) {
    return "(" + std::to_string(p[0]) + ", " + std::to_string(p[1]) + ", " + std::to_string(p[2]) + ", " +
           std::to_string(p[3]) + ")";
}

// The four quadrant centres of the frame when the quad fills it (camera at the origin).
inline void ExpectFullFrameQuadrants(const unsigned char *frame) {
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(PixelAt(frame, kWidth, 44, 28), kRed) << Describe(PixelAt(frame, kWidth, 44, 28));
    EXPECT_EQ(PixelAt(frame, kWidth, 44, 84), kGreen) << Describe(PixelAt(frame, kWidth, 44, 84));
    EXPECT_EQ(PixelAt(frame, kWidth, 132, 28), kBlue) << Describe(PixelAt(frame, kWidth, 132, 28));
    EXPECT_EQ(PixelAt(frame, kWidth, 132, 84), kWhite) << Describe(PixelAt(frame, kWidth, 132, 84));
}

inline std::vector<unsigned char> CopyFrame(const unsigned char *frame) {
    return std::vector<unsigned char>(frame, frame + static_cast<size_t>(kWidth) * kHeight * 4);
}

}  // namespace golden

#endif
