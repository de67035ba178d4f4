// Turns candidate crop boxes (from the aesthetic network or stored by the caller) into one crop per
// device: the candidate made for the device's aspect class, fitted to the device's shape, grown towards
// 90 % of the picture when small, kept inside the picture.
#ifndef AESTHETIC_INTERFACE_AESTHETIC_MODEL_H
#define AESTHETIC_INTERFACE_AESTHETIC_MODEL_H

#include <cstdint>
#include <vector>

// One device screen in pixels.
struct AspectInfo {
    int32_t width = 0;
    int32_t height = 0;
};

// A box in picture pixels, corner form.
struct AestheticRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// The clamped size of the candidate chosen for one device.
struct Aspect {
    int32_t height = 0;
    int32_t width = 0;
};

// The device-shaped box fitted into that candidate, corner form.
struct AreaInfo {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// The working record of one crop.
struct CalculatePararms {
    int32_t imageHeight = 0;
    int32_t imageWidth = 0;
    int32_t deviceHeight = 0;
    int32_t deviceWidth = 0;
    float areaRatio = 0.0f;
    float limitRatio = 0.9f;
    int32_t inputLeft = 0;
    int32_t inputTop = 0;
    int32_t inputRight = 0;
    int32_t inputBottom = 0;
    float boxHeight = 0.0f;
    float boxWidth = 0.0f;
    int32_t centerX = 0;
    int32_t centerY = 0;
    int32_t outputLeft = 0;
    int32_t outputRight = 0;
    int32_t outputTop = 0;
    int32_t outputBottom = 0;
};

class AestheticModel {
public:
    // Sets the picture size of the calling thread; every use sets it first.
    static void initImageInfo(int32_t width, int32_t height);
    // Aspect class of a height-to-width ratio: 0 (2.16), 1 (1.12), 2 (0.625), 3 (1.6); 0 on a tie.
    static int32_t GetFixIndex(float ratio);
    // |a - b| is strictly smaller than |a - c|, |a - d| and |a - e|.
    static bool IsClosest(float a, float b, float c, float d, float e);
    // Aspect class of a / b.
    static int32_t GetOutPutsByDevice(int32_t a, int32_t b);
    // The largest box of the target's shape inside the container.
    static void FixWH(float &width, float &height, const Aspect &container, const Aspect &target);
    static void FixRect(int32_t &left, int32_t &top, int32_t &right, int32_t &bottom, const Aspect &bounds);
    // Shifts one axis of a box of `size` into 0 .. limit.
    static void FixBox(int32_t &start, int32_t &end, float size, int32_t limit);
    static void GetCenterBox(CalculatePararms &params);
    // Mode 0 grows the height to the limit ratio of the picture's height, mode 1 the width.
    static void GetAspectBox(CalculatePararms &params, int32_t mode);
    static void GetAspectHBox(CalculatePararms &params);
    static void GetAspectWBox(CalculatePararms &params);
    static void CalculateBox(CalculatePararms &params);
    static AestheticRect GetResultBox(CalculatePararms params);
    // Appends one crop per device to `results`. A device of no size, or whose class has no usable
    // candidate, gets the default centred crop of its screen.
    static void ModelResultToRect(std::vector<AspectInfo> aspectInfos, std::vector<AestheticRect> candidates,
                                  std::vector<Aspect> &aspects, std::vector<AreaInfo> &areas,
                                  std::vector<AestheticRect> &results);
    static void GetAreaFromRect(std::vector<AspectInfo> aspectInfos, std::vector<AestheticRect> candidates,
                                std::vector<Aspect> &aspects, std::vector<AreaInfo> &areas,
                                std::vector<AestheticRect> &results);

private:
    static AestheticRect DefaultCentredCrop(const AspectInfo &device);

    static thread_local int32_t mImageWidth;
    static thread_local int32_t mImageHeight;
};

#endif
