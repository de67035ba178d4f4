// Duplicate head boxes, and the correction of a finished crop so that it does not cut through faces or
// animal heads.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// Corners are inclusive: boxes that touch at one pixel share that pixel.
double inclusiveIntersection(const Rect &a, const Rect &b) {
    const int64_t left = std::max<int64_t>(a.x, b.x);
    const int64_t top = std::max<int64_t>(a.y, b.y);
    // The added 1 makes the end exclusive: boxes covering 0 to 10 and 10 to 20 meet in a strip of
    // width 1.
    const int64_t right =
        std::min<int64_t>(static_cast<int64_t>(a.x) + a.width + 1, static_cast<int64_t>(b.x) + b.width + 1);
    const int64_t bottom =
        std::min<int64_t>(static_cast<int64_t>(a.y) + a.height + 1, static_cast<int64_t>(b.y) + b.height + 1);
    const int64_t width = right - left;
    const int64_t height = bottom - top;
    // Both signs are tested because two negative sides would multiply to a positive area.
    if (width < 0 || height < 0) {
        return 0.0;
    }
    return static_cast<double>(width) * static_cast<double>(height);
}

double area(const Rect &rect) { return static_cast<double>(rect.width) * static_cast<double>(rect.height); }

bool overlapsTooMuch(const Rect &box, const Rect &kept) {
    const double intersection = inclusiveIntersection(box, kept);
    const double unionArea = area(box) + area(kept) - intersection;
    // Two zero-area boxes lying apart give 0 for both values, and this exit avoids dividing 0 by
    // 0.
    if (unionArea == intersection) {
        return false;
    }
    // Two 100 x 100 boxes shifted sideways by 20 share 81 x 101 = 8181 of 11819, about 0.69, and
    // count as duplicates; shifted by 50 they reach about 0.35 and both stay.
    return static_cast<float>(intersection / unionArea) > 0.5f;
}

// Strict comparisons, unlike the inclusive intersection above: areas that only touch at an edge
// stay separate.
bool openOverlap(const Rect &a, const Rect &b) {
    return a.x < static_cast<int64_t>(b.x) + b.width && b.x < static_cast<int64_t>(a.x) + a.width &&
           a.y < static_cast<int64_t>(b.y) + b.height && b.y < static_cast<int64_t>(a.y) + a.height;
}

Rect boundingBox(const Rect &a, const Rect &b) {
    const int64_t left = std::min(a.x, b.x);
    const int64_t top = std::min(a.y, b.y);
    const int64_t right = std::max(static_cast<int64_t>(a.x) + a.width, static_cast<int64_t>(b.x) + b.width);
    const int64_t bottom = std::max(static_cast<int64_t>(a.y) + a.height, static_cast<int64_t>(b.y) + b.height);
    // The corner is one of the input values and fits int32; the sides may exceed it, so only they
    // need the checked conversion.
    return Rect{static_cast<int32_t>(left), static_cast<int32_t>(top),
                toInt32Checked(static_cast<double>(right - left)), toInt32Checked(static_cast<double>(bottom - top))};
}

// Overlapping neighbours in sort order become one area; an area with a zero side protects nothing and gives
// way to the next one.
std::vector<Rect> mergeInOrder(const std::vector<Rect> &sorted) {
    std::vector<Rect> merged;
    for (const Rect &rect : sorted) {
        if (merged.empty()) {
            merged.push_back(rect);
            continue;
        }
        // Comparing with the last area alone relies on the sorted input. Since that area grows
        // with each merge, chains collapse: in one row, 0 to 10, 5 to 15 and 12 to 20 become 0 to
        // 20 although the first and third do not meet.
        Rect &last = merged.back();
        if (last.width == 0 || last.height == 0) {
            last = rect;
        } else if (openOverlap(last, rect)) {
            last = boundingBox(last, rect);
        } else {
            merged.push_back(rect);
        }
    }
    return merged;
}

void fixCropAroundAreas(const std::vector<Rect> &areas, Rect &crop, const Point &image) {
    if (areas.empty()) {
        return;
    }
    // Each axis gets its own sorted and merged list, because neighbours by x need not be
    // neighbours by y. The stable sort keeps input order for equal starts, so the result is
    // repeatable.
    std::vector<Rect> byX = areas;
    std::stable_sort(byX.begin(), byX.end(), [](const Rect &a, const Rect &b) { return a.x < b.x; });
    std::vector<Rect> byY = areas;
    std::stable_sort(byY.begin(), byY.end(), [](const Rect &a, const Rect &b) { return a.y < b.y; });
    const std::vector<Rect> horizontal = mergeInOrder(byX);
    const std::vector<Rect> vertical = mergeInOrder(byY);
    AC_LOGI("fixHumanFaceCrop, faceRects: %lu, combineFaceRects: %lu", static_cast<unsigned long>(areas.size()),
            static_cast<unsigned long>(horizontal.size()));
    // The vertical pass works on the crop as the horizontal pass left it, so swapping the two
    // calls could change the result.
    AestheticRuleUtils::avoidCropImportArea(horizontal, crop, image);
    AestheticRuleUtils::avoidCropImportVerticalArea(vertical, crop, image);
}

}  // namespace

std::vector<Rect> AestheticRuleUtils::filterHeadBoxes(const std::vector<Rect> &boxes) {
    std::vector<Rect> kept;
    for (const Rect &box : boxes) {
        // A box is compared with kept boxes only, so the earlier of two duplicates wins, and a box
        // that overlaps just a dropped one survives.
        const bool duplicate =
            std::any_of(kept.begin(), kept.end(), [&box](const Rect &other) { return overlapsTooMuch(box, other); });
        if (!duplicate) {
            kept.push_back(box);
        }
    }
    return kept;
}

void AestheticRuleUtils::fixHumanFaceCrop(const std::vector<Face> &faces, Rect &crop, const Point &image) {
    AC_LOGI("fixHumanFaceCrop, faces.size: %lu", static_cast<unsigned long>(faces.size()));
    std::vector<Rect> rects;
    rects.reserve(faces.size());
    for (const Face &face : faces) {
        rects.push_back(face.rect);
    }
    fixCropAroundAreas(rects, crop, image);
}

void AestheticRuleUtils::fixAnimalHeadCrop(const std::vector<Rect> &heads, Rect &crop, const Point &image) {
    AC_LOGI("fixAnimalHeadCrop, heads.size: %lu", static_cast<unsigned long>(heads.size()));
    fixCropAroundAreas(heads, crop, image);
}

void AestheticRuleUtils::combineFaceFix(const std::vector<Rect> &rects, Rect &crop) {
    if (rects.empty()) {
        return;
    }
    const Rect &first = rects.front();
    // Distances from the crop's top down to the rectangle's top, and from the crop's bottom down
    // to the rectangle's bottom; both must be positive for the crop to move.
    const int64_t aboveTop = static_cast<int64_t>(first.y) - crop.y;
    const int64_t belowBottom =
        (static_cast<int64_t>(first.y) + first.height) - (static_cast<int64_t>(crop.y) + crop.height);
    if (aboveTop >= 1 && belowBottom >= 1) {
        // The smaller distance shows the whole rectangle if possible without pushing its top out.
        // For a crop at 100 with height 1000, a rectangle from 900 to 1300 gives distances 800 and
        // 200 and moves the crop to 300; one from 150 to 1350 gives 50 and 250 and moves it to
        // 150.
        crop.y = toInt32Checked(static_cast<double>(crop.y + std::min(aboveTop, belowBottom)));
    }
}
