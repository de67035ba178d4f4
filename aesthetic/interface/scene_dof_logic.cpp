/*
 * Chooses a target depth, its layer and a centre depth for the clock rectangles of a picture, then
 * measures how strongly the picture overlaps them. calSceneDofLogic converts the regions, opens
 * the mask and lets ProcessSalientAndOcclusion take one of two routes. If the masked subject
 * touches a clock rectangle, the target comes from the subject's depth range and the key areas;
 * otherwise it comes from splitting the depth values under the clocks. One SceneDofResult is
 * handed from step to step, so their order matters: DepthSearch needs the first target, and
 * CheckHasOverlap measures against the depth left after it. The mask's pixels stay open through
 * MaskPixels for as long as these steps run.
 */
#include "aesthetic/interface/scene_dof_logic.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>

#include "aesthetic/interface/aesthetic_log.h"
#include "multimedia/image_framework/image_pixel_map_mdk.h"

namespace {

// This default and the next replace the request's clock and date thresholds when the subject does
// not touch a clock rectangle.
constexpr float kDefaultClockThreshold = 0.5f;
constexpr float kDefaultDateThreshold = 0.15f;
// Lies below every positive far bound, so with such layers setLayerOfTarget finds no match and
// leaves layer and depth as they were.
constexpr float kVeryFront = -1.0f;
// Stays in the result as the centre when the decision stops early because mask and picture differ
// in size.
constexpr float kUnsetCenter = 2.0f;
constexpr float kFlatDeviation = 1.0f;
constexpr int32_t kDateStart = 4;
constexpr int32_t kArtSignStart = 7;
constexpr int32_t kKeyDilation = 3;
constexpr int32_t kFullSampleWidth = 1200;
constexpr int32_t kFullSampleHeight = 2000;
constexpr int32_t kCompactSubjectLimit = 4;
constexpr int32_t kSubjectLimit = 6;
constexpr int32_t kMaskPixelBytes = 4;
constexpr size_t kTransNumbers = 3;

// The mask's pixels while the decision reads them. Only 4-byte masks whose rows hold the stride the request
// was parsed with are read; anything else counts as not accessible.
class MaskPixels {
public:
    explicit MaskPixels(const SceneDofLogicParas &paras) {
        if (!paras.hasMask || paras.maskPixelMap == nullptr) {
            return;
        }
        void *address = nullptr;
        if (OH_PixelMap_AccessPixels(paras.maskPixelMap, &address) != IMAGE_RESULT_SUCCESS) {
            return;
        }
        // Remembered as soon as access succeeds and before the format is checked, so that
        // release() can end the access when the mask turns out to be unreadable.
        mask_ = paras.maskPixelMap;
        OhosPixelMapInfos info{};
        // The loops index the mask with the size and stride from parsing, so the opened map must
        // still match them. For a width of 1080 and a row size of 4352, 4352 is at least 4320 and
        // 4352 / 4 = 1088 must equal maskStride.
        const bool readable =
            address != nullptr && OH_PixelMap_GetImageInfo(mask_, &info) == IMAGE_RESULT_SUCCESS &&
            (info.pixelFormat == OHOS_PIXEL_MAP_FORMAT_RGBA_8888 ||
             info.pixelFormat == OHOS_PIXEL_MAP_FORMAT_BGRA_8888) &&
            static_cast<uint64_t>(info.rowSize) >= static_cast<uint64_t>(info.width) * kMaskPixelBytes &&
            static_cast<int64_t>(info.width) == paras.maskWidth &&
            static_cast<int64_t>(info.height) == paras.maskHeight &&
            static_cast<int64_t>(info.rowSize / kMaskPixelBytes) == paras.maskStride;
        if (readable) {
            pixels_ = static_cast<const uint8_t *>(address);
        } else {
            release();
        }
    }
    ~MaskPixels() { release(); }
    // A copy would end the same pixel access a second time in its destructor.
    MaskPixels(const MaskPixels &) = delete;
    MaskPixels &operator=(const MaskPixels &) = delete;

    const uint8_t *pixels() const { return pixels_; }

    // May be called repeatedly: mask_ is cleared on the first call, so the explicit release in
    // calSceneDofLogic and the destructor end the access once between them. Pointers obtained from
    // pixels() must not be used afterwards.
    void release() {
        if (mask_ != nullptr) {
            OH_PixelMap_UnAccessPixels(mask_);
            mask_ = nullptr;
        }
        pixels_ = nullptr;
    }

private:
    NativePixelMap *mask_ = nullptr;
    const uint8_t *pixels_ = nullptr;
};

// Without offsetX, offsetY and scale nothing maps into the picture.
ImageTransformInfo transformOf(const SceneDofLogicParas &paras) {
    if (paras.imageTrans.size() < kTransNumbers) {
        return ImageTransformInfo{0.0f, 0.0f, 0.0f, paras.imageWidth, paras.imageHeight};
    }
    // The request's order differs from the struct's, which starts with the scale: [40, 20, 2]
    // becomes scale 2, offsetX 40, offsetY 20.
    return ImageTransformInfo{paras.imageTrans[2], paras.imageTrans[0], paras.imageTrans[1], paras.imageWidth,
                              paras.imageHeight};
}

int32_t layerCount(const DepthLayers &layers) { return static_cast<int32_t>(layers.size()); }

// Layer k of the target: the first of n - 1, ..., 1 whose far bound the target reaches.
void setLayerOfTarget(const DepthLayers &layers, float target, SceneDofResult &result) {
    // With far bounds 10, 20, 30, 40 a target of 25 skips k = 3 and 2, matches k = 1 and gives
    // layer 2 with depth 25. A target of 45 matches k = 3, so the layer is 3 and the depth is left
    // alone. A target of 15 matches nothing and changes nothing, since layer 0 is not consulted.
    const int32_t n = layerCount(layers);
    for (int32_t k = n - 1; k >= 1; --k) {
        if (layers[k][1] > target) {
            continue;
        }
        if (k + 1 < n) {
            result.layer = k + 1;
            result.depth = target;
        } else {
            AC_LOGE("CalSceneDofLogic targetDepth:%3.3f is larger than highest depth:%3.3f", target, layers[k][1]);
            result.layer = n - 1;
        }
        return;
    }
}

}  // namespace

// Appends the depth of the pixels that the mask marks as subject. Mask and picture must have the
// same size, which calSceneDofLogic checks before this runs. Without mask pixels or depth nothing
// is added.
void SetSalientDepthValues(const SceneDofLogicParas &paras, const uint8_t *maskPixels, std::vector<float> &values) {
    if (maskPixels == nullptr || paras.depth == nullptr) {
        return;
    }
    const ClockRect screen = GetScreenRect(paras);
    // A large screen range is sampled at every second pixel in both directions, about a quarter of
    // the work: a range 1440 wide exceeds 1200 and gives step 2.
    const int64_t step =
        (screen.right - screen.left > kFullSampleWidth || screen.bottom - screen.top > kFullSampleHeight) ? 2 : 1;
    const int64_t width = paras.imageWidth;
    const int64_t height = paras.imageHeight;
    values.reserve(static_cast<size_t>((width * height) / (step * step)));
    for (int64_t y = 0; y < height; y += step) {
        for (int64_t x = 0; x < width; x += step) {
            // The two arrays have different row lengths. With a mask stride of 1088 and a width of
            // 1080, the point (2, 1) is mask pixel 1090, alpha byte 4363, but depth value 1082.
            if (maskPixels[(x + y * paras.maskStride) * kMaskPixelBytes + 3] > kSubjectAlphaThreshold) {
                values.push_back(paras.depth[x + y * width]);
            }
        }
    }
}

// A mask that could not be opened arrives as nullptr and counts as "no overlap", which sends the
// decision down the histogram route.
bool HasClockSubjectIntersectionLogic(int width, int height, int maskStride, const uint8_t *maskPixels,
                                      const std::vector<ClockRect> &clockRects) {
    if (maskPixels == nullptr || width < 1 || height < 1 || maskStride < 1) {
        return false;
    }
    for (const ClockRect &rect : clockRects) {
        // Clamping keeps negative coordinates away from HasClockRectIntersection, which tests the
        // upper end of the mask alone.
        const ClockRect clamped = ClampRectToImage(rect, width, height);
        if (IsValidRect(clamped) && HasClockRectIntersection(height, maskStride, maskPixels, clamped)) {
            return true;
        }
    }
    return false;
}

// Collects the depth values under the clock rectangles, builds a histogram and returns the depth
// at the bin that Otsu's method picks to part near from far. Missing input, a failed extraction
// and a flat area all answer kVeryFront.
float FindOtsuThresholdWithROIs(const SceneDofLogicParas &paras, const std::vector<ClockRect> &clockRects) {
    if (paras.depth == nullptr || paras.imageWidth < 1 || paras.imageHeight < 1 || clockRects.empty()) {
        AC_LOGE("CalSceneDofLogic FindOtsuThresholdWithROIs error No.1, width:%d, height:%d", paras.imageWidth,
                paras.imageHeight);
        return kVeryFront;
    }
    std::vector<float> values;
    float minDepth = 0.0f;
    float maxDepth = 0.0f;
    // Holds a reference to clockRects, so it must not outlive the list; here both are used within
    // the call.
    const ImageContext context{paras.depth, paras.imageWidth, paras.imageHeight, clockRects};
    if (!ExtractRoiData(context, values, minDepth, maxDepth)) {
        AC_LOGE("CalSceneDofLogic FindOtsuThresholdWithROIs error No.2, minDepth:%3.3f, maxDepth:%3.3f", minDepth,
                maxDepth);
        return kVeryFront;
    }
    AC_LOGI("CalSceneDofLogic FindOtsuThresholdWithROIs  minDepth:%3.3f, maxDepth:%3.3f", minDepth, maxDepth);
    std::vector<int> histogram(kDepthHistogramBins, 0);
    ComputeHistogram(values, minDepth, maxDepth, histogram);
    const int total = static_cast<int>(values.size());
    const int best = SolveOtsuBestBin(histogram, total);
    const float deviation = CalculateStandardDeviation(histogram, total, minDepth, maxDepth);
    // Both conditions are needed for "flat". Values that vary little but straddle two layers still
    // get a computed threshold, because the split between those layers matters.
    if (deviation < kFlatDeviation &&
        FindLayerByDepth(paras.depthLayers, maxDepth) == FindLayerByDepth(paras.depthLayers, minDepth)) {
        AC_LOGI(
            "CalSceneDofLogic FindOtsuThresholdWithROIs clockArea standard deviation:%3.3f, consider it is a flat "
            "area, "
            "set the depth to very front",
            deviation);
        return kVeryFront;
    }
    // Converts the bin back into a depth: bin 100 with a range from 20 to 71 gives 100 / 255 * 51
    // + 20 = 40.
    return std::fma(static_cast<float>(best) / 255.0f, maxDepth - minDepth, minDepth);
}

// Reports whether the subject spans too many layers and, if so, sets targetDepth to the middle of
// the widest one. The struct is const, but its layer indices and targetDepth refer to the caller's
// variables, which is how the results get out. On false, targetDepth keeps the caller's value.
bool CheckHighVerticalDepth(const CheckHighVerticalDepthParas &paras) {
    const DepthLayers &layers = paras.depthLayers;
    const int32_t n = layerCount(layers);
    const auto overlapsSubject = [&](int32_t k) {
        // Two closed ranges overlap when the later start is not beyond the earlier end, so
        // touching counts. A subject from 30 to 55 meets a layer from 50 to 60, as 50 <= 55.
        return std::max(paras.salientDepthMin, layers[k][0]) <= std::min(paras.salientDepthMax, layers[k][1]);
    };
    // Searches from the far end for the last layer met, and the next loop from the near end for
    // the first. Both leave out layer 0. If nothing matches, the indices keep the values they came
    // with.
    for (int32_t k = n - 1; k >= 1; --k) {
        if (overlapsSubject(k)) {
            paras.lastSalientLayer = k;
            break;
        }
    }
    for (int32_t k = 1; k < n; ++k) {
        if (overlapsSubject(k)) {
            paras.firstSalientLayer = k;
            break;
        }
    }
    const bool compact = paras.salientType == 0 || paras.salientType == 1 || paras.salientType == 4;
    const int32_t limit = compact ? kCompactSubjectLimit : kSubjectLimit;
    // A subject from layer 2 to layer 7 has a distance of 5: too many for types 0, 1 and 4 with
    // their limit of 4, accepted for the others with 6.
    if (paras.lastSalientLayer - paras.firstSalientLayer <= limit) {
        return false;
    }
    int32_t widest = paras.firstSalientLayer;
    // The comparison is strict, so the lower index wins between equally wide layers. The last
    // salient layer does not take part.
    for (int32_t k = paras.firstSalientLayer + 1; k < paras.lastSalientLayer; ++k) {
        if (layers[k][1] - layers[k][0] > layers[widest][1] - layers[widest][0]) {
            widest = k;
        }
    }
    paras.targetDepth = (layers[widest][1] + layers[widest][0]) * 0.5f;
    return true;
}

// Returns occludedDepth when the key areas cover more than the threshold's share of the clock
// area. In all other cases, including missing rectangles, it returns defaultDepth.
float UpdateDepthByClockOcclusionLogic(const ClockOcclusionDepthInput &input) {
    if (input.imageWidth <= 0 || input.imageHeight <= 0 || input.clockRects.empty()) {
        AC_LOGE("UpdateDepthByClockOcclusionLogic: invalid input");
        return input.defaultDepth;
    }
    if (input.keyRects.empty()) {
        AC_LOGI("UpdateDepthByClockOcclusionLogic no keyArea is available");
        return input.defaultDepth;
    }
    const std::vector<ClockRect> dilated =
        DilateClockRects(input.keyRects, input.dilation, input.imageWidth, input.imageHeight);
    if (dilated.empty()) {
        AC_LOGE("UpdateDepthByClockOcclusionLogic: dilatedKeyRects is empty");
        return input.defaultDepth;
    }
    const float ratio =
        CalcClockOcclusionRatioByRegions(input.imageWidth, input.imageHeight, input.clockRects, dilated);
    // Strictly greater: a ratio of 0.5 at a threshold of 0.5 keeps the default.
    const float depth = ratio > input.threshold ? input.occludedDepth : input.defaultDepth;
    AC_LOGI("UpdateDepthByClockOcclusionLogic: updatedDepth=%{public}f", depth);
    return depth;
}

SalientSummary ProcessSalientAndOcclusion(const SceneDofLogicParas &paras, SceneDofResult &result,
                                          const uint8_t *maskPixels, const std::vector<ClockRect> &clockRects,
                                          const std::vector<ClockRect> &keyRects) {
    SalientSummary salient;
    if (paras.hasMask) {
        salient.hasOcl = HasClockSubjectIntersectionLogic(paras.imageWidth, paras.imageHeight, paras.maskStride,
                                                          maskPixels, clockRects);
        std::vector<float> values;
        SetSalientDepthValues(paras, maskPixels, values);
        FindDepthRangeQuantile(values, salient.salientDepthMin, salient.salientDepthMax);
        // Middle of the subject's depth range: 20 and 60 give 40.
        result.center = (salient.salientDepthMin + salient.salientDepthMax) * 0.5f;
    } else {
        result.center = GetScreenRangeCenterDepth(paras, paras.centerPercentage);
    }
    float target = 0.0f;
    AC_LOGI(
        "CalSceneDofLogic hasMask:%d, hasOcl:%d, set center:%3.3f, targetDepth:%3.3f, salientDepthMin:%3.3f, "
        "salientDepthMax:%3.3f, clockThres:%{public}f, dateThres:%{public}f, artSignThres:%{public}f",
        paras.hasMask, salient.hasOcl, result.center, target, salient.salientDepthMin, salient.salientDepthMax,
        paras.clockThreshold, paras.dateThreshold, paras.artSignThreshold);
    if (!salient.hasOcl) {
        target = FindOtsuThresholdWithROIs(paras, clockRects);
        AC_LOGI("CalSceneDofLogic FindOtsuThresholdWithROIs set targetDepth:%3.3f, result.center:%3.3f", target,
                result.center);
    } else {
        // The widest layer the subject spans, when it spans too many, is the depth used once the key areas
        // cover the clock; otherwise the subject's far depth.
        float occludedDepth = salient.salientDepthMax;
        // The return value is not needed. If the subject spans few layers, occludedDepth remains
        // salientDepthMax, and the choice below gives the same depth either way.
        CheckHighVerticalDepth(CheckHighVerticalDepthParas{
            occludedDepth, salient.salientDepthMin, salient.salientDepthMax, paras.depthLayers, paras.salientType,
            salient.firstSalientLayer, salient.lastSalientLayer});
        target = UpdateDepthByClockOcclusionLogic(
            ClockOcclusionDepthInput{paras.imageWidth, paras.imageHeight, clockRects, keyRects, salient.salientDepthMax,
                                     occludedDepth, paras.clockThreshold, kKeyDilation});
        AC_LOGI("CalSceneDofLogic CheckHighVerticalDepth update: targetDepth:%3.3f", target);
    }
    // Shared by both routes. It may leave the result untouched, for example after a kVeryFront
    // target.
    setLayerOfTarget(paras.depthLayers, target, result);
    return salient;
}

void CheckHasOverlap(const float *depth, int width, const std::vector<ClockRect> &clockRects, SceneDofResult &result) {
    float best = 0.0f;
    for (size_t i = 0; i < clockRects.size(); ++i) {
        const ClockRect &rect = clockRects[i];
        const int count = GetOverlapCount(rect, depth, width, result.depth);
        // The divisor is not zero, because TransformClockRectsToImageLogic hands out rectangles of
        // at least one pixel. 30 counted pixels in a 10 x 10 rectangle give 0.3.
        const int area = (rect.right - rect.left) * (rect.bottom - rect.top);
        const float rate = static_cast<float>(count) / static_cast<float>(area);
        if (rate > best) {
            best = rate;
            AC_LOGI(
                "CalSceneDofLogic CheckHasOverlap clock[%{public}d] overlapCount:%{public}d, clockSum:%{public}d, "
                "occlusionRate:%{public}f",
                static_cast<int>(i), count, area, rate);
        }
    }
    // The highest rate of a single rectangle, not an average; 0 without rectangles.
    result.occlusionRate = best;
}

float GetBehindSubjectDepth(const DepthLayers &layers, int index, float defaultDepth) {
    if (index < 0 || layers.size() < 2) {
        return defaultDepth;
    }
    // An index past the end falls back to the last layer: with 5 layers, index 9 reads the far
    // bound of layer 4. Negative indices have already returned, so the cast cannot wrap.
    const size_t chosen = std::min(static_cast<size_t>(index), layers.size() - 1);
    if (layers[chosen].size() < 2) {
        return defaultDepth;
    }
    return layers[chosen][1];
}

SceneDofResult calSceneDofLogic(const SceneDofLogicParas &paras) {
    const auto start = std::chrono::steady_clock::now();
    AC_LOGI("CalSceneDofLogic: start, hasMask:%{public}d, img width:%{public}d, img height:%{public}d", paras.hasMask,
            paras.imageWidth, paras.imageHeight);
    SceneDofResult result;
    result.center = kUnsetCenter;
    const std::vector<ClockRect> screenClockRects = ConvertIntRegionsToClockRects(paras.clockAreas);
    // Key areas are not passed through the transform, yet they are compared with clock rectangles
    // that were. They must therefore arrive in picture coordinates, while clock areas arrive in
    // screen coordinates.
    const std::vector<ClockRect> keyRects = ConvertIntRegionsToClockRects(paras.keyAreas);
    const std::vector<ClockRect> clockRects = TransformClockRectsToImageLogic(screenClockRects, transformOf(paras));

    MaskPixels mask(paras);
    // Not a reason to stop: this also happens when the request has no mask, and the later steps
    // accept a null pointer.
    if (mask.pixels() == nullptr) {
        AC_LOGE("CalSceneDofLogic: Accessing mask pixels failed or data is null");
    }
    // The depth array has the picture's size, so a mask of another size cannot be matched to it
    // pixel by pixel. On this return the destructor of `mask` ends the pixel access.
    if (paras.hasMask && (paras.maskWidth != paras.imageWidth || paras.maskHeight != paras.imageHeight)) {
        AC_LOGE("CalSceneDofLogic: ori image[%{public}d %{public}d] and mask[%{public}d %{public}d] get different size",
                paras.imageWidth, paras.imageHeight, paras.maskWidth, paras.maskHeight);
        return result;
    }
    const SalientSummary salient = ProcessSalientAndOcclusion(paras, result, mask.pixels(), clockRects, keyRects);

    // The request's clock and date thresholds apply when the subject touches a clock rectangle.
    // The third threshold is passed on unchanged in both cases.
    const float clockThreshold = salient.hasOcl ? paras.clockThreshold : kDefaultClockThreshold;
    const float dateThreshold = salient.hasOcl ? paras.dateThreshold : kDefaultDateThreshold;
    AC_LOGI(
        "CalSceneDofLogic res.hasOcl:%{public}d, clockThreshold:%{public}f, dateThreshold:%{public}f. "
        "centerPercentage:%{public}f",
        salient.hasOcl, clockThreshold, dateThreshold, paras.centerPercentage);
    DepthSearch(DepthSearchParams{paras.depth, paras.depthLayers, clockRects, paras.imageWidth, paras.imageHeight,
                                  kDateStart, kArtSignStart, clockThreshold, dateThreshold, paras.artSignThreshold,
                                  result, salient});
    AC_LOGI(
        "CalSceneDofLogic DepthSearch update result.layer:%{public}d, result.depth:%{public}f, "
        "result.center:%{public}f",
        result.layer, result.depth, result.center);
    // Reads result.depth, so it has to follow DepthSearch; run earlier, the rate would belong to
    // the preliminary depth.
    CheckHasOverlap(paras.depth, paras.imageWidth, clockRects, result);
    mask.release();

    const auto elapsed = std::chrono::steady_clock::now() - start;
    const double nanoseconds =
        static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count());
    // Nanoseconds to seconds to milliseconds: 2500000 gives 2.5.
    AC_LOGI("CalSceneDofLogic: E2E finished, elapsed time: %{public}f ms", nanoseconds / 1e9 * 1000.0);
    return result;
}
