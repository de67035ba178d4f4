// Small record fixtures for the person and crop-rule tests.
#ifndef AESTHETIC_COMPOSITION_TESTS_PEOPLE_TEST_SUPPORT_H
#define AESTHETIC_COMPOSITION_TESTS_PEOPLE_TEST_SUPPORT_H

#include <gtest/gtest.h>
#include <hilog/log.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "aesthetic/composition/crop_params.h"
#include "aesthetic/interface/records/composition_data.h"
#include "single_salient_double.h"
#include "tests/unit/gracelens/test_logs.h"

// Status -1 counts as failed segmentation, so a lone person gets no body from it until a test sets
// 0.
inline std::unique_ptr<AestheticCompositionData> request(Point screen, Point image) {
    auto data = std::make_unique<AestheticCompositionData>();
    data->deviceInfo = screen;
    data->pixelMapInfo = image;
    data->metadata.segInfo.status = -1;
    return data;
}

inline Face faceAt(Rect rect, double yaw = 0.0, std::vector<Point> points = {}) {
    Face face;
    face.rect = rect;
    face.pose.yaw = yaw;
    face.points = std::move(points);
    return face;
}

// A 17-point skeleton with the listed key points present (score 0.9) at the given positions and the
// others absent (score 0).
inline Bones skeleton(Rect rect, const std::vector<std::pair<size_t, Point>> &present, size_t count = 17) {
    Bones bones;
    bones.rect = rect;
    bones.points.assign(count, Point{0, 0, 0.0});
    for (const auto &[index, point] : present) {
        // Indices past the end are dropped, so one list also serves shorter skeletons: with a
        // count of 16, point 16 vanishes.
        if (index < count) {
            // The score passed in is ignored; a test that needs a weak point lowers it afterwards.
            bones.points[index] = Point{point.x, point.y, 0.9};
        }
    }
    return bones;
}

inline void expectRect(const Rect &actual, const Rect &expected) { EXPECT_EQ(actual.toString(), expected.toString()); }

// Sums are taken in 64 bits so that a large x plus width cannot wrap round and pass. A crop that
// ends exactly on the image border counts as inside.
inline bool cropInside(const Rect &crop, const Point &image) {
    return crop.x >= 0 && crop.y >= 0 && static_cast<int64_t>(crop.x) + crop.width <= image.x &&
           static_cast<int64_t>(crop.y) + crop.height <= image.y;
}

class PeopleTest : public ::testing::Test {
protected:
    // Logs and recorded calls outlive a fixture object; without this, checks would match leftovers
    // of an earlier test.
    void SetUp() override {
        platform::testing::Reset();
        salient_double::reset();
    }
};

#endif
