// The salient regions of a segmentation mask: how many, how large, where, and how evenly each one is
// spread over its left and right halves.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_SALIENT_STATUS_H
#define AESTHETIC_COMPOSITION_OBJECTS_SALIENT_STATUS_H

#include <cstdint>
#include <vector>

#include "aesthetic/interface/records/geometry.h"

struct BalanceStatus {
    bool isBalance = false;
    float leftRatio = 0.0f;
    float rightRatio = 0.0f;
};

// The lists are owned by value: copies are element-wise, destruction frees them.
struct SalientStatus {
    BalanceStatus balance;  // of the bounding box of every subject cell
    int32_t salientNum = 0;
    int32_t maxIndex = 0;                 // the region of the largest area, the first of equal ones
    std::vector<int32_t> areas;           // in mask cells, ascending label order
    std::vector<Rect> rects;              // in image pixels
    std::vector<BalanceStatus> balances;  // of each region's box in mask cells

    SalientStatus() = default;
    SalientStatus(const SalientStatus &other) = default;
    SalientStatus &operator=(const SalientStatus &other) = default;
    ~SalientStatus() = default;
};

// The mask as the first labelling pass reads it; the row stride is the width.
struct TwoPassImageParam {
    const uint8_t *mask = nullptr;
    int32_t width = 0;
    int32_t height = 0;
};

#endif
