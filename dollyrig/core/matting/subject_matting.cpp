/*
 * Turns a four-channel photo into a one-channel subject mask of the size the caller allocated.
 * GetMatting segments the whole photo or the given range into a 512 x 512 mask; without a range it
 * then derives a tighter crop from that mask and segments again. The second mask replaces the
 * first if it is not empty and does not run into an edge where the crop cuts the photo; otherwise
 * the first is spread over the output. Boxes change coordinates on the way: from small mask to
 * photo in GetRemattingRange, from photo to output mask in FillMattingMask.
 */
#include "dollyrig/core/matting/subject_matting.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/images/image_resize.h"
#include "dollyrig/core/matting/matting_mask_analysis.h"

namespace OHOS::Media::Camera {

namespace {

constexpr int kSmallMaskSide = 512;
constexpr int kSmallMaskBytes = kSmallMaskSide * kSmallMaskSide;
constexpr float kCropMargin = 0.1f;
constexpr float kCropAspectLimit = 1.5f;
constexpr unsigned char kBorderLevel = 200;
constexpr int kBorderCountLimit = 9;

bool HasPixels(Mat<unsigned char> const &image, ImageFormat format, int channels) {
    return image.format == format && image.channels == channels && image.data != nullptr && image.rows >= 1 &&
           image.cols >= 1;
}

bool RangeFits(Mat<unsigned char> const &image, BoxRect const &range) {
    return range.bottom <= image.rows && range.right <= image.cols && range.Valid();
}

// GetMatting skips cropping for such a range, and FillMattingMask takes it as no range at all.
bool IsWholeImage(Mat<unsigned char> const &image, BoxRect const &range) {
    return range.top == 0 && range.left == 0 && range.bottom >= image.rows && range.right >= image.cols;
}

// Bytes >= the border level on one row or column of a one-channel mask.
int CountBorderBytes(Mat<unsigned char> const &mask, int start, int step, int count) {
    // One loop serves both directions: a row starts at row * cols with step 1, a column starts at
    // its own index with step cols. The last row of a 512 x 512 mask starts at 511 * 512 = 261632.
    int found = 0;
    for (int i = 0; i < count; ++i) {
        found += mask.data[start + i * step] >= kBorderLevel ? 1 : 0;
    }
    return found;
}

uint16_t ScaleBound(int bound, int maskSize, int imageSize) {
    // Bound 1000 on a 4000-pixel side becomes 1000 * 512 / 4000 = 128 on a 512-pixel side. The
    // product is formed in double, so it cannot overflow an int.
    const double scaled = std::round(static_cast<double>(bound) * maskSize / imageSize);
    return static_cast<uint16_t>(std::clamp(scaled, 0.0, static_cast<double>(maskSize)));
}

}  // namespace

bool GetMattingInputCheck(Mat<unsigned char> const &rgba, Mat<unsigned char> &mask, Point &, BoxRect *range) {
    // The pixel format must be FORMAT_BGRA, whatever the parameter's name suggests. The mask has
    // to be allocated already, since its size decides the size of the result.
    return HasPixels(rgba, FORMAT_BGRA, 4) && HasPixels(mask, FORMAT_GRAY, 1) &&
           (range == nullptr || RangeFits(rgba, *range));
}

template <typename T>
bool CropMat(Mat<T> const &src, BoxRect &range, Mat<T> &dst) {
    if (src.data == nullptr || src.rows < 1 || src.cols < 1 || src.channels < 1 || range.bottom > src.rows ||
        range.right > src.cols || !range.Valid()) {
        REC_LOGE_AT(__func__, "CropMat input check failed");
        return false;
    }
    const int rows = range.bottom - range.top;
    const int cols = range.right - range.left;
    if (dst.Create(rows, cols, src.channels, src.format) != 0) {
        REC_LOGE_AT(__func__, "CropMat dst Create failed");
        return false;
    }
    const size_t rowValues = static_cast<size_t>(cols) * src.channels;
    for (int r = 0; r < rows; ++r) {
        // Rows lie back to back without padding. For top 2, left 3, 10 columns and 4 channels the
        // first value copied is (2 * 10 + 3) * 4 = 92.
        const T *from = src.data + (static_cast<size_t>(range.top + r) * src.cols + range.left) * src.channels;
        std::memcpy(dst.data + r * rowValues, from, rowValues * sizeof(T));
    }
    return true;
}

// The template's body is in this source file, so other sources can link only to element types
// instantiated here; a new type needs a line of its own.
template bool CropMat<unsigned char>(Mat<unsigned char> const &, BoxRect &, Mat<unsigned char> &);

bool MattingInference(Mat<unsigned char> const &rgba, Mat<unsigned char> &smallMask, Point &classResult) {
    bool done = smallMask.Create(kSmallMaskSide, kSmallMaskSide, 1, FORMAT_GRAY) == 0;
    if (done) {
        // Bytes that the model call leaves unwritten then count as background.
        std::memset(smallMask.data, 0, kSmallMaskBytes);
        done = SegSingleInstance::getInstance()->getSmallMaskWithModelInference(
            EffectUtils::createOHPixelMapNativeFromMat(rgba), smallMask.data, kSmallMaskBytes, classResult);
    }
    if (!done) {
        REC_LOGE_AT(__func__, "MattingInference getSmallMaskWithModelInference failed");
    }
    return done;
}

bool GetRemattingRange(Mat<unsigned char> const &rgba, Mat<unsigned char> &smallMask, BoxRect &range) {
    BoxRect box;
    // A negative size is raised to 0 first; converted directly it would become a huge unsigned
    // number and the box search would run far out of the buffer.
    const RawMatHW<unsigned char> view{smallMask.data, static_cast<uint32_t>(std::max(smallMask.rows, 0)),
                                       static_cast<uint32_t>(std::max(smallMask.cols, 0))};
    if (smallMask.data == nullptr || !MaskNonZeroBox(view, box)) {
        REC_LOGD("GetRemattingRange matting is empty");
        return false;
    }
    const float rows = static_cast<float>(rgba.rows);
    const float cols = static_cast<float>(rgba.cols);
    const float side = static_cast<float>(kSmallMaskSide);
    // The margin is a tenth of the box on each side, so the box grows by up to a fifth in each
    // direction.
    const float marginRows = static_cast<float>(box.bottom - box.top) * kCropMargin;
    const float marginCols = static_cast<float>(box.right - box.left) * kCropMargin;
    // From small mask to photo: box rows 128 to 384 have a margin of 25.6, and in a 4000-row photo
    // give top 102.4 / 512 * 4000 = 800 and bottom 409.6 / 512 * 4000 = 3200.
    float top = std::clamp((box.top - marginRows) / side * rows, 0.0f, rows);
    float bottom = std::clamp((box.bottom + marginRows) / side * rows, 0.0f, rows);
    float left = std::clamp((box.left - marginCols) / side * cols, 0.0f, cols);
    float right = std::clamp((box.right + marginCols) / side * cols, 0.0f, cols);
    const float height = bottom - top;
    const float width = right - left;
    // The short side is widened about its centre, so no part of the subject is lost. A crop 1800
    // high and 600 wide needs 1800 / 1.5 = 1200 columns and gains 300 on each side. What the clamp
    // cuts off at the photo's edge is not added on the other side, so the ratio can stay above the
    // limit there.
    if (height > width * kCropAspectLimit) {
        const float grow = (height / kCropAspectLimit - width) * 0.5f;
        left = std::clamp(left - grow, 0.0f, cols);
        right = std::clamp(right + grow, 0.0f, cols);
    } else if (width > height * kCropAspectLimit) {
        const float grow = (width / kCropAspectLimit - height) * 0.5f;
        top = std::clamp(top - grow, 0.0f, rows);
        bottom = std::clamp(bottom + grow, 0.0f, rows);
    }
    const auto whole = [](float value, float limit) {
        return static_cast<uint16_t>(std::clamp(std::round(value), 0.0f, limit));
    };
    const BoxRect found{whole(top, rows), whole(left, cols), whole(bottom, rows), whole(right, cols)};
    // A thin box in a small photo can round to no rows or columns. range is written only after
    // this test, so a failure leaves it alone.
    if (!found.Valid()) {
        REC_LOGD("GetRemattingRange matting range in original image is invalid");
        return false;
    }
    range = found;
    return true;
}

bool CheckMattingEmpty(Mat<unsigned char> &mask) {
    const size_t count = mask.ValueCount();
    return mask.data == nullptr || count == 0 ||
           std::all_of(mask.data, mask.data + count, [](unsigned char value) { return value == 0; });
}

bool CheckRemattingBorder(Mat<unsigned char> const &rgba, Mat<unsigned char> &mask, BoxRect &range) {
    const int rows = mask.rows;
    const int cols = mask.cols;
    // The mask's edges are the crop's edges. Where the crop ends at the photo's own border the
    // subject may be cut by the frame, so that edge is not tested; elsewhere strong bytes mean
    // that the crop cuts through the subject. Nine bytes of 200 or more pass, ten fail.
    if (range.top != 0) {
        const int count = CountBorderBytes(mask, 0, 1, cols);
        if (count > kBorderCountLimit) {
            REC_LOGD("CheckRematting not passed, minY borderNum: %{public}d", count);
            return false;
        }
    }
    if (rgba.rows > range.bottom) {
        const int count = CountBorderBytes(mask, (rows - 1) * cols, 1, cols);
        if (count > kBorderCountLimit) {
            REC_LOGD("CheckRematting not passed, maxY borderNum: %{public}d", count);
            return false;
        }
    }
    if (range.left != 0) {
        const int count = CountBorderBytes(mask, 0, cols, rows);
        if (count > kBorderCountLimit) {
            REC_LOGD("CheckRematting not passed, minX borderNum: %{public}d", count);
            return false;
        }
    }
    if (rgba.cols > range.right) {
        const int count = CountBorderBytes(mask, cols - 1, cols, rows);
        if (count > kBorderCountLimit) {
            REC_LOGD("CheckRematting not passed, maxX borderNum: %{public}d", count);
            return false;
        }
    }
    return true;
}

bool CheckRematting(Mat<unsigned char> const &rgba, Mat<unsigned char> &mask, BoxRect &range) {
    // Must come first: an all-zero mask would pass the border test, and that test reads the bytes
    // without a null check.
    if (CheckMattingEmpty(mask)) {
        REC_LOGD("CheckRematting not passed, matting is empty");
        return false;
    }
    if (!CheckRemattingBorder(rgba, mask, range)) {
        return false;
    }
    REC_LOGD("CheckRematting passed");
    return true;
}

bool FillMattingMask(Mat<unsigned char> const &rgba, Mat<unsigned char> &cropMask, BoxRect *range,
                     Mat<unsigned char> &fullMask) {
    if (range == nullptr || IsWholeImage(rgba, *range)) {
        if (ResizeArea(cropMask, fullMask) != 0) {
            REC_LOGE_AT(__func__, "FillMattingMask fullMattingMask ResizeArea failed");
            return false;
        }
        return true;
    }
    // Everything outside the range must read as background, and the copy below writes just the
    // scaled range.
    std::memset(fullMask.data, 0, fullMask.ValueCount());
    const BoxRect scaled{
        ScaleBound(range->top, fullMask.rows, rgba.rows), ScaleBound(range->left, fullMask.cols, rgba.cols),
        ScaleBound(range->bottom, fullMask.rows, rgba.rows), ScaleBound(range->right, fullMask.cols, rgba.cols)};
    // A range can be too thin for the mask: rows 10 and 11 of a 4000-row photo both scale to 1 on
    // 512 rows. That counts as success, with an all-zero mask.
    if (!scaled.Valid()) {
        return true;
    }
    const int rows = scaled.bottom - scaled.top;
    const int cols = scaled.right - scaled.left;
    Mat<unsigned char> cropMaskMatResized;
    if (cropMaskMatResized.Create(rows, cols, 1, FORMAT_GRAY) != 0) {
        REC_LOGE_AT(__func__, "FillMattingMask failed to create cropMaskMatResized");
        return false;
    }
    if (ResizeArea(cropMask, cropMaskMatResized) != 0) {
        REC_LOGE_AT(__func__, "FillMattingMask cropMaskMatResized ResizeArea failed");
        return false;
    }
    // Copied row by row because the rows are cols bytes apart in the source and fullMask.cols
    // bytes apart in the target.
    for (int r = 0; r < rows; ++r) {
        std::memcpy(fullMask.data + static_cast<size_t>(scaled.top + r) * fullMask.cols + scaled.left,
                    cropMaskMatResized.data + static_cast<size_t>(r) * cols, static_cast<size_t>(cols));
    }
    return true;
}

bool isInMask(Mat<unsigned char> const &mask, float x, float y, unsigned char threshold) {
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    if (!(x >= 0.0f && x <= 1.0f && y >= 0.0f && y <= 1.0f) || mask.data == nullptr) {
        return false;
    }
    // Scaling by cols - 1 keeps x = 1 on the last column. With 512 columns, x = 0.5 gives 255.5,
    // cut to 255.
    const int col = static_cast<int>(static_cast<float>(mask.cols - 1) * x);
    const int row = static_cast<int>(static_cast<float>(mask.rows - 1) * y);
    if (col < 0 || col >= mask.cols || row < 0 || row >= mask.rows) {
        return false;
    }
    return mask.data[(static_cast<size_t>(row) * mask.cols + col) * mask.channels] > threshold;
}

bool GetMatting(Mat<unsigned char> const &rgba, Mat<unsigned char> &mask, Point &classResult, BoxRect *range) {
    REC_LOGD("GetMatting start");
    if (!GetMattingInputCheck(rgba, mask, classResult, range)) {
        REC_LOGE_AT(__func__, "GetMatting input error");
        return false;
    }
    Mat<unsigned char> crop;
    const bool cropped = range != nullptr && !IsWholeImage(rgba, *range);
    if (cropped && !CropMat(rgba, *range, crop)) {
        REC_LOGE_AT(__func__, "GetMatting CropMat failed");
        return false;
    }
    Mat<unsigned char> smallMask;
    if (!MattingInference(cropped ? crop : rgba, smallMask, classResult)) {
        return false;
    }
    // The caller's range is final, so no second pass is tried.
    if (range != nullptr) {
        return FillMattingMask(rgba, smallMask, range, mask);
    }
    BoxRect remRange;
    if (!GetRemattingRange(rgba, smallMask, remRange)) {
        return FillMattingMask(rgba, smallMask, nullptr, mask);
    }
    REC_LOGD("check remattingRange");
    // A crop of the whole photo would give the model the same pixels again.
    if (IsWholeImage(rgba, remRange)) {
        return FillMattingMask(rgba, smallMask, nullptr, mask);
    }
    REC_LOGD("preparing rematting");
    if (!CropMat(rgba, remRange, crop)) {
        REC_LOGE_AT(__func__, "GetMatting rematting CropMat failed");
        return false;
    }
    // The second pass gets its own mask and class, so that its failure leaves the first result
    // intact for the fallback.
    Mat<unsigned char> reMask;
    Point reClass;
    if (!MattingInference(crop, reMask, reClass) || !CheckRematting(rgba, reMask, remRange)) {
        return FillMattingMask(rgba, smallMask, nullptr, mask);
    }
    // Taken over only once the second mask is accepted, so class and mask come from the same pass.
    classResult = reClass;
    REC_LOGD("apply rematting");
    return FillMattingMask(rgba, reMask, &remRange, mask);
}

}  // namespace OHOS::Media::Camera
