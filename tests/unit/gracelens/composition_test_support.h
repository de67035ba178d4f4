// Records and fixture shared by the composition road's unit tests.
#ifndef TESTS_UNIT_GRACELENS_COMPOSITION_TEST_SUPPORT_H
#define TESTS_UNIT_GRACELENS_COMPOSITION_TEST_SUPPORT_H

#include <gtest/gtest.h>
#include <hilog/log.h>
#include <platform/testing.h>

#include <memory>
#include <string>

#include "aesthetic/interface/records/composition_data.h"
#include "tests/unit/gracelens/composition_doubles.h"
#include "tests/unit/gracelens/test_logs.h"

// A request as the parser leaves it: sizes, a clock request with a grid unit, status 0.
inline std::unique_ptr<AestheticCompositionData> makeRequest(Point device, Point image, int32_t imageType = 0,
                                                             int32_t segStatus = 0) {
    // The caller owns the request and hands the code under test a raw pointer, so the unique_ptr
    // has to outlive the call.
    auto data = std::make_unique<AestheticCompositionData>();
    data->deviceInfo = device;
    data->pixelMapInfo = image;
    data->metadata.imageType = imageType;
    data->metadata.segInfo.status = segStatus;
    data->hasTimeInfo = true;
    data->timeInfo.unitWidth = 90;
    data->timeInfo.unitHeight = 90;
    return data;
}

inline Clock clockOfType(int32_t type) {
    Clock clock;
    clock.clockType.clockType = type;
    return clock;
}

inline bool sameRect(const Rect &a, const Rect &b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// A macro, so that a failure is reported at the line of the test. The message names rect again for
// each of the four numbers, so pass a plain expression without side effects.
#define EXPECT_RECT(rect, ex, ey, ew, eh)                       \
    EXPECT_TRUE(sameRect((rect), Rect{(ex), (ey), (ew), (eh)})) \
        << "got (" << (rect).x << ", " << (rect).y << ", " << (rect).width << ", " << (rect).height << ")"

// Platform state and recorded calls are cleared before each test; afterwards only the doubles are,
// so platform settings a test made last until the next SetUp.
class CompositionRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::testing::Reset();
        doubles::reset();
    }
    void TearDown() override { doubles::reset(); }
};

#endif
