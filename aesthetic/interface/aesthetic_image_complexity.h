// Colour complexity of crop rectangles: hue, saturation and value histograms of the pixels under each
// rectangle in a half-size copy of the picture. Few colours score high, many colours score low.
// One object per measurement; no Node-API.
#ifndef AESTHETIC_INTERFACE_AESTHETIC_IMAGE_COMPLEXITY_H
#define AESTHETIC_INTERFACE_AESTHETIC_IMAGE_COMPLEXITY_H

#include <array>
#include <cstdint>
#include <vector>

#include "aesthetic/interface/effect_utils.h"
#include "aesthetic/interface/records/effect_requests.h"
#include "aesthetic/interface/records/geometry.h"

class AestheticImageComplexity {
public:
    static constexpr int kHueBins = 360;
    static constexpr int kChannelBins = 256;

    AestheticImageComplexity();
    ~AestheticImageComplexity();
    AestheticImageComplexity(const AestheticImageComplexity &) = delete;
    AestheticImageComplexity &operator=(const AestheticImageComplexity &) = delete;

    // One score per rectangle, in order; +infinity for every rectangle when the picture cannot be read.
    std::vector<float> getCropComplexity(NativePixelMap *pixelMap, std::vector<Rect> rects);
    std::vector<float> defaultComplexities(const std::vector<Rect> &rects);
    // Scores over the half-size pixels already read (pixelBytes 4); rectangles are in source coordinates.
    std::vector<float> calComplexity(int pixelBytes, ImageInfo &info, std::vector<Rect> rects);

    void resetData();
    void clearArrayData();
    void setData(Rect &rect);
    void rgbToHsv(int pixelBytes, Rect rect, ImageInfo &info);
    void getHSVArrays(int r, int g, int b);
    void getHComplexity();
    void getSComplexity();
    void getVComplexity();
    void getHSVComplexity();
    // The gray measure; its accumulators keep adding over calls.
    void getGrayComplexity();
    float getMaxInRGB(int r, int g, int b);
    float getMinInRGB(int r, int g, int b);

    // Read-only views of the measurement state.
    const std::array<int32_t, kHueBins> &hueHistogram() const { return mHueHistogram; }
    const std::array<int32_t, kChannelBins> &saturationHistogram() const { return mSaturationHistogram; }
    const std::array<int32_t, kChannelBins> &valueHistogram() const { return mValueHistogram; }
    const std::array<int32_t, kChannelBins> &grayHistogram() const { return mGrayHistogram; }
    int32_t nominalPixelCount() const { return mPixelCount; }
    double hsvComplexity() const { return mHsvComplexity; }
    float grayComplexity() const { return mGrayComplexity; }

    // Takes ownership of half-size RGBA pixels made with array new, as getCropComplexity reads them;
    // calComplexity then measures them with the ImageInfo it is given.
    void adoptPixels(uint8_t *pixels);

private:
    uint8_t *mDestination = nullptr;
    int32_t mScaledLeft = 0;
    int32_t mScaledTop = 0;
    int32_t mScaledRight = 0;
    int32_t mScaledBottom = 0;
    int32_t mImageWidth = 0;
    int32_t mImageHeight = 0;
    int32_t mPixelCount = 0;
    std::array<int32_t, kHueBins> mHueHistogram{};
    std::array<int32_t, kChannelBins> mSaturationHistogram{};
    std::array<int32_t, kChannelBins> mValueHistogram{};
    std::array<int32_t, kChannelBins> mGrayHistogram{};
    int32_t mGrayExpectation = 0;
    int32_t mHueExpectation = 0;
    int32_t mSaturationExpectation = 0;
    int32_t mValueExpectation = 0;
    int32_t mGrayNonEmptyBins = 0;
    uint64_t mGraySquaredDeviationSum = 0;
    float mGrayComplexity = 0.0f;
    int32_t mHueNonEmptyBins = 0;
    double mHueDeviationSum = 0.0;
    float mHueComplexity = 0.0f;
    int32_t mSaturationNonEmptyBins = 0;
    int32_t mValueNonEmptyBins = 0;
    double mHsvComplexity = 0.0;
};

#endif
