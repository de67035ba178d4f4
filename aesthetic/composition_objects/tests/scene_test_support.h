// Mask and request fixtures for the scene tests.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_TESTS_SCENE_TEST_SUPPORT_H
#define AESTHETIC_COMPOSITION_OBJECTS_TESTS_SCENE_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "aesthetic/interface/records/composition_data.h"
#include "tests/unit/gracelens/test_logs.h"

// '#' cells of the rows, drawn with their top-left corner at (col, row) of the mask.
inline void draw(Mask &mask, const std::vector<std::string> &rows, int32_t col = 0, int32_t row = 0) {
    // Cells other than '#' keep their value, so drawings can be layered. The caller keeps the
    // drawing inside the mask: a column past kMaskSide would land in the next mask row.
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            if (rows[r][c] == '#') {
                mask[(static_cast<size_t>(row) + r) * kMaskSide + static_cast<size_t>(col) + c] = 255;
            }
        }
    }
}

// The far edges are exclusive: Rect{10, 10, 3, 1} sets cells 10, 11 and 12 of row 10, and a zero
// width or height sets nothing.
inline void fill(Mask &mask, Rect cells) {
    for (int32_t y = cells.y; y < cells.y + cells.height; ++y) {
        for (int32_t x = cells.x; x < cells.x + cells.width; ++x) {
            mask[static_cast<size_t>(y) * kMaskSide + static_cast<size_t>(x)] = 255;
        }
    }
}

inline std::unique_ptr<AestheticCompositionData> sceneRequest(Point screen, Point image) {
    auto data = std::make_unique<AestheticCompositionData>();
    data->deviceInfo = screen;
    data->pixelMapInfo = image;
    data->originPixelMapInfo = image;
    // Status 0 marks the segmentation as usable; subjectRequest overwrites it with 1.
    data->metadata.segInfo.status = 0;
    return data;
}

// A request without a usable segmentation, as the animal and hybrid rules mostly see one.
inline std::unique_ptr<AestheticCompositionData> subjectRequest(Point screen, Point image) {
    auto data = sceneRequest(screen, image);
    data->metadata.segInfo.status = 1;
    return data;
}

// Comparing the printed forms makes a failure show both rectangles as text.
inline void expectRect(const Rect &actual, const Rect &expected) { EXPECT_EQ(actual.toString(), expected.toString()); }

// Touching the border is allowed: in a 4000-wide image a 1000-wide crop passes at x 3000 and fails
// at 3001. The sums are 64-bit so that huge coordinates cannot overflow into a pass.
inline bool cropInside(const Rect &crop, const Point &image) {
    return crop.x >= 0 && crop.y >= 0 && crop.width >= 1 && crop.height >= 1 &&
           static_cast<int64_t>(crop.x) + crop.width <= image.x &&
           static_cast<int64_t>(crop.y) + crop.height <= image.y;
}

// Shared edges count as contained.
inline bool contains(const Rect &outer, const Rect &inner) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           static_cast<int64_t>(inner.x) + inner.width <= static_cast<int64_t>(outer.x) + outer.width &&
           static_cast<int64_t>(inner.y) + inner.height <= static_cast<int64_t>(outer.y) + outer.height;
}

#endif
