/*
 * Scores rectangles of a picture by how their colours spread over hue, saturation and value; few,
 * concentrated colours score higher than varied ones. getCropComplexity reads a half-size copy
 * into a buffer the object owns, and calComplexity counts the pixels of each rectangle into
 * histograms and reduces these to one float. Rectangles arrive in full-size coordinates and are
 * halved on the way. Histograms, counters and buffer are members reused from one rectangle to the
 * next, so the steps depend on their order and one object works on one picture at a time. When the
 * picture cannot be read, each rectangle gets infinity.
 */
#include "aesthetic/interface/aesthetic_image_complexity.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <limits>
#include <new>

#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "multimedia/image_framework/image/pixelmap_native.h"

namespace {

constexpr int kPixelBytes = 4;
constexpr float kHalf = 0.5f;
constexpr float kChannelMax = 255.0f;
constexpr float kMaxChannelTolerance = 1e-8f;
// This factor and the two multiplications by kScoreScale, in getHComplexity and getHSVComplexity,
// cancel out: 1e-6 * 1000 * 1000 = 1.
constexpr float kHueScale = 1e-6f;
constexpr double kScoreScale = 1000.0;

// Scores are kept in double and handed out in single precision; beyond the float range they become
// infinite rather than an undefined conversion.
float narrowToFloat(double value) {
    if (value > static_cast<double>(FLT_MAX)) {
        return std::numeric_limits<float>::infinity();
    }
    if (value < -static_cast<double>(FLT_MAX)) {
        return -std::numeric_limits<float>::infinity();
    }
    // NaN fails both comparisons above and stays NaN.
    return static_cast<float>(value);
}

// Drops the fraction, so 101 gives 50. Float holds whole numbers exactly up to 2^24; larger
// coordinates are rounded first.
int32_t halfOf(int64_t value) { return truncToInt32(static_cast<float>(value) * kHalf); }

// w x h as the 32-bit product the nominal count is defined on (wrapping, never undefined).
int32_t wrappedProduct(int32_t a, int32_t b) {
    // 50000 x 50000 exceeds the signed range and comes out as -1794967296.
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// Reads width, height and row stride of a native map; false when any read, or the release, fails.
bool readNativeInfo(OH_PixelmapNative *pixelMap, uint32_t &width, uint32_t &height, uint32_t &rowStride,
                    bool &infoFailed) {
    // infoFailed is set only when the info object cannot be made or filled, which lets the caller
    // log the two kinds of failure apart. The caller passes it in as false.
    OH_Pixelmap_ImageInfo *info = nullptr;
    if (OH_PixelmapImageInfo_Create(&info) != IMAGE_SUCCESS) {
        infoFailed = true;
        return false;
    }
    if (OH_PixelmapNative_GetImageInfo(pixelMap, info) != IMAGE_SUCCESS) {
        OH_PixelmapImageInfo_Release(info);
        infoFailed = true;
        return false;
    }
    const bool read = OH_PixelmapImageInfo_GetWidth(info, &width) == IMAGE_SUCCESS &&
                      OH_PixelmapImageInfo_GetHeight(info, &height) == IMAGE_SUCCESS &&
                      OH_PixelmapImageInfo_GetRowStride(info, &rowStride) == IMAGE_SUCCESS;
    // Released before the reads are judged, so a failed read does not leak the info object.
    const bool released = OH_PixelmapImageInfo_Release(info) == IMAGE_SUCCESS;
    return read && released;
}

}  // namespace

// DBL_MAX narrows to infinity, the value defaultComplexities reports, so a score not yet computed
// cannot pass for a real one.
AestheticImageComplexity::AestheticImageComplexity() { mHsvComplexity = DBL_MAX; }

AestheticImageComplexity::~AestheticImageComplexity() {
    if (mDestination != nullptr) {
        AC_LOGE("~AestheticImageComplexity mDestination free");
        delete[] mDestination;
        mDestination = nullptr;
    }
}

// Takes ownership: the block must come from new[], since the next replacement or the destructor
// frees it with delete[]. Null is accepted and makes rgbToHsv visit no pixels.
void AestheticImageComplexity::adoptPixels(uint8_t *pixels) {
    delete[] mDestination;
    mDestination = pixels;
}

std::vector<float> AestheticImageComplexity::getCropComplexity(NativePixelMap *pixelMap, std::vector<Rect> rects) {
    AC_LOGI("AestheticImageComplexity getCropComplexity");
    // The caller's picture stays as it is: the half-size copy is made from a copy.
    PixelMapNativeHandle copy = EffectUtils::createOHPixelMapNativeFromJsPixelMap(pixelMap);
    // Halving both sides leaves a quarter of the pixels, which setData mirrors with its two
    // factors of kHalf.
    if (OH_PixelmapNative_Scale(copy.get(), kHalf, kHalf) != IMAGE_SUCCESS) {
        AC_LOGE("getCropComplexity OH_PixelmapNative_Scale error");
        return defaultComplexities(rects);
    }
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t rowStride = 0;
    bool infoFailed = false;
    if (!readNativeInfo(copy.get(), width, height, rowStride, infoFailed)) {
        AC_LOGE(infoFailed ? "getCropComplexity pixelmapInfo error" : "getCropComplexity nativePixelMapInfo error");
        return defaultComplexities(rects);
    }
    mImageWidth = static_cast<int32_t>(width);
    mImageHeight = static_cast<int32_t>(height);
    // A width of 0 cannot be divided by; it is no RGBA picture either.
    if (width == 0 || rowStride / width != static_cast<uint32_t>(kPixelBytes)) {
        // The integer quotient tolerates some row padding: at width 100 a stride of 448 gives 4
        // and passes, while 512 gives 5 and ends here.
        AC_LOGE("AestheticImageComplexity getCropComplexity not RGBA image");
        return defaultComplexities(rects);
    }
    // Includes the padding bytes, since rows are later addressed by stride. Widening first keeps a
    // large product from wrapping at 32 bits.
    size_t size = static_cast<size_t>(rowStride) * height;
    delete[] mDestination;
    mDestination = new uint8_t[size];
    if (OH_PixelmapNative_ReadPixels(copy.get(), mDestination, &size) != IMAGE_SUCCESS) {
        AC_LOGE("getCropComplexity OH_PixelmapNative_ReadPixels error");
        return defaultComplexities(rects);
    }
    ImageInfo info;
    info.width = width;
    info.height = height;
    info.rowStride = rowStride;
    std::vector<float> scores = calComplexity(kPixelBytes, info, std::move(rects));
    AC_LOGI("AestheticImageComplexity getCropComplexity End");
    return scores;
}

std::vector<float> AestheticImageComplexity::defaultComplexities(const std::vector<Rect> &rects) {
    AC_LOGI("AestheticImageComplexity defaultComplexities");
    std::vector<float> scores(rects.size(), std::numeric_limits<float>::infinity());
    AC_LOGI("AestheticImageComplexity defaultComplexities End");
    return scores;
}

std::vector<float> AestheticImageComplexity::calComplexity(int pixelBytes, ImageInfo &info, std::vector<Rect> rects) {
    AC_LOGI("AestheticImageComplexity calComplexity");
    std::vector<float> scores;
    scores.reserve(rects.size());
    // The resets come first because the histograms and the hue bin counter only add up. setData
    // must precede rgbToHsv, which needs the scaled corner, and getHComplexity, which needs the
    // expectation and pixel count. getHSVComplexity comes last because it combines the three
    // results before it.
    for (Rect &rect : rects) {
        resetData();
        clearArrayData();
        setData(rect);
        rgbToHsv(pixelBytes, rect, info);
        getHComplexity();
        getSComplexity();
        getVComplexity();
        getHSVComplexity();
        scores.push_back(narrowToFloat(mHsvComplexity));
    }
    AC_LOGI("AestheticImageComplexity calComplexity End");
    return scores;
}

void AestheticImageComplexity::resetData() {
    AC_LOGI("AestheticImageComplexity resetData");
    mScaledLeft = 0;
    mScaledTop = 0;
    mScaledRight = 0;
    mScaledBottom = 0;
    // The picture size is wiped here as well; rgbToHsv takes its bounds from the ImageInfo
    // argument.
    mImageWidth = 0;
    mImageHeight = 0;
    mPixelCount = 0;
    mGrayExpectation = 0;
    mHueExpectation = 0;
    mSaturationExpectation = 0;
    mValueExpectation = 0;
    mHueNonEmptyBins = 0;
    mHueDeviationSum = 0.0;
    mHueComplexity = 0.0f;
    mSaturationNonEmptyBins = 0;
    mValueNonEmptyBins = 0;
    mHsvComplexity = DBL_MAX;
    AC_LOGI("AestheticImageComplexity resetData End");
}

void AestheticImageComplexity::clearArrayData() {
    AC_LOGI("AestheticImageComplexity clearArrayData");
    mHueHistogram.fill(0);
    mSaturationHistogram.fill(0);
    mValueHistogram.fill(0);
    mGrayHistogram.fill(0);
    AC_LOGI("AestheticImageComplexity clearArrayData End");
}

void AestheticImageComplexity::setData(Rect &rect) {
    AC_LOGI("AestheticImageComplexity setData");
    mScaledLeft = halfOf(rect.x);
    mScaledTop = halfOf(rect.y);
    // The far edge is halved as a sum, in 64 bits so that x + width cannot overflow: x 3 and width
    // 3 give left 1 and right 3.
    mScaledRight = halfOf(static_cast<int64_t>(rect.x) + rect.width);
    mScaledBottom = halfOf(static_cast<int64_t>(rect.y) + rect.height);
    // The nominal count can exceed the pixels visited: a 5 x 5 rectangle counts trunc(25 / 4) = 6,
    // while rgbToHsv walks 2 x 2 = 4.
    mPixelCount = truncToInt32(static_cast<float>(wrappedProduct(rect.width, rect.height)) * kHalf * kHalf);
    mGrayExpectation = mPixelCount / kChannelBins;
    mSaturationExpectation = mPixelCount / kChannelBins;
    mValueExpectation = mPixelCount / kChannelBins;
    mHueExpectation = mPixelCount / kHueBins;
    AC_LOGI("AestheticImageComplexity setData End");
}

void AestheticImageComplexity::rgbToHsv(int pixelBytes, Rect rect, ImageInfo &info) {
    AC_LOGI("AestheticImageComplexity rgbToHsv");
    const int64_t rows = halfOf(rect.height);
    const int64_t columns = halfOf(rect.width);
    const int64_t width = info.width;
    const int64_t height = info.height;
    const int64_t rowStride = info.rowStride;
    // Only the part of the rectangle inside the half-size picture is visited; N stays the nominal count.
    if (mDestination != nullptr && pixelBytes >= 3 && static_cast<int64_t>(pixelBytes) * width <= rowStride) {
        const int64_t top = mScaledTop;
        const int64_t left = mScaledLeft;
        // A corner left of or above the picture skips ahead: left -10 starts at column 10. At the
        // far side, top 900 with 200 rows in a 1000-high picture stops at row 100. A rectangle
        // wholly outside leaves a range empty.
        const int64_t firstRow = std::max<int64_t>(0, -top);
        const int64_t endRow = std::min<int64_t>(rows, height - top);
        const int64_t firstColumn = std::max<int64_t>(0, -left);
        const int64_t endColumn = std::min<int64_t>(columns, width - left);
        for (int64_t i = firstRow; i < endRow; ++i) {
            const uint8_t *row = mDestination + (top + i) * rowStride;
            for (int64_t j = firstColumn; j < endColumn; ++j) {
                const uint8_t *pixel = row + (left + j) * pixelBytes;
                getHSVArrays(pixel[0], pixel[1], pixel[2]);
            }
        }
    }
    AC_LOGI("AestheticImageComplexity rgbToHsv End");
}

// Called once per pixel, so it writes no trace.
void AestheticImageComplexity::getHSVArrays(int r, int g, int b) {
    const float c = getMaxInRGB(r, g, b);
    const float m = getMinInRGB(r, g, b);
    const float delta = c - m;
    int32_t saturation = 0;
    float hue = 0.0f;
    // Greys skip the division, which for black would be 0 / 0, and land in hue bin 0 and
    // saturation bin 0.
    if (delta != 0.0f) {
        saturation = truncToInt32((delta / c) * kChannelMax);
        // Neighbouring channel values are 1 / 255 apart, far more than the tolerance, so a channel
        // matches only if it equals the maximum; red wins ties, then green. For 200, 100, 60 the
        // hue is 60 * 40 / 140 = 17.1, bin 17, and the saturation 140 / 200 * 255 = 178.5, bin
        // 178.
        if (std::fabs(c - static_cast<float>(r) / kChannelMax) < kMaxChannelTolerance) {
            hue = static_cast<float>(60 * (g - b)) / kChannelMax / delta;
            if (g < b) {
                // For 200, 60, 100 the hue is -17.1, moved to 342.9 so that it fits a bin.
                hue += 360.0f;
            }
        } else if (std::fabs(c - static_cast<float>(g) / kChannelMax) < kMaxChannelTolerance) {
            hue = static_cast<float>(60 * (b - r)) / kChannelMax / delta + 120.0f;
        } else {
            hue = static_cast<float>(60 * (r - g)) / kChannelMax / delta + 240.0f;
        }
    }
    const int32_t hueBin = truncToInt32(hue);
    const int32_t value = truncToInt32(c * kChannelMax);
    // The three bins are accepted or refused together, so the hue, saturation and value histograms
    // hold the same number of pixels.
    if (hueBin < 0 || hueBin >= kHueBins || saturation < 0 || saturation >= kChannelBins || value < 0 ||
        value >= kChannelBins) {
        AC_LOGI("AestheticImageComplexity getHSVArrays SIZE error H %{public}d, S %{public}d, V %{public}d,", hueBin,
                saturation, value);
    } else {
        ++mHueHistogram[hueBin];
        ++mSaturationHistogram[saturation];
        ++mValueHistogram[value];
    }
    const float gray = static_cast<float>(r) * 0.299f + static_cast<float>(g) * 0.587f + static_cast<float>(b) * 0.114f;
    const int32_t grayBin = truncToInt32(gray);
    if (grayBin >= 0 && grayBin < kChannelBins) {
        ++mGrayHistogram[grayBin];
    }
}

void AestheticImageComplexity::getHComplexity() {
    AC_LOGI("AestheticImageComplexity getHComplexity");
    double sum = 0.0;
    // Sums (count - expected)^2 / expected, scaled by kHueScale. With 250 expected, a bin of 750
    // adds 500 * 500 * 1e-6 / 250 = 0.001 and an empty one 0.00025, so hues packed into few bins
    // raise the sum. The division is in floating point: an expectation of 0 yields infinity or
    // NaN, not a trap.
    for (const int32_t count : mHueHistogram) {
        if (count > 0) {
            ++mHueNonEmptyBins;
        }
        const float d = static_cast<float>(static_cast<int64_t>(count) - mHueExpectation);
        sum += static_cast<double>((d * kHueScale) * d) / static_cast<double>(mHueExpectation);
    }
    mHueDeviationSum = sum;
    mHueComplexity =
        narrowToFloat(sum * kScoreScale / static_cast<double>(mHueNonEmptyBins)) / static_cast<float>(mPixelCount);
    AC_LOGI("AestheticImageComplexity getHComplexity End");
}

void AestheticImageComplexity::getSComplexity() {
    AC_LOGI("AestheticImageComplexity getSComplexity");
    mSaturationNonEmptyBins = static_cast<int32_t>(
        std::count_if(mSaturationHistogram.begin(), mSaturationHistogram.end(), [](int32_t n) { return n > 0; }));
    AC_LOGI("AestheticImageComplexity getSComplexity End");
}

void AestheticImageComplexity::getVComplexity() {
    AC_LOGI("AestheticImageComplexity getVComplexity");
    mValueNonEmptyBins = static_cast<int32_t>(
        std::count_if(mValueHistogram.begin(), mValueHistogram.end(), [](int32_t n) { return n > 0; }));
    AC_LOGI("AestheticImageComplexity getVComplexity End");
}

void AestheticImageComplexity::getHSVComplexity() {
    AC_LOGI("AestheticImageComplexity getHSVComplexity");
    // More saturation and value levels lower the score: a hue term of 0.5 with 10 and 20 levels
    // gives 0.5 / 200 * 1000 = 2.5. If no pixel was counted the product is 0 and a positive hue
    // term becomes infinity.
    const float binProduct = static_cast<float>(mSaturationNonEmptyBins * mValueNonEmptyBins);
    mHsvComplexity = static_cast<double>(mHueComplexity / binProduct) * kScoreScale;
    AC_LOGI("AestheticImageComplexity getHSVComplexity End");
}

void AestheticImageComplexity::getGrayComplexity() {
    AC_LOGI("AestheticImageComplexity getGrayComplexity");
    for (const int32_t count : mGrayHistogram) {
        if (count > 0) {
            ++mGrayNonEmptyBins;
        }
        // 64 bits hold the square: a deviation of 100000 gives 10^10, beyond 32 bits.
        const int64_t d = static_cast<int64_t>(count) - mGrayExpectation;
        mGraySquaredDeviationSum += static_cast<uint64_t>(d * d);
    }
    mGrayComplexity = narrowToFloat(std::sqrt(static_cast<double>(mGraySquaredDeviationSum)) /
                                    static_cast<double>(mGrayNonEmptyBins));
    AC_LOGI("AestheticImageComplexity getGrayComplexity End");
}

// Per-pixel helpers: no trace.
float AestheticImageComplexity::getMaxInRGB(int r, int g, int b) {
    // Maximum and minimum go through the same division, so equal channels give equal floats and
    // getHSVArrays can compare delta with 0 exactly.
    return static_cast<float>(std::max({r, g, b})) / kChannelMax;
}

float AestheticImageComplexity::getMinInRGB(int r, int g, int b) {
    return static_cast<float>(std::min({r, g, b})) / kChannelMax;
}
