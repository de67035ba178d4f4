// Shifting a finished crop so that its edges do not run through important areas (faces, heads). The
// horizontal rules are written once on an axis; the vertical ones are the same rules on y and height.
// The left-side rule is the model: the right side is that rule on the mirrored problem, and the both-sides
// rule brings in the area of the smaller overhang.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

constexpr float kMarginShare = 0.05f;

enum class Axis { Horizontal, Vertical };

struct Span {
    int64_t start = 0;
    int64_t length = 0;
    int64_t end() const { return start + length; }
};

Span spanOf(const Rect &rect, Axis axis) {
    return axis == Axis::Horizontal ? Span{rect.x, rect.width} : Span{rect.y, rect.height};
}

int64_t extentOf(const Point &image, Axis axis) { return axis == Axis::Horizontal ? image.x : image.y; }

// One cut problem on one axis, with the gaps the rules read.
struct AxisCut {
    Span crop;
    int64_t extent = 0;  // image width or height
    int64_t before = 0;  // first cut area's start minus the crop's start
    int64_t after = 0;   // last cut area's end minus the crop's end
    Span first;
    Span last;
    int64_t gapBeforeFirst = 0;
    int64_t gapBeforeLast = 0;
    int64_t gapAfterFirst = 0;
    int64_t gapAfterLast = 0;
};

Point gapsOf(const ImportAreaGapMap &gaps, const Rect &area) {
    const auto found = gaps.find(area.toString());
    return found == gaps.end() ? Point{} : found->second;
}

AxisCut makeCut(const ImportAreaGapMap &gaps, const Rect &crop, const Point &image, ImportAreaCut cut,
                const ImportAreaEnds &ends, Axis axis) {
    const Point firstGaps = gapsOf(gaps, ends.first);
    const Point lastGaps = gapsOf(gaps, ends.second);
    AxisCut problem;
    problem.crop = spanOf(crop, axis);
    problem.extent = extentOf(image, axis);
    problem.before = cut.first;
    problem.after = cut.second;
    problem.first = spanOf(ends.first, axis);
    problem.last = spanOf(ends.second, axis);
    problem.gapBeforeFirst = firstGaps.x;
    problem.gapAfterFirst = firstGaps.y;
    problem.gapBeforeLast = lastGaps.x;
    problem.gapAfterLast = lastGaps.y;
    return problem;
}

// The same problem seen from the other end of the axis.
AxisCut mirrored(const AxisCut &problem) {
    const auto flip = [&problem](const Span &span) { return Span{problem.extent - span.end(), span.length}; };
    AxisCut result;
    result.crop = flip(problem.crop);
    result.extent = problem.extent;
    result.before = -problem.after;
    result.after = -problem.before;
    result.first = flip(problem.last);
    result.last = flip(problem.first);
    result.gapBeforeFirst = problem.gapAfterLast;
    result.gapAfterFirst = problem.gapBeforeLast;
    result.gapBeforeLast = problem.gapAfterFirst;
    result.gapAfterLast = problem.gapBeforeFirst;
    return result;
}

// Whatever the gaps say (areas may overlap on one axis, or reach past the image), the crop stays inside.
int64_t clampStart(int64_t start, const AxisCut &problem) {
    const int64_t lastStart = std::max<int64_t>(problem.extent - problem.crop.length, 0);
    return std::min(std::max<int64_t>(start, 0), lastStart);
}

// The first cut area starts inside the crop, the last reaches past its end: either move the crop forward
// until the last area is inside, or back until it is outside, whichever needs less.
int64_t leftSideStart(const AxisCut &p) {
    const int64_t spare =
        truncToInt32(static_cast<float>(std::llabs(p.before)) + static_cast<float>(p.first.length) * kMarginShare);
    int64_t overhang = std::max<int64_t>(
        truncToInt32(static_cast<float>(std::llabs(p.after)) - static_cast<float>(p.last.length) * kMarginShare), 0);
    int64_t start = 0;
    if (spare < overhang) {
        if (p.last.start + p.gapBeforeFirst - p.first.start >= p.crop.length) {
            const int64_t inside = p.crop.end() - p.last.start;
            const int64_t margin = std::min(p.gapBeforeLast, (p.gapBeforeFirst - inside) / 2);
            start = std::max<int64_t>(p.crop.start - inside - margin, 0);
        }
    } else {
        overhang += std::min(p.gapAfterLast, (spare - overhang) / 2);
        start = p.extent < p.crop.start + overhang + p.crop.length ? p.extent - p.crop.length : p.crop.start + overhang;
    }
    return clampStart(start, p);
}

int64_t rightSideStart(const AxisCut &p) {
    const AxisCut flipped = mirrored(p);
    return p.extent - (leftSideStart(flipped) + p.crop.length);
}

// Both ends reach past the crop: take in the area whose overhang (plus a margin) is smaller.
int64_t bothSidesStart(const AxisCut &p) {
    const float toFirst = static_cast<float>(std::llabs(p.before)) + static_cast<float>(p.first.length) * kMarginShare;
    const float toLast = static_cast<float>(p.after) + static_cast<float>(p.last.length) * kMarginShare;
    const int64_t start =
        toFirst <= toLast ? p.crop.start - truncToInt32(toFirst) : p.crop.start + truncToInt32(toLast);
    return clampStart(start, p);
}

void setStart(Rect &crop, Axis axis, int64_t start) {
    const int32_t value = toInt32Checked(static_cast<double>(start));
    if (axis == Axis::Horizontal) {
        crop.x = value;
    } else {
        crop.y = value;
    }
}

enum class Side { Before, Both, After, None };

// Which rule a cut calls for: "before" names the side with the room (the left-side rule), as the rules do.
Side sideFor(int64_t before, int64_t after) {
    if (before >= 0 && after >= 0) {
        return Side::Before;
    }
    if (before < 0 && after >= 0) {
        return Side::Both;
    }
    if (before < 0) {
        return Side::After;
    }
    return Side::None;
}

void avoidOnAxis(const std::vector<Rect> &areas, Rect &crop, const Point &image, Axis axis) {
    const Span cropSpan = spanOf(crop, axis);
    const int64_t extent = extentOf(image, axis);
    ImportAreaGapMap gaps;
    std::vector<Rect> cut;
    for (size_t i = 0; i < areas.size(); ++i) {
        const Span span = spanOf(areas[i], axis);
        const int64_t before = i == 0 ? span.start : span.start - spanOf(areas[i - 1], axis).end();
        const int64_t after =
            i + 1 == areas.size() ? extent - span.end() : spanOf(areas[i + 1], axis).start - span.end();
        gaps[areas[i].toString()] =
            Point{toInt32Checked(static_cast<double>(before)), toInt32Checked(static_cast<double>(after)), 0.0};
        if (span.start <= cropSpan.end() && cropSpan.start <= span.end()) {
            cut.push_back(areas[i]);
        }
    }
    if (cut.size() < 2) {
        return;
    }
    const ImportAreaEnds ends{cut.front(), cut.back()};
    const int64_t before = spanOf(ends.first, axis).start - cropSpan.start;
    const int64_t after = spanOf(ends.second, axis).end() - cropSpan.end();
    const ImportAreaCut extents{toInt32Checked(static_cast<double>(before)),
                                toInt32Checked(static_cast<double>(after))};
    const Side side = sideFor(before, after);
    if (axis == Axis::Horizontal) {
        AC_LOGI("avoidCropImportArea, left: %d, right: %d", extents.first, extents.second);
        if (side == Side::Before) {
            AestheticRuleUtils::avoidCropImportAreaWithLeftSide(gaps, crop, image, extents, ends);
        } else if (side == Side::Both) {
            AestheticRuleUtils::avoidCropImportAreaWithBothSide(gaps, crop, image, extents, ends);
        } else if (side == Side::After) {
            AestheticRuleUtils::avoidCropImportAreaWithRightSide(gaps, crop, image, extents, ends);
        }
        return;
    }
    AC_LOGI("avoidCropImportVerticalArea, top: %d, bottom: %d", extents.first, extents.second);
    if (side == Side::Before) {
        AestheticRuleUtils::avoidCropImportAreaWithTopSide(gaps, crop, image, extents, ends);
    } else if (side == Side::Both) {
        AestheticRuleUtils::avoidCropImportAreaWithBottomAndTopSide(gaps, crop, image, extents, ends);
    } else if (side == Side::After) {
        AestheticRuleUtils::avoidCropImportAreaWithBottomSide(gaps, crop, image, extents, ends);
    }
}

}  // namespace

void AestheticRuleUtils::avoidCropImportArea(const std::vector<Rect> &areas, Rect &crop, const Point &image) {
    avoidOnAxis(areas, crop, image, Axis::Horizontal);
}

void AestheticRuleUtils::avoidCropImportVerticalArea(const std::vector<Rect> &areas, Rect &crop, const Point &image) {
    avoidOnAxis(areas, crop, image, Axis::Vertical);
}

void AestheticRuleUtils::avoidCropImportAreaWithLeftSide(const ImportAreaGapMap &gaps, Rect &crop, const Point &image,
                                                         ImportAreaCut cut, const ImportAreaEnds &ends) {
    setStart(crop, Axis::Horizontal, leftSideStart(makeCut(gaps, crop, image, cut, ends, Axis::Horizontal)));
}

void AestheticRuleUtils::avoidCropImportAreaWithRightSide(const ImportAreaGapMap &gaps, Rect &crop, const Point &image,
                                                          ImportAreaCut cut, const ImportAreaEnds &ends) {
    setStart(crop, Axis::Horizontal, rightSideStart(makeCut(gaps, crop, image, cut, ends, Axis::Horizontal)));
}

void AestheticRuleUtils::avoidCropImportAreaWithBothSide(const ImportAreaGapMap &gaps, Rect &crop, const Point &image,
                                                         ImportAreaCut cut, const ImportAreaEnds &ends) {
    setStart(crop, Axis::Horizontal, bothSidesStart(makeCut(gaps, crop, image, cut, ends, Axis::Horizontal)));
}

void AestheticRuleUtils::avoidCropImportAreaWithTopSide(const ImportAreaGapMap &gaps, Rect &crop, const Point &image,
                                                        ImportAreaCut cut, const ImportAreaEnds &ends) {
    setStart(crop, Axis::Vertical, leftSideStart(makeCut(gaps, crop, image, cut, ends, Axis::Vertical)));
}

void AestheticRuleUtils::avoidCropImportAreaWithBottomSide(const ImportAreaGapMap &gaps, Rect &crop, const Point &image,
                                                           ImportAreaCut cut, const ImportAreaEnds &ends) {
    setStart(crop, Axis::Vertical, rightSideStart(makeCut(gaps, crop, image, cut, ends, Axis::Vertical)));
}

void AestheticRuleUtils::avoidCropImportAreaWithBottomAndTopSide(const ImportAreaGapMap &gaps, Rect &crop,
                                                                 const Point &image, ImportAreaCut cut,
                                                                 const ImportAreaEnds &ends) {
    setStart(crop, Axis::Vertical, bothSidesStart(makeCut(gaps, crop, image, cut, ends, Axis::Vertical)));
}
