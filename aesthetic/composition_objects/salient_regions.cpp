/*
 * Splits the subject mask into connected regions and measures the area, box and left-right balance
 * of each. calSalientDetails drives it: a first pass gives cells provisional labels and records
 * merges in `parent`, the list is flattened to root labels, and a second pass rewrites the cells
 * and counts areas. calEachSalientDetails then takes boxes from the rewritten labels and balances
 * from the mask itself. Label 0 is background throughout, and the areas, rects and balances of the
 * result share one index.
 */
#include "aesthetic/composition_objects/salient_regions.h"

#include <hilog/log.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace salient_regions {
namespace {

constexpr int32_t kAnimalSubject = 2;
constexpr float kBalanceTolerance = 0.1f;
const Point kMaskSize{kMaskSide, kMaskSide, 0.0};

RectPoint emptyBox() {
    // Reversed bounds let the first widen set all four sides; 0 suffices for the maxima because
    // cells are never negative. An untouched box fails the test in maskRectOf and gives the empty
    // rectangle.
    return RectPoint{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), 0, 0};
}

void widen(RectPoint &box, int col, int row) {
    box.x1 = std::min(box.x1, col);
    box.y1 = std::min(box.y1, row);
    box.x2 = std::max(box.x2, col);
    box.y2 = std::max(box.y2, row);
}

// A box with no extent on either axis gives the empty rectangle.
Rect maskRectOf(const RectPoint &box) {
    if (box.x1 < box.x2 && box.y1 < box.y2) {
        return Rect{box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1};
    }
    return Rect{};
}

Rect imageRectOf(const RectPoint &box, Point imageSize) {
    const float sx = static_cast<float>(static_cast<double>(imageSize.x) / kMaskSide);
    const float sy = static_cast<float>(static_cast<double>(imageSize.y) / kMaskSide);
    const float width = static_cast<float>(static_cast<int64_t>(box.x2) - box.x1);
    const float height = static_cast<float>(static_cast<int64_t>(box.y2) - box.y1);
    // Origin and size are floored separately: in an image 1080 wide sx is 2.109375, so columns 100
    // to 150 give x 210 and width 105. Unlike in maskRectOf, a box one cell thick keeps its
    // position and its longer side.
    return Rect{floorToInt32(sx * static_cast<float>(box.x1)), floorToInt32(sy * static_cast<float>(box.y1)),
                floorToInt32(sx * width), floorToInt32(sy * height)};
}

// The per-region lines are skipped as a whole when the tag is muted: a mask can hold 131,072 regions.
bool infoLogged() { return OH_LOG_IsLoggable(AC_LOG_DOMAIN, AC_LOG_TAG, LOG_INFO); }

BalanceStatus balanceOf(const SegEffectResult &seg, Rect rect, bool logged) {
    // Both halves get the same floored width. An even width splits exactly; with x 10 and width 5
    // the halves are columns 10-11 and 12-13, and column 14 counts for neither.
    const int32_t halfWidth = floorToInt32(static_cast<float>(rect.width) * 0.5f);
    const Rect leftHalf{rect.x, rect.y, halfWidth, rect.height};
    const Rect rightHalf{floorToInt32(static_cast<float>(rect.x) + static_cast<float>(rect.width) * 0.5f), rect.y,
                         halfWidth, rect.height};
    const uint8_t *mask = seg.smallMask.size() >= kMaskBytes ? seg.smallMask.data() : nullptr;
    BalanceStatus status;
    if (seg.imageType.x == kAnimalSubject) {
        const int32_t leftRow = AestheticTimeUtils::findMaxHeightPoint(mask, leftHalf, kMaskSize).y;
        const int32_t rightRow = AestheticTimeUtils::findMaxHeightPoint(mask, rightHalf, kMaskSize).y;
        const int64_t bottom = static_cast<int64_t>(seg.segRect.y) + seg.segRect.height;
        // For animals each ratio is a height above the bottom of segRect, not a share: bottom 400
        // with top rows 120 and 150 gives 280 and 250. The larger ratio marks the half that
        // reaches higher, and a single row of difference already means unbalanced.
        const int32_t left = toInt32Checked(static_cast<double>(bottom - leftRow));
        const int32_t right = toInt32Checked(static_cast<double>(bottom - rightRow));
        if (logged) {
            AC_LOGI("calSalientBalance animal-- leftRatio: %d, rightRatio: %d", leftRow, rightRow);
            AC_LOGI("calSalientBalance animal leftRatio: %d, rightRatio: %d", left, right);
        }
        status.leftRatio = static_cast<float>(left);
        status.rightRatio = static_cast<float>(right);
        status.isBalance = leftRow == rightRow;
        return status;
    }
    status.leftRatio = AestheticTimeUtils::checkOverlap(mask, leftHalf, kMaskSize);
    status.rightRatio = AestheticTimeUtils::checkOverlap(mask, rightHalf, kMaskSize);
    if (logged) {
        AC_LOGI("calSalientBalance leftRatio: %f, rightRatio: %f", status.leftRatio, status.rightRatio);
    }
    status.isBalance = std::fabs(status.rightRatio - status.leftRatio) <= kBalanceTolerance;
    return status;
}

}  // namespace

int findRootLabel(const std::vector<int> &parent, int label) {
    // Parents never point to a larger label, so the chain ends; the bound only guards a corrupt list.
    for (size_t step = 0; step <= parent.size(); ++step) {
        // A label outside the list resolves to background instead of causing a read out of bounds.
        if (label < 0 || static_cast<size_t>(label) >= parent.size()) {
            return 0;
        }
        const int next = parent[static_cast<size_t>(label)];
        if (next == label) {
            return label;
        }
        label = next;
    }
    return label;
}

void updateLabelImg(TwoPassImageParam param, int *labelImg, std::vector<int> &parent, int row, int col) {
    const size_t index = static_cast<size_t>(col) + static_cast<size_t>(row) * static_cast<size_t>(param.width);
    if (param.mask[index] == 0) {
        return;
    }
    // Reads only the left and upper cells, so cells must be visited row by row, left to right. A
    // neighbour outside the mask counts as background.
    const int left = col > 0 ? labelImg[index - 1] : 0;
    const int up = row > 0 ? labelImg[index - static_cast<size_t>(param.width)] : 0;
    if (left == 0 && up == 0) {
        // The new label is its own index in `parent` and so starts as its own root. The list must
        // arrive with entry 0 in place, or the first region would get the background label.
        const int label = static_cast<int>(parent.size());
        parent.push_back(label);
        labelImg[index] = label;
        return;
    }
    if (left == 0 || up == 0) {
        labelImg[index] = left != 0 ? left : up;
        return;
    }
    const int rootL = findRootLabel(parent, left);
    const int rootU = findRootLabel(parent, up);
    // The neighbour's own entry is re-pointed, not its root's: two regions can stay apart here.
    if (rootL < rootU) {
        // With left 2 and up 5, both their own roots, the cell takes 2 and parent[5] becomes 2, so
        // flattening later counts the cells of 5 under 2. Choosing the smaller root keeps parents
        // from pointing to larger labels.
        labelImg[index] = rootL;
        parent[static_cast<size_t>(up)] = rootL;
    } else {
        labelImg[index] = rootU;
        parent[static_cast<size_t>(left)] = rootU;
    }
}

void calSubSalientRect(int row, int col, const std::vector<int> &labels, const int *labelImg,
                       std::vector<RectPoint> &boxes) {
    const int label = labelImg[static_cast<size_t>(col) + static_cast<size_t>(row) * kMaskSide];
    for (size_t k = 0; k < labels.size() && k < boxes.size(); ++k) {
        if (labels[k] == label) {
            widen(boxes[k], col, row);
        }
    }
}

BalanceStatus calSalientBalance(const SegEffectResult &seg, Rect rect) { return balanceOf(seg, rect, true); }

SalientStatus calEachSalientDetails(const SegEffectResult &seg, const int *labelImg, const int *areas,
                                    const std::vector<int> &labels, Point imageSize) {
    // One table from label to region index (+1) makes the box pass a single scan whatever the region count.
    int largestLabel = 0;
    for (const int label : labels) {
        largestLabel = std::max(largestLabel, label);
    }
    std::vector<int32_t> regionOf(static_cast<size_t>(largestLabel) + 1, 0);
    for (size_t k = 0; k < labels.size(); ++k) {
        if (labels[k] > 0) {
            // Stored one up so that 0 can mean not listed: labels {2, 5} give six entries, with
            // regionOf[2] = 1 and regionOf[5] = 2.
            regionOf[static_cast<size_t>(labels[k])] = static_cast<int32_t>(k + 1);
        }
    }
    std::vector<RectPoint> boxes(labels.size(), emptyBox());
    RectPoint overall = emptyBox();
    for (int row = 0; row < kMaskSide; ++row) {
        for (int col = 0; col < kMaskSide; ++col) {
            const int label = labelImg[static_cast<size_t>(col) + static_cast<size_t>(row) * kMaskSide];
            if (label < 1) {
                continue;
            }
            widen(overall, col, row);
            if (static_cast<size_t>(label) < regionOf.size() && regionOf[static_cast<size_t>(label)] > 0) {
                widen(boxes[static_cast<size_t>(regionOf[static_cast<size_t>(label)] - 1)], col, row);
            }
        }
    }

    const bool logged = infoLogged();
    SalientStatus status;
    status.balance = calSalientBalance(seg, maskRectOf(overall));
    status.salientNum = static_cast<int32_t>(labels.size());
    int32_t largest = 0;
    status.areas.reserve(labels.size());
    for (size_t k = 0; k < labels.size(); ++k) {
        // `areas` carries no length, so the caller must size it past the largest listed label.
        const int32_t area = labels[k] > 0 ? areas[labels[k]] : 0;
        if (logged) {
            AC_LOGI("calEachSalientDetails: label: %d, area: %d", labels[k], area);
        }
        status.areas.push_back(area);
        // Without any region maxIndex stays 0, so salientNum has to be checked before maxIndex is
        // used as an index.
        if (area > largest) {
            largest = area;
            status.maxIndex = static_cast<int32_t>(k);
        }
    }
    status.balances.reserve(boxes.size());
    status.rects.reserve(boxes.size());
    // Regions one cell wide or high all take the empty rectangle's balance: measured once.
    const BalanceStatus emptyBalance = balanceOf(seg, Rect{}, false);
    for (const RectPoint &box : boxes) {
        const Rect maskRect = maskRectOf(box);
        const bool empty = maskRect.width == 0 && maskRect.height == 0;
        // With info logging on, empty boxes are measured one by one too, so that each region gets
        // its log lines; the values are the same.
        status.balances.push_back(empty && !logged ? emptyBalance : balanceOf(seg, maskRect, logged));
        status.rects.push_back(imageRectOf(box, imageSize));
    }
    return status;
}

SalientStatus calSalientDetails(const SegEffectResult &seg, Point imageSize) {
    if (seg.smallMask.size() < kMaskBytes) {
        return SalientStatus{};
    }
    std::vector<int> labelImg(kMaskBytes, 0);
    std::vector<int> parent{0};
    const TwoPassImageParam param{seg.smallMask.data(), kMaskSide, kMaskSide};
    const uint8_t *cell = seg.smallMask.data();
    for (int row = 0; row < kMaskSide; ++row) {
        for (int col = 0; col < kMaskSide; ++col, ++cell) {
            // A background cell keeps label 0: no need to visit it.
            if (*cell != 0) {
                updateLabelImg(param, labelImg.data(), parent, row, col);
            }
        }
    }
    // Labels never reach the number of parent entries, so the area table needs no more rows than that.
    std::vector<int> areas(parent.size(), 0);
    for (size_t k = 0; k < parent.size(); ++k) {
        // Ascending order keeps this cheap: a parent is never larger than its child, so the
        // entries the chain passes through are already flat and it ends within a step or two.
        parent[k] = findRootLabel(parent, parent[k]);
    }
    for (int &label : labelImg) {
        label = parent[static_cast<size_t>(label)];
        if (label != 0) {
            ++areas[static_cast<size_t>(label)];
        }
    }
    std::vector<bool> present(parent.size(), false);
    size_t distinct = 0;
    // After flattening, `parent` holds just the root labels and 0. The logged size includes that
    // 0, so a mask with two regions logs 3.
    for (const int label : parent) {
        if (!present[static_cast<size_t>(label)]) {
            present[static_cast<size_t>(label)] = true;
            ++distinct;
        }
    }
    AC_LOGI("AestheticRuleScene calSalientDetails: labelSet.size: %lu", static_cast<unsigned long>(distinct));
    std::vector<int> labels;
    for (size_t label = 1; label < present.size(); ++label) {
        if (present[label]) {
            labels.push_back(static_cast<int>(label));
        }
    }
    return calEachSalientDetails(seg, labelImg.data(), areas.data(), labels, imageSize);
}

}  // namespace salient_regions
