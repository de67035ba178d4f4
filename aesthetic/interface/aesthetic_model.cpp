/*
 * Chooses and shapes one crop per device screen. ModelResultToRect picks a candidate by aspect
 * class and fills two lists, the clamped candidate sizes and the device-shaped boxes inside them,
 * with one entry per device. GetAreaFromRect reads those lists by the same index and hands a
 * working record to GetResultBox, which sizes the box, lets CalculateBox place it and clamps the
 * outcome. Unusable input leaves zero records that lead to the default centred crop. The picture
 * size is per-thread state, so initImageInfo has to run first on the same thread.
 */
#include "aesthetic/interface/aesthetic_model.h"

#include <cmath>

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// Aspect classes: height divided by width of the four screen shapes, in the network's candidate order.
constexpr float kClassRatios[] = {2.16f, 1.12f, 0.625f, 1.6f};
constexpr float kHalf = 0.5f;
// Screen-height share passed to the default centred crop, as the result builder does.
constexpr double kDefaultCropHeightRatio = 0.775;

int32_t Truncate(float value) { return toInt32Checked(value); }

// A float holds whole numbers exactly only up to 16777216, so the division is done in double and
// rounded once. The callers that divide by a device side check that it is at least 1 first.
float Ratio(int32_t numerator, int32_t denominator) {
    return static_cast<float>(static_cast<double>(numerator) / static_cast<double>(denominator));
}

int32_t ClampTo(int32_t value, int32_t limit) {
    if (value < 0) {
        return 0;
    }
    return value > limit ? limit : value;
}

}  // namespace

// Each thread has its own picture size, so pictures measured on different threads do not mix. The
// value stays until the next initImageInfo on that thread, so skipping that call would reuse the
// size of an earlier picture.
thread_local int32_t AestheticModel::mImageWidth = 0;
thread_local int32_t AestheticModel::mImageHeight = 0;

void AestheticModel::initImageInfo(int32_t width, int32_t height) {
    mImageWidth = width;
    mImageHeight = height;
    AC_LOGI("AestheticNetworkResult initImageInfo filterRectsByInfos mImageWidth %{public}d mImageHeight %{public}d",
            mImageWidth, mImageHeight);
}

bool AestheticModel::IsClosest(float a, float b, float c, float d, float e) {
    const float distance = std::fabs(a - b);
    return distance < std::fabs(a - c) && distance < std::fabs(a - d) && distance < std::fabs(a - e);
}

// A tie for the smallest distance, or a NaN ratio, fails all four tests and falls through to class
// 0. For 1.5 the distances are 0.66, 0.38, 0.875 and 0.1, so the answer is 3.
int32_t AestheticModel::GetFixIndex(float ratio) {
    const float *r = kClassRatios;
    if (IsClosest(ratio, r[0], r[1], r[2], r[3])) {
        return 0;
    }
    if (IsClosest(ratio, r[1], r[0], r[2], r[3])) {
        return 1;
    }
    if (IsClosest(ratio, r[2], r[0], r[1], r[3])) {
        return 2;
    }
    if (IsClosest(ratio, r[3], r[0], r[1], r[2])) {
        return 3;
    }
    return 0;
}

// The height goes first: 2340 and 1080 give 2.17 and class 0, while swapped they give 0.46 and
// class 2.
int32_t AestheticModel::GetOutPutsByDevice(int32_t a, int32_t b) {
    const int32_t index = GetFixIndex(static_cast<float>(a) / static_cast<float>(b));
    AC_LOGI("AestheticNetworkTask ModelResultToRect GetOutPutsByDevice aspectValueIndex %{public}d", index);
    return index;
}

// The smaller of the two scales wins, so neither side leaves the container. A container 4000 wide
// and 3000 high with a target 1000 wide and 2000 high gives scales 1.5 and 4, hence a box 1500
// wide and 3000 high.
void AestheticModel::FixWH(float &width, float &height, const Aspect &container, const Aspect &target) {
    const float s1 = Ratio(container.height, target.height);
    const float s2 = Ratio(container.width, target.width);
    const float scale = s1 > s2 ? s2 : s1;
    width = scale * static_cast<float>(target.width);
    height = scale * static_cast<float>(target.height);
}

// Each edge is clamped by itself, so the box may change shape, and one wholly outside shrinks to
// nothing: left 1200 and right 1500 in a width of 1000 both become 1000.
void AestheticModel::FixRect(int32_t &left, int32_t &top, int32_t &right, int32_t &bottom, const Aspect &bounds) {
    left = ClampTo(left, bounds.width);
    right = ClampTo(right, bounds.width);
    top = ClampTo(top, bounds.height);
    bottom = ClampTo(bottom, bounds.height);
}

// Keeps the size and moves the box: -20 to 80 with size 100 becomes 0 to 100. Only one end is
// corrected, so a box longer than the limit still sticks out until GetResultBox calls FixRect.
void AestheticModel::FixBox(int32_t &start, int32_t &end, float size, int32_t limit) {
    if (start < 0) {
        start = 0;
        end = Truncate(size);
    } else if (limit < end) {
        end = limit;
        start = Truncate(static_cast<float>(limit) - size);
    }
}

// Places the box without growing it. One pixel is added to each side length first, so a height of
// 99 around centre 200 runs from 150 to 250.
void AestheticModel::GetCenterBox(CalculatePararms &p) {
    const float h1 = p.boxHeight + 1.0f;
    const float w1 = p.boxWidth + 1.0f;
    const auto cx = static_cast<float>(p.centerX);
    const auto cy = static_cast<float>(p.centerY);
    p.outputTop = Truncate(cy - h1 * kHalf);
    p.outputBottom = Truncate(h1 * kHalf + cy);
    p.outputLeft = Truncate(cx - w1 * kHalf);
    p.outputRight = Truncate(w1 * kHalf + cx);
    FixBox(p.outputLeft, p.outputRight, w1, p.imageWidth);
    FixBox(p.outputTop, p.outputBottom, h1, p.imageHeight);
}

void AestheticModel::GetAspectBox(CalculatePararms &p, int32_t mode) {
    const bool heightIsMain = mode == 0;
    // These references point into the record, so the code below serves both directions, and
    // writing mainSize or crossSize changes the box itself.
    float &mainSize = heightIsMain ? p.boxHeight : p.boxWidth;
    float &crossSize = heightIsMain ? p.boxWidth : p.boxHeight;
    const int32_t mainCentre = heightIsMain ? p.centerY : p.centerX;
    const int32_t crossCentre = heightIsMain ? p.centerX : p.centerY;
    int32_t &mainStart = heightIsMain ? p.outputTop : p.outputLeft;
    int32_t &mainEnd = heightIsMain ? p.outputBottom : p.outputRight;
    int32_t &crossStart = heightIsMain ? p.outputLeft : p.outputTop;
    int32_t &crossEnd = heightIsMain ? p.outputRight : p.outputBottom;
    const int32_t mainLimit = heightIsMain ? p.imageHeight : p.imageWidth;
    const int32_t crossLimit = heightIsMain ? p.imageWidth : p.imageHeight;

    const float grown = p.limitRatio * static_cast<float>(mainLimit);
    // Must be computed before mainSize is overwritten, because the old ratio of the sides keeps
    // the device's shape. With a picture height of 1000, a box 600 high and 300 wide becomes 900
    // high and 450 wide.
    const float cross = crossSize * grown / mainSize;
    mainSize = grown;
    crossSize = cross;

    const float half = (grown + 1.0f) * kHalf;
    mainStart = Truncate(static_cast<float>(mainCentre) - half);
    mainEnd = Truncate(half + static_cast<float>(mainCentre));
    // With a limit of 1000 and a grown size of 900, centre 400 gives a start of about -50 and is
    // moved to 0 to 900; centre 600 ends past 1000 and is moved to 100 to 1000. When both ends
    // stick out, as can happen in a picture of a few pixels, neither branch applies and the later
    // FixRect cuts the box.
    if (mainStart < 0 && mainEnd < mainLimit) {
        mainStart = 0;
        mainEnd = Truncate(grown);
    } else if (mainStart > 0 && mainEnd > mainLimit) {
        mainEnd = mainLimit;
        mainStart = Truncate((1.0f - p.limitRatio) * static_cast<float>(mainLimit));
    }

    const float k1 = cross + 1.0f;
    crossStart = Truncate(static_cast<float>(crossCentre) - k1 * kHalf);
    crossEnd = Truncate(k1 * kHalf + static_cast<float>(crossCentre));
    if (crossStart < 0) {
        crossStart = 0;
        crossEnd = Truncate(k1);
    } else if (crossLimit < crossEnd) {
        crossEnd = crossLimit;
        crossStart = Truncate(static_cast<float>(crossLimit) - k1);
    }
}

void AestheticModel::GetAspectHBox(CalculatePararms &params) { GetAspectBox(params, 0); }

void AestheticModel::GetAspectWBox(CalculatePararms &params) { GetAspectBox(params, 1); }

void AestheticModel::CalculateBox(CalculatePararms &p) {
    const double imageRatio = static_cast<double>(p.imageHeight) / p.imageWidth;
    const double deviceRatio = static_cast<double>(p.deviceHeight) / p.deviceWidth;
    const auto limit = static_cast<double>(p.limitRatio);
    // The side that meets the picture's edge first is the one to grow, so the other side also
    // stays within the limit ratio. A picture 4000 by 3000 has ratio 0.75 and a device 1000 by
    // 2000 has 2, so the height decides: 2000 of 3000 is below 0.9, and the box grows to 2700 high
    // and 1350 wide.
    if (imageRatio <= deviceRatio && static_cast<double>(p.boxHeight) / p.imageHeight < limit) {
        GetAspectHBox(p);
        return;
    }
    if (imageRatio > deviceRatio && static_cast<double>(p.boxWidth) / p.imageWidth < limit) {
        GetAspectWBox(p);
        return;
    }
    GetCenterBox(p);
}

AestheticRect AestheticModel::GetResultBox(CalculatePararms p) {
    Aspect picture{p.imageHeight, p.imageWidth};
    Aspect device{p.deviceHeight, p.deviceWidth};
    FixWH(p.boxWidth, p.boxHeight, picture, device);
    // The input box may reach outside the picture, since only its centre and its area are used.
    p.centerX = (p.inputLeft + p.inputRight) / 2;
    p.centerY = (p.inputTop + p.inputBottom) / 2;
    const int32_t area = (p.inputBottom - p.inputTop) * (p.inputRight - p.inputLeft);
    // An input box under one pixel (a picture far smaller than the device) has no ratio to grow by.
    const float growth =
        area < 1 ? 0.0f : p.areaRatio * static_cast<float>(static_cast<double>(p.boxWidth * p.boxHeight) / area);
    // Dividing both sides by the square root divides the area by growth and keeps the shape. A
    // largest box of 1500 by 3000, an input area of 1000000 and an areaRatio of 0.5 give growth
    // 2.25 and root 1.5, so the box becomes 1000 by 2000. At growth 1 or less the largest box
    // stays.
    if (growth > 1.0f) {
        const float root = std::sqrt(growth);
        p.boxHeight /= root;
        p.boxWidth /= root;
    }
    CalculateBox(p);
    int32_t left = p.outputLeft;
    int32_t top = p.outputTop;
    int32_t right = p.outputRight;
    int32_t bottom = p.outputBottom;
    FixRect(left, top, right, bottom, picture);
    return {left, top, right, bottom};
}

// Reads the calling thread's picture size and turns the crop's origin and size into the corner
// form used here.
AestheticRect AestheticModel::DefaultCentredCrop(const AspectInfo &device) {
    AestheticExtraData extra;
    extra.deviceInfo = Point{device.width, device.height, 0.0};
    extra.pixelMapInfo = Point{mImageWidth, mImageHeight, 0.0};
    extra.deviceType = -1;
    extra.heightRatio = kDefaultCropHeightRatio;
    const Rect crop = AestheticRuleUtils::getCompositionResultWithDefaultCentre(extra);
    return {crop.x, crop.y, crop.x + crop.width, crop.y + crop.height};
}

void AestheticModel::ModelResultToRect(std::vector<AspectInfo> aspectInfos, std::vector<AestheticRect> candidates,
                                       std::vector<Aspect> &aspects, std::vector<AreaInfo> &areas,
                                       std::vector<AestheticRect> &results) {
    AC_LOGI("ModelResultToRect in infos.size() %{public}lu", static_cast<unsigned long>(aspectInfos.size()));
    AC_LOGI("ModelResultToRect in resultRects.size() %{public}lu", static_cast<unsigned long>(results.size()));
    const Aspect picture{mImageHeight, mImageWidth};
    for (const AspectInfo &device : aspectInfos) {
        if (device.width < 1 || device.height < 1) {
            // Zero records hold the place of a skipped device. Without them the later entries
            // would shift and GetAreaFromRect would pair them with the wrong screens; for the same
            // reason both lists must arrive empty.
            aspects.push_back(Aspect{});
            areas.push_back(AreaInfo{});
            continue;
        }
        const auto index = static_cast<size_t>(GetOutPutsByDevice(device.height, device.width));
        // Candidates are indexed by aspect class, not by device, so several devices may share one,
        // and a short list leaves some classes without any.
        if (index >= candidates.size()) {
            aspects.push_back(Aspect{});
            areas.push_back(AreaInfo{});
            continue;
        }
        AestheticRect candidate = candidates[index];
        FixRect(candidate.left, candidate.top, candidate.right, candidate.bottom, picture);
        const Aspect clamped{candidate.bottom - candidate.top, candidate.right - candidate.left};
        aspects.push_back(clamped);
        // Also catches a candidate whose edges are reversed, as its size is then negative.
        if (clamped.height < 1 || clamped.width < 1) {
            areas.push_back(AreaInfo{});
            continue;
        }
        float boxWidth = 0.0f;
        float boxHeight = 0.0f;
        FixWH(boxWidth, boxHeight, clamped, Aspect{device.height, device.width});
        const auto cx = static_cast<float>((candidate.left + candidate.right) / 2);
        const auto cy = static_cast<float>((candidate.top + candidate.bottom) / 2);
        areas.push_back(AreaInfo{Truncate(cx - boxWidth * kHalf), Truncate(cy - boxHeight * kHalf),
                                 Truncate(boxWidth * kHalf + cx), Truncate(boxHeight * kHalf + cy)});
    }
    GetAreaFromRect(aspectInfos, candidates, aspects, areas, results);
    AC_LOGI("ModelResultToRect out rects.size() %{public}lu", static_cast<unsigned long>(candidates.size()));
    AC_LOGI("ModelResultToRect out resList.size() %{public}lu", static_cast<unsigned long>(aspects.size()));
    AC_LOGI("ModelResultToRect out rectList.size() %{public}lu", static_cast<unsigned long>(areas.size()));
    AC_LOGI("ModelResultToRect out resultRects.size() %{public}lu", static_cast<unsigned long>(results.size()));
}

void AestheticModel::GetAreaFromRect(std::vector<AspectInfo> aspectInfos, std::vector<AestheticRect>,
                                     std::vector<Aspect> &aspects, std::vector<AreaInfo> &areas,
                                     std::vector<AestheticRect> &results) {
    for (size_t i = 0; i < aspectInfos.size(); ++i) {
        const AspectInfo &device = aspectInfos[i];
        const Aspect aspect = i < aspects.size() ? aspects[i] : Aspect{};
        const AreaInfo area = i < areas.size() ? areas[i] : AreaInfo{};
        const int32_t candidateArea = aspect.height * aspect.width;
        const int32_t fittedArea = (area.bottom - area.top) * (area.right - area.left);
        // Past this test both areas used as divisors below are at least 1.
        if (device.width < 1 || device.height < 1 || aspect.height < 1 || aspect.width < 1 || fittedArea < 1) {
            AC_LOGE("AestheticModel device %{public}d x %{public}d has no usable candidate, default centred crop",
                    device.width, device.height);
            results.push_back(DefaultCentredCrop(device));
            continue;
        }
        float maxWidth = 0.0f;
        float maxHeight = 0.0f;
        FixWH(maxWidth, maxHeight, Aspect{mImageHeight, mImageWidth}, Aspect{device.height, device.width});
        const float areaRatio = static_cast<float>(static_cast<double>(fittedArea) / candidateArea);
        // The fitted area cancels out, so growth is the largest box's area over the candidate's. A
        // largest box of 1500 by 3000 and a candidate of 1000 by 1000 give 4.5, and the shrunken
        // box, about 707 by 1414, has the candidate's area again.
        const float growth = areaRatio * static_cast<float>(static_cast<double>(maxWidth * maxHeight) / fittedArea);
        if (growth > 1.0f) {
            const float root = std::sqrt(growth);
            maxWidth /= root;
            maxHeight /= root;
        }
        CalculatePararms params;
        params.imageHeight = mImageHeight;
        params.imageWidth = mImageWidth;
        params.deviceHeight = device.height;
        params.deviceWidth = device.width;
        params.areaRatio = areaRatio;
        const auto cx = static_cast<float>((area.left + area.right) / 2);
        const auto cy = static_cast<float>((area.top + area.bottom) / 2);
        params.inputLeft = Truncate(cx - maxWidth * kHalf);
        params.inputTop = Truncate(cy - maxHeight * kHalf);
        params.inputRight = Truncate(maxWidth * kHalf + cx);
        params.inputBottom = Truncate(maxHeight * kHalf + cy);
        results.push_back(GetResultBox(params));
    }
}
