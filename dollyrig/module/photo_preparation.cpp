/*
 * Brings a photo to the canvas the camera mover works on, in two stages. ReduceLargePhoto shrinks
 * a photo with many pixels according to the layouts of the device; PrepareInputPhoto then
 * surrounds the base rectangle with a margin, crops the photo to that canvas and has the inpainter
 * paint what lies beyond its edges. Each stage carries the dolly points, the layouts in use and
 * the subject rectangles of g_rectData along by the same scale or shift, so they keep pointing at
 * the same picture content. The arithmetic expects positive sizes, which FirstUnusableSize checks.
 */
#include "dollyrig/module/photo_preparation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/images/image_resize.h"
#include "dollyrig/core/inpainting/rgb_inpainter.h"
#include "dollyrig/core/layout/layout_geometry.h"
#include "dollyrig/module/dollyrig_globals.h"

namespace NAPI_DOLLYRIG {

namespace {

using DOLLYRIG_UTILS::AestheticRect;
using DOLLYRIG_UTILS::DollyrigRectInfo;
using DOLLYRIG_UTILS::InputConfig;
using DOLLYRIG_UTILS::RoundHalfAway;
using OHOS::Media::Camera::DollyrigRect;
using OHOS::Media::Camera::FORMAT_BGR;
using OHOS::Media::Camera::FORMAT_GRAY;
using OHOS::Media::Camera::RawMatHW;
using OHOS::Media::Camera::RawMatHWC;

constexpr double kWindowOversize = 1.2;
constexpr double kMarginReference = 804.0;
constexpr float kMarginPixels = 110.0F;
constexpr float kInputScale = 1.0F / 255.0F;
constexpr double kOutputScale = 255.0;

int32_t Scaled(float factor, int32_t value) { return RoundHalfAway(factor * static_cast<float>(value)); }

// Only values measured in the photo are scaled. The window sizes are pixels of the window and must
// not follow the photo.
void ScaleLayout(DollyrigRectInfo &info, float factor) {
    for (int32_t *value : {&info.rectX, &info.rectY, &info.rectW, &info.rectH, &info.dollyX, &info.dollyY}) {
        *value = Scaled(factor, *value);
    }
}

// The subject rectangles follow the photo from width x height to newWidth x newHeight.
void ScaleSubjects(unsigned newWidth, unsigned newHeight, int width, int height) {
    // The local pointer keeps the list alive until the loop is done, whatever g_rectData is set to
    // meanwhile. Having no rectangles is normal and not an error.
    const std::shared_ptr<OHOS::Media::Camera::DollyrigRectData> rectData = g_rectData;
    if (rectData == nullptr) {
        return;
    }
    // Each axis uses its own quotient, because the new width and height were cut to whole pixels
    // separately. From 4000 to 1000 columns, x = 2002 gives 500.5 and is rounded to 501.
    const auto scaleX = [&](int32_t v) {
        return static_cast<int32_t>(std::round(v * static_cast<double>(newWidth) / width));
    };
    const auto scaleY = [&](int32_t v) {
        return static_cast<int32_t>(std::round(v * static_cast<double>(newHeight) / height));
    };
    for (DollyrigRect &rect : rectData->rects) {
        rect.x = scaleX(rect.x);
        rect.y = scaleY(rect.y);
        // A narrow subject must not vanish: a width of 1 at a quarter of the size rounds to 0 and
        // is raised to 1.
        rect.width = std::max(scaleX(rect.width), 1);
        rect.height = std::max(scaleY(rect.height), 1);
    }
}

// Finds one ratio that suits both layouts of a type 0 or type 2 device and applies it to config.
// The pixels and the subject rectangles are left to the caller. False means no reduction.
bool MultiRectsRatio(InputConfig &config, unsigned &newWidth, unsigned &newHeight, int width, int height,
                     double &ratio) {
    const DollyrigDeviceType type = g_deviceType.load();
    double first = 0.0;
    double second = 0.0;
    bool firstFits = false;
    bool secondFits = false;
    DollyrigRectInfo *secondLayout = nullptr;
    if (type == 0) {
        firstFits = DOLLYRIG_UTILS::GetRectangularResize(config.primary, width, height, first);
        secondFits = DOLLYRIG_UTILS::GetRectangularResize(config.landscape, width, height, second);
        secondLayout = &config.landscape;
    } else if (type == 2) {
        firstFits = DOLLYRIG_UTILS::GetRectangularResize(config.folded, width, height, first);
        secondFits = DOLLYRIG_UTILS::GetSquaresResize(config.primary, width, height, second);
        secondLayout = &config.folded;
    } else {
        return false;
    }
    // Both layouts must allow the reduction.
    if (!firstFits || !secondFits) {
        return false;
    }
    // The larger ratio is the milder reduction, so the more demanding layout decides: with 0.25
    // and 0.5 a photo 4000 wide becomes 2000 wide.
    ratio = std::max(first, second);
    newWidth = static_cast<unsigned>(ratio * width);
    newHeight = static_cast<unsigned>(ratio * height);
    // Compared in 64 bits, so that the unsigned and signed widths do not mix. An equal width
    // passes. On false the sizes and the ratio have already been written, so callers may use them
    // only after true.
    if (static_cast<int64_t>(newWidth) > width) {
        return false;
    }
    const auto factor = static_cast<float>(ratio);
    ScaleLayout(config.primary, factor);
    ScaleLayout(*secondLayout, factor);
    // The scaling of config starts only after the last check, so this function never leaves some
    // coordinates scaled and others not.
    for (int32_t *value : {&config.baseX, &config.baseY, &config.dollyX, &config.dollyY}) {
        *value = Scaled(factor, *value);
    }
    // Sizes are cut like the photo's own width and height, while positions are rounded: a base
    // width of 301 at ratio 0.5 becomes 150.
    config.baseWidth = static_cast<int32_t>(ratio * config.baseWidth);
    config.baseHeight = static_cast<int32_t>(ratio * config.baseHeight);
    REC_LOGD("==info base x=%{public}d, y=%{public}d, w=%{public}d,h=%{public}d", config.baseX, config.baseY,
             config.baseWidth, config.baseHeight);
    return true;
}

// A single-layout device: the base rectangle shrinks to 1.2 x the window, the photo with it.
bool SingleWindowRatio(InputConfig &config, unsigned &newWidth, unsigned &newHeight, int width, int height,
                       double &ratio) {
    // Keeps zero out of the division below and negative sizes out of the unsigned casts, where
    // they would turn into huge numbers.
    if (config.baseWidth <= 0 || config.baseHeight <= 0) {
        return false;
    }
    const auto scaledWidth = static_cast<uint32_t>(config.windowWidth * kWindowOversize);
    const auto scaledHeight = static_cast<uint32_t>(config.windowHeight * kWindowOversize);
    // Areas are compared in 64 bits to avoid overflow. A 1000 x 500 window asks for 1200 x 600, or
    // 720000 pixels, so a 2400 x 1200 base is reduced, while a base of 720000 pixels or fewer is
    // left alone.
    if (uint64_t{scaledWidth} * scaledHeight >=
        static_cast<uint64_t>(config.baseWidth) * static_cast<uint64_t>(config.baseHeight)) {
        return false;
    }
    // The ratio comes from the widths alone and also scales the part of the photo above and below
    // the base.
    ratio = static_cast<double>(scaledWidth) / config.baseWidth;
    // The base becomes exactly the scaled window, and only the rest of the photo is multiplied.
    // With 1200 wanted, a base of 2400 and a photo of 4000, the ratio is 0.5 and the new width
    // 1200 + 800 = 2000.
    newWidth = static_cast<unsigned>(static_cast<int64_t>(scaledWidth) +
                                     static_cast<int64_t>(ratio * (width - config.baseWidth)));
    newHeight = static_cast<unsigned>(static_cast<int64_t>(scaledHeight) +
                                      static_cast<int64_t>(ratio * (height - config.baseHeight)));
    const auto factor = static_cast<float>(ratio);
    for (int32_t *value : {&config.baseX, &config.baseY, &config.dollyX, &config.dollyY}) {
        *value = Scaled(factor, *value);
    }
    // Set to the exact targets instead of being multiplied, so the base matches the share that
    // newWidth and newHeight give it.
    config.baseWidth = static_cast<int32_t>(scaledWidth);
    config.baseHeight = static_cast<int32_t>(scaledHeight);
    REC_LOGD("==info base x=%{public}d, y=%{public}d, w=%{public}d,h=%{public}d", config.baseX, config.baseY,
             config.baseWidth, config.baseHeight);
    return true;
}

// One side of the canvas against the photo: the canvas spans [start, start + length) in photo
// coordinates; the photo covers [0, size). The borders are what the canvas adds beyond the photo.
struct Span {
    int from = 0;    // first photo row or column inside the canvas
    int count = 0;   // photo rows or columns inside the canvas
    int before = 0;  // border before the photo
    int after = 0;   // border after the photo
};

// Start -50 and length 300 on a photo of 200 give from 0, count 200 and a border of 50 on each
// side. Where canvas and photo overlap, before + count + after equals length. Without overlap
// count is 0, which PreProceeInput refuses. The 64-bit arguments keep start + length from
// overflowing.
Span CanvasSpan(int64_t start, int64_t length, int size) {
    const int64_t from = std::clamp<int64_t>(start, 0, size);
    const int64_t to = std::clamp<int64_t>(start + length, 0, size);
    Span span;
    span.from = static_cast<int>(from);
    span.count = static_cast<int>(std::max<int64_t>(to - from, 0));
    span.before = static_cast<int>(std::max<int64_t>(-start, 0));
    span.after = static_cast<int>(std::max<int64_t>(start + length - size, 0));
    return span;
}

// The rows and columns of src inside the canvas, as an owned copy.
Mat<unsigned char> CropTo(const Mat<unsigned char> &src, const Span &rows, const Span &cols) {
    Mat<unsigned char> crop;
    // A failure is reported by the matrix itself: the caller tests its data for null.
    if (crop.Create(rows.count, cols.count, src.channels, src.format) != 0) {
        return crop;
    }
    const size_t rowBytes = static_cast<size_t>(cols.count) * src.channels;
    for (int r = 0; r < rows.count; ++r) {
        // Rows are taken to lie back to back without padding, so a row is cols times channels
        // bytes long. Both spans must lie inside src, as those from CanvasSpan do.
        const unsigned char *from =
            src.data + (static_cast<size_t>(rows.from + r) * src.cols + cols.from) * static_cast<size_t>(src.channels);
        std::copy(from, from + rowBytes, crop.data + static_cast<size_t>(r) * rowBytes);
    }
    return crop;
}

// The canvas with its borders painted in by the RGB inpainter; 0 or -1.
int InpaintBorders(const Mat<unsigned char> &photo, const Span &rows, const Span &cols, Mat<unsigned char> &dst) {
    Mat<unsigned char> known;
    known.Create(photo.rows, photo.cols, 1, FORMAT_GRAY);
    if (known.data != nullptr) {
        // Zero marks the pixels that are known. The bordering below adds 255 around them, which
        // marks what is to be painted.
        std::fill(known.data, known.data + known.ValueCount(), 0);
    }
    Mat<unsigned char> mask;
    OHOS::Media::Camera::copyMakeBorder(known, mask, rows.before, rows.after, cols.before, cols.after, 255, 1);
    Mat<unsigned char> image;
    // Uses the same four borders as the mask, so the two match pixel for pixel. The added area is
    // black until the inpainter fills it.
    OHOS::Media::Camera::copyMakeBorder(photo, image, rows.before, rows.after, cols.before, cols.after, 0, 3);
    if (image.data == nullptr || mask.data == nullptr) {
        // An empty extended image reports itself through the matrix's own error line.
        image.Create(0, 0, 3, FORMAT_BGR);
        return -1;
    }
    std::vector<float> input(image.ValueCount());
    // The inpainter works on floats, so bytes 0 to 255 are mapped to 0 to 1 here and mapped back
    // after the call.
    std::transform(image.data, image.data + image.ValueCount(), input.begin(),
                   [](unsigned char byte) { return static_cast<float>(byte) * kInputScale; });
    std::vector<float> output(input.size(), 0.0F);
    const auto height = static_cast<uint32_t>(image.rows);
    const auto width = static_cast<uint32_t>(image.cols);
    const RawMatHWC<float> inputView{input.data(), height, width, 3};
    const RawMatHW<unsigned char> maskView{mask.data, height, width};
    RawMatHWC<float> outputView{output.data(), height, width, 3};
    // An absent inpainter counts as a failed run, so a photo that needs borders fails to load
    // instead of going on with black edges.
    const int painted = g_rbgInpainter != nullptr ? g_rbgInpainter->ProcessFP32(inputView, maskView, outputView) : -1;
    if (painted != 0) {
        REC_LOGE_AT("PreProceeInput", "outpaint error %{public}d", painted);
        return -1;
    }
    Mat<unsigned char> result;
    if (result.Create(image.rows, image.cols, 3, FORMAT_BGR) != 0) {
        return -1;
    }
    // The conversion cuts the fraction off: 0.5 becomes 127.
    std::transform(output.begin(), output.end(), result.data,
                   [](float value) { return static_cast<unsigned char>(static_cast<int>(value * kOutputScale)); });
    // The result is built apart and moved at the end, so dst is untouched when a step above fails.
    dst = std::move(result);
    return 0;
}

}  // namespace

// Gives the reduced size and scales config without resizing a picture. It does not touch
// g_rectData, unlike ResizeInputPicture, which moves the subject rectangles too.
bool ResizeInputMultiRectsPic(InputConfig &config, unsigned &newWidth, unsigned &newHeight, int width, int height) {
    double ratio = 0.0;
    return MultiRectsRatio(config, newWidth, newHeight, width, height, ratio);
}

bool ResizeInputPicture(Mat<unsigned char> &src, Mat<unsigned char> &dst, InputConfig &config, int width, int height) {
    REC_LOGI(
        "Recorder resize rectW:%{public}d, rectH:%{public}d, rectX:%{public}d,rectY:%{public}d, "
        "videoW:%{public}d,videoY:%{public}d, nW:%{public}d, nH:%{public}d",
        config.baseWidth, config.baseHeight, config.baseX, config.baseY, config.windowWidth, config.windowHeight, width,
        height);
    unsigned newWidth = 0;
    unsigned newHeight = 0;
    double ratio = 0.0;
    const DollyrigDeviceType type = g_deviceType.load();
    const bool reduced = (type == 0 || type == 2)
                             ? MultiRectsRatio(config, newWidth, newHeight, width, height, ratio)
                             : SingleWindowRatio(config, newWidth, newHeight, width, height, ratio);
    // No reduction is an ordinary outcome: dst and the subject rectangles are unchanged, and the
    // caller goes on with the photo it has.
    if (!reduced) {
        return false;
    }
    dst.Create(static_cast<int>(newHeight), static_cast<int>(newWidth), src.channels, src.format);
    OHOS::Media::Camera::ResizeArea(src, dst);
    REC_LOGI(
        "Recorder resize rectW:%{public}d, rectH:%{public}d, rectX:%{public}d,rectY:%{public}d, "
        "videoW:%{public}d,videoY:%{public}d, nW:%{public}d, nH:%{public}d, ratioWh:%{public}.2f",
        config.baseWidth, config.baseHeight, config.baseX, config.baseY, config.windowWidth, config.windowHeight,
        static_cast<int>(newWidth), static_cast<int>(newHeight), ratio);
    // Uses the final whole-pixel size, so the rectangles match the resized photo and not the ideal
    // ratio.
    ScaleSubjects(newWidth, newHeight, width, height);
    return true;
}

void ReduceLargePhoto(Mat<unsigned char> &photo, Mat<unsigned char> &out, InputConfig &config) {
    const int width = photo.cols;
    const int height = photo.rows;
    Mat<unsigned char> reduced;
    // The product is formed in 64 bits. The size test comes first, so config is never scaled for a
    // smaller photo; one with exactly the limit counts as large.
    if (static_cast<long long>(width) * height >= kLargePhotoPixels &&
        ResizeInputPicture(photo, reduced, config, width, height)) {
        out = std::move(reduced);
    } else {
        // The pixels are moved, not copied, which leaves `photo` without them. This branch also
        // serves a large photo whose layouts allow no reduction.
        out = std::move(photo);
    }
}

int PrepareInputPhoto(Mat<unsigned char> &photo, InputConfig &config, int &restExpandSize, float &ratio,
                      Mat<unsigned char> &out) {
    // A local rectangle, so the base position in config stays in the coordinates of the photo
    // before the shift. Only the dolly point and the layouts are moved below.
    AestheticRect base{config.baseX, config.baseY, config.baseWidth, config.baseHeight};
    // The zeros matter: PreProceeInput leaves the offsets alone when the photo already has the
    // canvas size, and nothing is then shifted.
    int offsetX = 0;
    int offsetY = 0;
    if (PreProceeInput(photo, base, out, offsetX, offsetY, restExpandSize, ratio) != 0) {
        return -1;
    }
    config.dollyX += offsetX;
    config.dollyY += offsetY;
    const DollyrigDeviceType type = g_deviceType.load();
    // Only the layouts this device type uses are moved; another type has just the base dolly
    // point, moved above.
    if (type == 0) {
        DOLLYRIG_UTILS::ModifyRectCoords(config.primary, offsetX, offsetY);
        DOLLYRIG_UTILS::ModifyRectCoords(config.landscape, offsetX, offsetY);
    } else if (type == 2) {
        DOLLYRIG_UTILS::ModifyRectCoords(config.folded, offsetX, offsetY);
        DOLLYRIG_UTILS::ModifyRectCoords(config.primary, offsetX, offsetY);
    }
    return 0;
}

// Builds the canvas, which is the base rectangle with a margin on all four sides. Returns -1 when
// the canvas misses the photo or the borders cannot be made; the subject rectangles are then left
// unshifted.
int PreProceeInput(Mat<unsigned char> &src, AestheticRect &base, Mat<unsigned char> &dst, int &offsetX, int &offsetY,
                   int &restExpandSize, float &ratio) {
    const int longer = std::max(base.width, base.height);
    // The margin grows with the longer side: 110 pixels for 804, so 220 for 1608.
    const int margin = RoundHalfAway(static_cast<float>(longer / kMarginReference) * kMarginPixels);
    const int border = RoundHalfAway(g_expandRatio * static_cast<float>(longer) * 0.5F);
    // The part of the margin that the expansion border does not use, never negative. With a longer
    // side of 1608 and an expand ratio of 0.1 the border is 80, which leaves 220 - 80 = 140.
    const int rest = std::max(margin - border, 0);
    restExpandSize = rest;
    // Aspect ratio of the base grown by the margin less the rest. A 1608 x 804 base with margin
    // 220 and rest 140 gives 1768 / 964, about 1.83. It is set before the early return below, so
    // that path delivers it too.
    ratio = static_cast<float>(2 * margin + base.width - 2 * rest) /
            static_cast<float>(2 * margin + base.height - 2 * rest);

    const int64_t canvasWidth = int64_t{2} * margin + base.width;
    const int64_t canvasHeight = int64_t{2} * margin + base.height;
    // A photo that already has the canvas size is taken as it is, with the offsets and subject
    // rectangles unchanged.
    if (canvasWidth == src.cols && canvasHeight == src.rows) {
        dst = src;
        return 0;
    }
    // What to add to a photo coordinate to get a canvas coordinate. With margin 220 and base.x 100
    // it is 120, so the left edge of the base lands on column 220, just inside the margin.
    offsetX = margin - base.x;
    offsetY = margin - base.y;
    // The canvas in photo coordinates; the photo is cropped to it where a border would be negative.
    const Span rows = CanvasSpan(int64_t{base.y} - margin, canvasHeight, src.rows);
    const Span cols = CanvasSpan(int64_t{base.x} - margin, canvasWidth, src.cols);
    // Without a single shared row or column there is no picture content from which borders could
    // be painted.
    if (rows.count == 0 || cols.count == 0) {
        REC_LOGE_AT("PreProceeInput",
                    "the grown base rectangle {x:%{public}d, y:%{public}d, w:%{public}d, h:%{public}d} misses the "
                    "%{public}d x %{public}d photo",
                    base.x - margin, base.y - margin, static_cast<int>(canvasWidth), static_cast<int>(canvasHeight),
                    src.cols, src.rows);
        return -1;
    }
    Mat<unsigned char> photo = CropTo(src, rows, cols);
    if (photo.data == nullptr) {
        return -1;
    }
    if (rows.before == 0 && rows.after == 0 && cols.before == 0 && cols.after == 0) {
        // Nothing to paint in: the crop is the canvas.
        dst = std::move(photo);
    } else if (InpaintBorders(photo, rows, cols, dst) != 0) {
        return -1;
    }
    // Done only when the canvas is ready, so a failure leaves the rectangles in the photo's
    // coordinates.
    OutpaintRectData(g_rectData, offsetX, offsetY);
    return 0;
}

// Only positions move, as the shift does not change sizes. Results are not limited to the canvas,
// so a subject in a cropped part can get a negative position.
void OutpaintRectData(const std::shared_ptr<OHOS::Media::Camera::DollyrigRectData> &rectData, int dx, int dy) {
    const std::shared_ptr<OHOS::Media::Camera::DollyrigRectData> held = rectData;
    if (held == nullptr) {
        return;
    }
    for (DollyrigRect &rect : held->rects) {
        rect.x += dx;
        rect.y += dy;
    }
}

// Returns the property name of the first size that is zero or negative and puts the number in
// `value`; nullptr means that the sizes in use are positive, and `value` is then untouched. The
// names are string literals, so the pointer stays valid after the local list is gone.
const char *FirstUnusableSize(const InputConfig &config, DollyrigDeviceType type, int &value) {
    struct Size {
        const char *name;
        int32_t value;
    };
    std::vector<Size> sizes = {{"baseWidth", config.baseWidth},
                               {"baseHeight", config.baseHeight},
                               {"windowWidth", config.windowWidth},
                               {"windowHeight", config.windowHeight}};
    // The four names must come in the order rectangle width, rectangle height, window width,
    // window height, or the wrong property is reported.
    const auto addLayout = [&sizes](const DollyrigRectInfo &info, const char *const(&names)[4]) {
        sizes.push_back({names[0], info.rectW});
        sizes.push_back({names[1], info.rectH});
        sizes.push_back({names[2], info.windowWidth});
        sizes.push_back({names[3], info.windowHeight});
    };
    // Only the layouts of this device type are checked, since the others are never read from the
    // layout object and would be reported for no reason.
    if (type == 0) {
        addLayout(config.primary, {"portraitComp.rectW", "portraitComp.rectH", "portraitComp.windowWidth",
                                   "portraitComp.windowHeight"});
        addLayout(config.landscape,
                  {"landComp.rectW", "landComp.rectH", "landComp.windowWidth", "landComp.windowHeight"});
    } else if (type == 2) {
        addLayout(config.primary, {"unfoldWidth", "unfoldHeight", "unfoldWindowWidth", "unfoldWindowHeight"});
        addLayout(config.folded, {"foldWidth", "foldHeight", "foldWindowWidth", "foldWindowHeight"});
    }
    for (const Size &size : sizes) {
        if (size.value <= 0) {
            value = size.value;
            return size.name;
        }
    }
    return nullptr;
}

}  // namespace NAPI_DOLLYRIG
