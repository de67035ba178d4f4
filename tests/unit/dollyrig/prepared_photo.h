// The prepared photo of the camera mover tests: 320 x 240 of (50, 100, 200) in B, G, R with a 100 x 100
// square of (120, 220, 20) at (110, 70), framed by 44 pixels of 127: 408 x 328, the square at (154, 114).
#ifndef TESTS_UNIT_DOLLYRIG_PREPARED_PHOTO_H
#define TESTS_UNIT_DOLLYRIG_PREPARED_PHOTO_H

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dollyrig/core/image_types.h"

namespace dollyrig_test {

inline OHOS::Media::Camera::Mat<unsigned char> PreparedPhoto() {
    OHOS::Media::Camera::Mat<unsigned char> photo;
    EXPECT_EQ(photo.Create(328, 408, 3, OHOS::Media::Camera::FORMAT_BGR), 0);
    std::memset(photo.data, 127, photo.ValueCount());
    for (int r = 44; r < 284; ++r) {
        for (int c = 44; c < 364; ++c) {
            const bool square = r >= 114 && r < 214 && c >= 154 && c < 254;
            unsigned char *pixel = photo.data + (static_cast<size_t>(r) * 408 + c) * 3;
            pixel[0] = square ? 120 : 50;
            pixel[1] = square ? 220 : 100;
            pixel[2] = square ? 20 : 200;
        }
    }
    return photo;
}

// A "MattingEFilter" script whose small mask is 255 everywhere, class 0 at 0.9.
inline std::string FullSmallMaskScript() {
    std::string cells = "255";
    for (int i = 1; i < 512 * 512; ++i) {
        cells += ",255";
    }
    return "{\"classification\":0,\"accuracy\":0.9,\"smallMask\":[" + cells + "]}";
}

}  // namespace dollyrig_test

#endif
