// The by-subject variable clock: where the subject lies in the upper and lower halves of the clock area
// and in the thirds of the screen picks one of three placement branches.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "aesthetic/clock_variable/aesthetic_variable_clock.h"
#include "aesthetic/clock_variable/variable_clock_steps_support.h"
#include "aesthetic/clock_variable/variable_time_clock_calculation.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// Measures where the subject lies and turns that into one placement call.
// dealAestheticVarClockBySubject checks the request first, because the mappings need non-zero
// sizes. computeSubjectInfo then measures the subject's width in each half of the clock area, in
// mask cells, and tests its segment rectangle against the thirds of the screen.
// routeBranchToRecommend picks one of three VariableTimeClockCalculation methods from these
// numbers. With forceChoose set, a failed placement is finally replaced by the request's current
// clock.
constexpr float kDefaultSubjectRatio = 0.4f;
// Largest width difference between the halves, as a share of the lower width, at which they count
// as equal. With 100 cells below, 108 above gives 0.08 and passes, while 112 gives 0.12 and does
// not.
constexpr float kEqualWidthShare = 0.1f;
constexpr uint8_t kSubjectByteFloor = 125;  // bytes above it are subject

enum RecommendBranch : int32_t {
    BRANCH_SMALL_CENTER = 1,
    BRANCH_BOTTOM = 2,
    BRANCH_DEFAULT = 3,
};

// A box no subject byte has grown yet: its width is negative.
RectPoint emptyBox() { return RectPoint{kMaskSide, kMaskSide, 0, 0}; }

// Testing the width alone is enough: scanMaskBoundingBox grows both axes together, so a box with a
// positive width also has a positive height.
bool isValidBox(const RectPoint &box) { return box.x2 - box.x1 > 0; }

// The zero rectangle keeps the negative sides of an ungrown box out of the conversions and logs
// that follow.
Rect boxRect(const RectPoint &box) {
    return isValidBox(box) ? Rect{box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1} : Rect{};
}

// The strict overlap of two rectangles, else the zero rectangle.
Rect intersectionOf(const Rect &a, const Rect &b) {
    // The edges are computed in 64 bits because x + width can exceed the int32_t range.
    const int64_t left = std::max<int64_t>(a.x, b.x);
    const int64_t top = std::max<int64_t>(a.y, b.y);
    const int64_t right = std::min<int64_t>(static_cast<int64_t>(a.x) + a.width, static_cast<int64_t>(b.x) + b.width);
    const int64_t bottom =
        std::min<int64_t>(static_cast<int64_t>(a.y) + a.height, static_cast<int64_t>(b.y) + b.height);
    // Edges that only touch do not overlap: spans 0 to 10 and 10 to 20 give left = right = 10 and
    // so the zero rectangle.
    if (right <= left || bottom <= top) {
        return Rect{};
    }
    // Narrowing loses nothing: left and top are taken from the inputs, and the overlap is no wider
    // or higher than a.
    return Rect{static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right - left),
                static_cast<int32_t>(bottom - top)};
}

// The format must hold exactly eight integer placeholders, four for a followed by four for b.
void logRectPair(const char *format, const Rect &a, const Rect &b) {
    AC_LOGI(format, a.x, a.y, a.width, a.height, b.x, b.y, b.width, b.height);
}

}  // namespace

// Grows the caller's box around the subject bytes inside region. The box is not reset here, so it
// must start as emptyBox() for a fresh measure. A null mask leaves it unchanged; any other mask
// must hold kMaskSide rows of kMaskSide bytes.
void AestheticVariableClock::scanMaskBoundingBox(const unsigned char *mask, const Rect &region, RectPoint &box) {
    if (mask == nullptr) {
        return;
    }
    // Clipping to the mask keeps the row reads in bounds. A region wholly outside leaves left >=
    // right or top >= bottom, so no byte is read.
    const int64_t left = std::max<int64_t>(region.x, 0);
    const int64_t top = std::max<int64_t>(region.y, 0);
    const int64_t right = std::min<int64_t>(static_cast<int64_t>(region.x) + region.width, kMaskSide);
    const int64_t bottom = std::min<int64_t>(static_cast<int64_t>(region.y) + region.height, kMaskSide);
    for (int64_t y = top; y < bottom; ++y) {
        const unsigned char *row = mask + y * kMaskSide;
        for (int64_t x = left; x < right; ++x) {
            if (row[x] <= kSubjectByteFloor) {
                continue;
            }
            box.x1 = std::min(box.x1, static_cast<int32_t>(x));
            box.y1 = std::min(box.y1, static_cast<int32_t>(y));
            // The right and bottom edges are exclusive: a single subject byte at x = 7 gives x1 =
            // 7 and x2 = 8, a width of 1.
            box.x2 = std::max(box.x2, static_cast<int32_t>(x + 1));
            box.y2 = std::max(box.y2, static_cast<int32_t>(y + 1));
        }
    }
}

// Combines two separate measures: the thirds test uses the segment rectangle in device space,
// while the widths come from scanning the small mask. Neither corrects the other. The caller has
// already ruled out null data and sizes that cannot be mapped.
AestheticVarSubjectInfo AestheticVariableClock::computeSubjectInfo(AestheticCompositionData *data,
                                                                   const VariableTimeRectParameter &rectParam,
                                                                   const VarClockRecommendExtendParam &) {
    AestheticVarSubjectInfo subject;
    const Rect &area = data->variableTimeInfo.areaRect;
    // Integer division leaves out the last row of an odd height: 401 gives two halves of 200.
    const int32_t half = area.height / 2;
    const Rect upper{area.x, area.y, area.width, half};
    const Rect lower{area.x, variable_steps::shifted(area.y, half), area.width, half};
    const Rect upperMask = rectParam.convertDeviceRectOnSmallMask(upper);
    const Rect lowerMask = rectParam.convertDeviceRectOnSmallMask(lower);
    logRectPair(
        "computeSubjectInfo: scanRegion [Mask] upper=[%{public}d,%{public}d,%{public}d,%{public}d] "
        "lower=[%{public}d,%{public}d,%{public}d,%{public}d]",
        upperMask, lowerMask);

    const Rect &segRect = data->metadata.segInfo.segRect;
    const Rect segDevice = rectParam.convertImageRectOnDevice(segRect);
    const Rect cropDevice = rectParam.convertImageRectOnDevice(data->cropRect);
    // Only the part of the segment inside the crop counts for the thirds test.
    const Rect merge = intersectionOf(segDevice, cropDevice);
    AC_LOGI(
        "computeSubjectInfo: segRect [Image]=[%{public}d,%{public}d,%{public}d,%{public}d] "
        "[Device]=[%{public}d,%{public}d,%{public}d,%{public}d], cropRect "
        "[Device]=[%{public}d,%{public}d,%{public}d,%{public}d]",
        segRect.x, segRect.y, segRect.width, segRect.height, segDevice.x, segDevice.y, segDevice.width,
        segDevice.height, cropDevice.x, cropDevice.y, cropDevice.width, cropDevice.height);
    const int64_t height = data->deviceInfo.y;
    // Rebased to the top of the crop, so the position can be compared with lines measured from the
    // top of the screen.
    const int64_t topOnDevice = static_cast<int64_t>(merge.y) - cropDevice.y;
    const int64_t oneThird = height / 3;
    const int64_t twoThirds = (2 * height) / 3;
    AC_LOGI(
        "computeSubjectInfo: mergeRect [Device]=[%{public}d,%{public}d,%{public}d,%{public}d] "
        "topOnDevice=%{public}lld 1/3Line=%{public}lld 2/3Line=%{public}lld",
        merge.x, merge.y, merge.width, merge.height, static_cast<long long>(topOnDevice),
        static_cast<long long>(oneThird), static_cast<long long>(twoThirds));
    // Both limits are inclusive. On a screen 2400 high the lines are 800 and 1600: a subject from
    // 100 to 800 is at the top, one starting at 1600 is at the bottom, and one from 500 to 1200 is
    // neither.
    subject.isTop = topOnDevice + merge.height <= oneThird;
    subject.isBottom = topOnDevice >= twoThirds;
    AC_LOGI("{%{public}s():%{public}d} computeSubjectInfo: isTop=%{public}d, isBottom=%{public}d",
            "computeSegRectPosition", __LINE__, subject.isTop ? 1 : 0, subject.isBottom ? 1 : 0);

    const Mask &mask = data->metadata.segInfo.smallMask;
    // A mask of unexpected size is treated as absent. Both boxes then stay empty, both valid flags
    // are false, and the thirds test alone decides the branch.
    const unsigned char *cells = mask.size() == kMaskBytes ? mask.data() : nullptr;
    RectPoint topBox = emptyBox();
    RectPoint bottomBox = emptyBox();
    scanMaskBoundingBox(cells, upperMask, topBox);
    scanMaskBoundingBox(cells, lowerMask, bottomBox);
    subject.topValid = isValidBox(topBox);
    subject.bottomValid = isValidBox(bottomBox);
    subject.topW = subject.topValid ? topBox.x2 - topBox.x1 : 0;
    subject.bottomW = subject.bottomValid ? bottomBox.x2 - bottomBox.x1 : 0;

    const Rect topMaskBox = boxRect(topBox);
    const Rect bottomMaskBox = boxRect(bottomBox);
    logRectPair(
        "computeSubjectInfo: bbox [Mask] top=[%{public}d,%{public}d,%{public}d,%{public}d] "
        "bottom=[%{public}d,%{public}d,%{public}d,%{public}d]",
        topMaskBox, bottomMaskBox);
    // The device and image boxes only feed the logs; the widths in the result stay in mask cells.
    const Rect topDevice = rectParam.convertSmallMaskRectOnDevice(topMaskBox);
    const Rect bottomDevice = rectParam.convertSmallMaskRectOnDevice(bottomMaskBox);
    logRectPair(
        "computeSubjectInfo: bbox [Device] top=[%{public}d,%{public}d,%{public}d,%{public}d] "
        "bottom=[%{public}d,%{public}d,%{public}d,%{public}d]",
        topDevice, bottomDevice);
    logRectPair(
        "computeSubjectInfo: bbox [Image] top=[%{public}d,%{public}d,%{public}d,%{public}d] "
        "bottom=[%{public}d,%{public}d,%{public}d,%{public}d]",
        rectParam.convertDeviceRectOnImage(topDevice), rectParam.convertDeviceRectOnImage(bottomDevice));
    AC_LOGI(
        "{%{public}s():%{public}d} computeSubjectInfo: topValid=%{public}d topW=%{public}d, "
        "bottomValid=%{public}d bottomW=%{public}d",
        __func__, __LINE__, subject.topValid ? 1 : 0, subject.topW, subject.bottomValid ? 1 : 0, subject.bottomW);
    return subject;
}

// Subject in both halves leads to the small centre branch if the widths are nearly equal and below
// the limit, else to the default. Otherwise a subject in the top or bottom third takes the bottom
// branch, and anything else the default.
AestheticTimeResult AestheticVariableClock::routeBranchToRecommend(AestheticCompositionData *data,
                                                                   const VarClockRecommendExtendParam &param,
                                                                   VariableTimeRectParameter rectParam,
                                                                   AestheticVarSubjectInfo subject,
                                                                   BalanceInfo balance) {
    const float ratio = param.useCustomRatio ? param.subjectRatio : kDefaultSubjectRatio;
    const int32_t limitWidth = truncToInt32(ratio * static_cast<float>(data->deviceInfo.x));
    // topW and bottomW are in mask cells, so the limit must be mapped to the same unit. A screen
    // 1000 wide with ratio 0.4 gives 400 device pixels, which are then converted.
    const int32_t limitW = rectParam.convertDeviceRectOnSmallMask(Rect{0, 0, limitWidth, 1}).width;
    int32_t branch = BRANCH_DEFAULT;
    // Once this holds, the thirds test is not consulted, even when the inner test fails. The lower
    // width must be at least 1 because it is the divisor below.
    if (subject.topValid && subject.bottomValid && subject.bottomW >= 1) {
        const float difference =
            static_cast<float>(std::abs(subject.topW - subject.bottomW)) / static_cast<float>(subject.bottomW);
        // Both widths must lie strictly under the limit. Widths 95 and 100 differ by 0.05 and pass
        // if limitW is above 100; 80 and 100 differ by 0.2 and keep the default branch.
        if (difference <= kEqualWidthShare && std::max(subject.topW, subject.bottomW) < limitW) {
            AC_LOGI("{%{public}s():%{public}d} branch is subject < ratio", __func__, __LINE__);
            branch = BRANCH_SMALL_CENTER;
        }
    } else if (subject.isTop || subject.isBottom) {
        AC_LOGI("{%{public}s():%{public}d} branch is 1/3 top or 2/3 bottom", __func__, __LINE__);
        branch = BRANCH_BOTTOM;
    } else {
        AC_LOGI("{%{public}s():%{public}d} branch is default", __func__, __LINE__);
    }
    AC_LOGI("{%{public}s():%{public}d} select branch=%{public}d", __func__, __LINE__, branch);
    VariableTimeClockCalculation calculation(data->variableTimeInfo.areaRect, data->cropRect, data->deviceInfo,
                                             data->pixelMapInfo, data);
    AestheticTimeResult result;
    switch (branch) {
        case BRANCH_SMALL_CENTER:
            result = calculation.calSmallCenterSubject(balance);
            break;
        case BRANCH_BOTTOM:
            // This is the only branch that also receives the picture hash.
            result = calculation.calBottomSubject(static_cast<uint32_t>(data->metadata.hashValue), balance);
            break;
        default:
            result = calculation.calDefaultSubject(balance);
            break;
    }
    AC_LOGI("{%{public}s():%{public}d} branch=%{public}d, result.status=%{public}d, timeDesignType=%{public}d",
            __func__, __LINE__, branch, result.status, result.resultKind);
    return result;
}

// The early returns give a default result and skip the forceChoose step at the end, so a rejected
// request gets no forced clock.
AestheticTimeResult AestheticVariableClock::dealAestheticVarClockBySubject(AestheticCompositionData *data,
                                                                           const VarClockRecommendExtendParam &param) {
    AC_LOGI("{%{public}s():%{public}d} dealAestheticVarClockBySubject start", __func__, __LINE__);
    if (data == nullptr) {
        return AestheticTimeResult{};
    }
    if (data->metadata.segInfo.status != 0) {
        AC_LOGE("{%{public}s():%{public}d} segInfo.status=%{public}d, invalid", __func__, __LINE__,
                data->metadata.segInfo.status);
        return AestheticTimeResult{};
    }
    // The subject measures map through the inverse scales: a zero side has none.
    if (!hasMeasurableSizes(data, __func__)) {
        return AestheticTimeResult{};
    }
    const VariableTimeRectParameter rectParam(data->cropRect, data->pixelMapInfo, data->deviceInfo);
    const AestheticVarSubjectInfo subject = computeSubjectInfo(data, rectParam, param);
    // The mapped line is only logged and has no effect on the choice.
    const Rect thirdLine =
        rectParam.convertDeviceRectOnSmallMask(Rect{0, data->deviceInfo.y / 3, data->deviceInfo.x, 1});
    AC_LOGI("{%{public}s():%{public}d} oneThirdLineMaskY=%{public}d", __func__, __LINE__, thirdLine.y);
    const BalanceInfo balance = requestBalance(data);
    AestheticTimeResult result = routeBranchToRecommend(data, param, rectParam, subject, balance);
    const std::vector<VariableClock> &clocks = data->variableTimeInfo.allVariableClockLayout;
    // A successful placement is never overridden. The list must be non-empty because its front is
    // read here.
    if (data->forceChoose && result.status != 0 && !clocks.empty()) {
        AC_LOGI("forceChoose using current clock clockType=%{public}d", clocks.front().clockType);
        result = forcedCurrentClock(data);
    }
    return result;
}
