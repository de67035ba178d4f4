// Scenes for the mesh inpainter tests: photos, depth maps and an inpainter with a held colour network.
#ifndef TESTS_UNIT_DOLLYRIG_MESH_TEST_SUPPORT_H
#define TESTS_UNIT_DOLLYRIG_MESH_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "dollyrig/core/mesh/mesh_inpainter.h"
#include "platform/testing.h"

namespace dollyrig_test {

using OHOS::Media::Camera::Mat;

inline Mat<unsigned char> GreyPhoto(int rows, int cols, unsigned char value = 200) {
    Mat<unsigned char> photo;
    EXPECT_EQ(photo.Create(rows, cols, 3, OHOS::Media::Camera::FORMAT_BGR), 0);
    std::fill(photo.data, photo.data + photo.ValueCount(), value);
    return photo;
}

// depthAt(row, col) for every pixel.
inline Mat<float> DepthMap(int rows, int cols, const std::function<float(int, int)> &depthAt) {
    Mat<float> depth;
    EXPECT_EQ(depth.Create(rows, cols, 1, OHOS::Media::Camera::FORMAT_GRAY), 0);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) depth.data[static_cast<size_t>(r) * cols + c] = depthAt(r, c);
    }
    return depth;
}

// 1.0 in columns [0, split), 4.0 from there on.
inline Mat<float> StepDepth(int rows, int cols, int split) {
    return DepthMap(rows, cols, [split](int, int c) { return c < split ? 1.0f : 4.0f; });
}

// A mesh inpainter whose holder carries an initialised colour network.
class MeshFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::testing::Reset();
        Refill();
    }
    void TearDown() override { platform::testing::Reset(); }
    void Refill() {
        holder_ = std::make_unique<OHOS::Media::Camera::RGBInpainter>();
        ASSERT_EQ(holder_->Initialize(), 0);
    }
    // ProcessInit and the edge stages on a grey photo of the depth map's size.
    void Edges(const Mat<float> &depth) {
        ASSERT_EQ(inpainter_.ProcessInit(GreyPhoto(depth.rows, depth.cols), depth), 0u);
        ASSERT_EQ(inpainter_.ProcessEdges(), 0u);
    }
    // ... and the layers.
    void Layers(const Mat<float> &depth) {
        Edges(depth);
        ASSERT_EQ(inpainter_.RegionGrow(), 0u);
        ASSERT_EQ(inpainter_.MergeLayers(), 0u);
    }

    std::unique_ptr<OHOS::Media::Camera::RGBInpainter> holder_;
    OHOS::Media::Camera::MeshInpainter inpainter_{&holder_};
};

}  // namespace dollyrig_test

#endif
