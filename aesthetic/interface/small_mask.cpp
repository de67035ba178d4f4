/*
 * Two independent helpers for masks: one pushes the bytes of a mask towards the ends of their
 * range, the other measures the subject's box on the 512 x 512 grid and scales it to the picture.
 * Neither keeps state between calls.
 */
#include "aesthetic/interface/small_mask.h"

#include <algorithm>
#include <cmath>

#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"

void ProcessMaskWithSigmoidSafe(uint8_t *mask, size_t length) {
    constexpr float kFullScale = 255.0f;
    constexpr float kCentre = 0.75f;
    constexpr float kSlope = -15.0f;
    for (size_t i = 0; i < length; ++i) {
        // The negative slope makes the exponential shrink as the byte grows, so brighter input
        // stays brighter. For 191 the shifted value is about 0.015, the level about 0.496 and the
        // new byte 127.
        const float shifted = (static_cast<float>(mask[i]) / kFullScale - kCentre) * kSlope;
        const float level = 1.0f / (1.0f + std::exp(shifted));
        // The level stays within 0 and 1, so the rounded value always fits a byte.
        mask[i] = static_cast<uint8_t>(std::lround(level * kFullScale));
    }
}

bool getSegRectWithSmallMask(const Mask &smallMask, int32_t width, int32_t height, Rect &segRect) {
    AC_LOGI("getSegRectWithRealTimeSeg");
    // The minimums start one past the last index and the maximums at 0, so the first set cell
    // replaces them.
    int32_t minX = kMaskSide;
    int32_t minY = kMaskSide;
    int32_t maxX = 0;
    int32_t maxY = 0;
    bool any = false;
    for (int32_t row = 0; row < kMaskSide; ++row) {
        for (int32_t column = 0; column < kMaskSide; ++column) {
            if (smallMask[static_cast<size_t>(row) * kMaskSide + column] == 0) {
                continue;
            }
            any = true;
            minX = std::min(minX, column);
            maxX = std::max(maxX, column);
            minY = std::min(minY, row);
            maxY = std::max(maxY, row);
        }
    }
    if (!any) {
        // Without a subject the scan's start values would give a box of negative size.
        AC_LOGE("getSegRectWithSmallMask: no subject in the small mask");
        return false;
    }
    // Each axis has its own scale. In a picture 1024 wide the scale is 2, so columns 100 to 300
    // give x 200 and width 400; a single set cell gives a width and height of 0.
    const auto scaleX = static_cast<float>(static_cast<double>(width) / kMaskSide);
    const auto scaleY = static_cast<float>(static_cast<double>(height) / kMaskSide);
    segRect.x = toInt32Checked(scaleX * static_cast<float>(minX));
    segRect.y = toInt32Checked(scaleY * static_cast<float>(minY));
    segRect.width = toInt32Checked(scaleX * static_cast<float>(maxX - minX));
    segRect.height = toInt32Checked(scaleY * static_cast<float>(maxY - minY));
    AC_LOGI("getSegRectWithSmallMask: segRect: x: %d, y: %d, width: %d, height: %d", segRect.x, segRect.y,
            segRect.width, segRect.height);
    return true;
}
