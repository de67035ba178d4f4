// Object outline, intake: the object's bounding box, its texture with a transparent frame and the scaled
// working mask with its zero border.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

#include "relief/mesh/object_to_mesh_impl.h"
#include "relief/mesh/relief_log.h"

namespace {

constexpr uint32_t kMaxImageSide = 3840;
constexpr int kMaxObjectSide = 950;
constexpr int kFrame = 5;            // transparent pixels round the object in the texture
constexpr int kOpaqueAlpha = 200;    // above: the colour goes into the texture
constexpr int kLongMaskSide = 700;   // longest side of the scaled mask (before the border)
constexpr int kShortMaskSide = 300;  // a short side at or below 299 is stretched towards this
constexpr float kMaxStretch = 2.0f;
constexpr float kMarginShare = 0.04f;  // border width as a share of the texture's longer side
constexpr uint8_t kInside = 255;

using PixelMapHolder = std::unique_ptr<OH_PixelmapNative, decltype(&OH_PixelmapNative_Release)>;

struct ImageShape {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t stride = 0;
};

// Every getter must succeed, yet the info object is released either way, so no path leaks it.
// After false, `shape` may be partly overwritten.
bool ReadShape(OH_PixelmapNative *pixelMap, ImageShape &shape) {
    OH_Pixelmap_ImageInfo *info = nullptr;
    if (OH_PixelmapImageInfo_Create(&info) != IMAGE_SUCCESS) {
        return false;
    }
    const bool read = OH_PixelmapNative_GetImageInfo(pixelMap, info) == IMAGE_SUCCESS &&
                      OH_PixelmapImageInfo_GetWidth(info, &shape.width) == IMAGE_SUCCESS &&
                      OH_PixelmapImageInfo_GetHeight(info, &shape.height) == IMAGE_SUCCESS &&
                      OH_PixelmapImageInfo_GetRowStride(info, &shape.stride) == IMAGE_SUCCESS;
    OH_PixelmapImageInfo_Release(info);
    return read;
}

// Holds the pixels of a pixel map while it lives.
class PixelAccess {
public:
    // A constructor cannot return the error, so it is kept: check code() before using pixels().
    explicit PixelAccess(OH_PixelmapNative *pixelMap) : pixelMap_(pixelMap) {
        code_ = OH_PixelmapNative_AccessPixels(pixelMap, &address_);
    }
    // Only a successful access is ended; a failed one holds nothing to give back.
    ~PixelAccess() {
        if (code_ == IMAGE_SUCCESS) {
            OH_PixelmapNative_UnaccessPixels(pixelMap_);
        }
    }
    // A copy would end the same access a second time.
    PixelAccess(const PixelAccess &) = delete;
    PixelAccess &operator=(const PixelAccess &) = delete;

    Image_ErrorCode code() const { return code_; }
    const uint8_t *pixels() const { return static_cast<const uint8_t *>(address_); }

private:
    // Borrowed, not owned: the map has to outlive this object.
    OH_PixelmapNative *pixelMap_;
    void *address_ = nullptr;
    Image_ErrorCode code_ = IMAGE_BAD_PARAMETER;
};

}  // namespace

// Fills the texture, mask, margin and their sizes from the object in the image. Up to two scaled
// copies are made: one when the image is longer than 3840, one when the object found in it is
// longer than 950. False means the image could not be read or scaled, or holds no object.
bool ObjectToMeshImpl::SetPixelMap(OH_PixelmapNative *pixelMap, uint32_t width, uint32_t height, uint32_t stride) {
    RK_LOGI("%{public}s enter SetPixelMap.", kLogName);
    ImageShape shape{width, height, stride};
    OH_PixelmapNative *source = pixelMap;
    PixelMapHolder scaledImage(nullptr, OH_PixelmapNative_Release);
    if (std::max(width, height) > kMaxImageSide) {
        // One factor for both axes keeps the proportions: 7680 x 4320 gives 0.5 and becomes 3840 x
        // 2160.
        const float factor = static_cast<float>(kMaxImageSide) / static_cast<float>(std::max(width, height));
        OH_PixelmapNative *scaled = nullptr;
        const Image_ErrorCode code = OH_PixelmapNative_CreateScaledPixelMap(pixelMap, &scaled, factor, factor);
        if (code != IMAGE_SUCCESS) {
            RK_LOGE("%{public}s scale image failed! error = %{public}d", kLogName, static_cast<int>(code));
            return false;
        }
        scaledImage.reset(scaled);
        source = scaled;
        // The copy has its own rounded sides and row stride, so the caller's values no longer
        // apply.
        if (!ReadShape(source, shape)) {
            RK_LOGE("%{public}s get scaled image info failed!", kLogName);
            return false;
        }
    }
    // Dividing the stride instead of multiplying the width avoids a 32-bit overflow.
    if (shape.width == 0 || shape.height == 0 || shape.stride / 4 < shape.width) {
        RK_LOGE("%{public}s row stride %{public}u below 4 x width %{public}u!", kLogName, shape.stride, shape.width);
        return false;
    }
    // Order is left, top, right, bottom. Starting inside out, with the minima at the far edge and
    // the maxima at 0, lets any object pixel pull the box into shape.
    std::array<int, 4> box = {static_cast<int>(shape.width), static_cast<int>(shape.height), 0, 0};
    {
        PixelAccess access(source);
        if (access.code() != IMAGE_SUCCESS) {
            RK_LOGE("%{public}s AccessPixels failed! error = %{public}d", kLogName, static_cast<int>(access.code()));
            return false;
        }
        GetBoundingBox(access.pixels(), shape.width, shape.height, shape.stride, box);
        // With no visible pixel the box is still inside out. Right and bottom are inclusive here,
        // so an object one pixel wide or high is turned down as well.
        if (box[0] >= box[2] || box[1] >= box[3]) {
            RK_LOGE("%{public}s no object.", kLogName);
            return false;
        }
        // From here on right and bottom are exclusive: columns 10 to 19 become 10 and 20, a width
        // of 10.
        box[2] += 1;
        box[3] += 1;
        if (std::max(box[2] - box[0], box[3] - box[1]) <= kMaxObjectSide) {
            GetCroppedObjectPixel(access.pixels(), shape.stride, box);
            return true;
        }
    }
    const int objectSide = std::max(box[2] - box[0], box[3] - box[1]);
    // The whole map is scaled, not just the object, so the box can follow with the same factor. An
    // object 1900 pixels long gives 0.5. The access above has ended with its block before the map
    // is scaled.
    const float factor = static_cast<float>(kMaxObjectSide) / static_cast<float>(objectSide);
    OH_PixelmapNative *scaled = nullptr;
    const Image_ErrorCode code = OH_PixelmapNative_CreateScaledPixelMap(source, &scaled, factor, factor);
    if (code != IMAGE_SUCCESS) {
        RK_LOGE("%{public}s scale object failed! error = %{public}d", kLogName, static_cast<int>(code));
        return false;
    }
    PixelMapHolder scaledObject(scaled, OH_PixelmapNative_Release);
    // Checked again because GetCroppedObjectPixel relies on four bytes for each pixel of a row.
    if (!ReadShape(scaled, shape) || shape.stride / 4 < shape.width) {
        RK_LOGE("%{public}s get scaled image info failed!", kLogName);
        return false;
    }
    // Declared after scaledObject, so it is destroyed first and the access ends before the map is
    // released.
    PixelAccess access(scaled);
    if (access.code() != IMAGE_SUCCESS) {
        RK_LOGE("%{public}s AccessPixels failed! error = %{public}d", kLogName, static_cast<int>(access.code()));
        return false;
    }
    // With factor 0.5 the box {101, 50, 2001, 1050} becomes {50, 25, 1000, 525}.
    for (int &side : box) {
        side = static_cast<int>(static_cast<float>(side) * factor);
    }
    // The scaled map's sides are rounded to nearest, the box truncated: keep the box inside the map.
    box[2] = std::min(box[2], static_cast<int>(shape.width));
    box[3] = std::min(box[3], static_cast<int>(shape.height));
    GetCroppedObjectPixel(access.pixels(), shape.stride, box);
    return true;
}

// Widens `box` to cover every pixel whose alpha is not 0, however faint. It never shrinks the box,
// so the caller has to pass it inside out. The edges found are inclusive.
void ObjectToMeshImpl::GetBoundingBox(const uint8_t *pixels, uint32_t width, uint32_t height, uint32_t stride,
                                      std::array<int, 4> &box) {
    RK_LOGI("%{public}s enter GetBoundingBox.", kLogName);
    for (uint32_t row = 0; row < height; ++row) {
        // Rows are stepped by the stride, which may be longer than 4 x width.
        const uint8_t *line = pixels + static_cast<size_t>(row) * stride;
        for (uint32_t column = 0; column < width; ++column) {
            if (line[4 * column + 3] != 0) {
                box[0] = std::min(box[0], static_cast<int>(column));
                box[1] = std::min(box[1], static_cast<int>(row));
                box[2] = std::max(box[2], static_cast<int>(column));
                box[3] = std::max(box[3], static_cast<int>(row));
            }
        }
    }
}

// Copies the box into the texture and builds a mask of the same size, both with the frame around
// them: a 200 x 100 object gives 210 x 110. Two alpha limits apply. A pixel with alpha 1 to 200
// belongs to the mask, and so to the shape, but stays transparent in the texture; above 200 it
// counts for both.
void ObjectToMeshImpl::GetCroppedObjectPixel(const uint8_t *pixels, uint32_t stride, const std::array<int, 4> &box) {
    RK_LOGI("%{public}s enter GetCroppedObjectPixel.", kLogName);
    textureWidth = box[2] - box[0] + 2 * kFrame;
    textureHeight = box[3] - box[1] + 2 * kFrame;
    RK_LOGI("%{public}s texture width: %{public}d, height: %{public}d.", kLogName, textureWidth, textureHeight);
    // Zero filling makes the frame and all skipped pixels transparent.
    texture.assign(4 * static_cast<size_t>(textureWidth) * textureHeight, 0);
    std::vector<uint8_t> mask(static_cast<size_t>(textureWidth) * textureHeight, 0);
    for (int row = box[1]; row < box[3]; ++row) {
        const uint8_t *line = pixels + static_cast<size_t>(row) * stride;
        const size_t textureRow = static_cast<size_t>(row - box[1] + kFrame) * textureWidth;
        for (int column = box[0]; column < box[2]; ++column) {
            const uint8_t *rgba = line + 4 * static_cast<size_t>(column);
            const size_t at = textureRow + (column - box[0] + kFrame);
            if (rgba[3] > kOpaqueAlpha) {
                uint8_t *bgra = texture.data() + 4 * at;
                // The source is R, G, B, A and the texture B, G, R, A, so red and blue change
                // places.
                bgra[0] = rgba[2];
                bgra[1] = rgba[1];
                bgra[2] = rgba[0];
                bgra[3] = rgba[3];
            }
            if (rgba[3] > 0) {
                mask[at] = kInside;
            }
        }
    }
    ScaleCroppedObjectPixel(mask);
}

// Derives the working size, margin and meshMask from the texture size. For 100 x 60 nothing is
// shrunk, and the short side asks for a factor of 5, capped at 2. The picture becomes 200 x 120,
// the margin 8 and the mask 232 x 152.
void ObjectToMeshImpl::ScaleCroppedObjectPixel(const std::vector<uint8_t> &mask) {
    const int longSide = std::max(textureWidth, textureHeight);
    const int shortSide = std::min(textureWidth, textureHeight);
    float factor = 1.0f;
    int scaledShort = shortSide;
    if (longSide >= kLongMaskSide + 1) {
        factor = static_cast<float>(kLongMaskSide) / static_cast<float>(longSide);
        scaledShort = static_cast<int>(factor * static_cast<float>(shortSide));
    }
    if (scaledShort <= kShortMaskSide - 1) {
        // A shrunk picture can be enlarged again here: 900 x 300 first gets 0.778 with a short
        // side of 233, then about 1.001, so the long side may exceed 700. The lower limit of 1
        // prevents a division by zero.
        factor = std::min(factor * static_cast<float>(kShortMaskSide) / static_cast<float>(std::max(scaledShort, 1)),
                          kMaxStretch);
    }
    // Integer division cuts the width to a multiple of 4: 901 becomes 900. The height is not
    // aligned.
    const int width = static_cast<int>(factor * static_cast<float>(textureWidth)) / 4 * 4;
    const int height = static_cast<int>(factor * static_cast<float>(textureHeight));
    // The share is cut to whole texture pixels before scaling, then cut again.
    margin =
        static_cast<int>(factor * static_cast<float>(static_cast<int>(static_cast<float>(longSide) * kMarginShare)));
    // Each side gets a border of 2 x margin. ProcessTexture undoes exactly this offset and size,
    // so the two must change together.
    meshWidth = width + 4 * margin;
    meshHeight = height + 4 * margin;
    meshMask.assign(static_cast<size_t>(meshWidth) * meshHeight, 0);
    for (int i = 0; i < height; ++i) {
        // Nearest sampling without blending keeps the mask strictly 0 or 255. As i stays below
        // `height`, the source row stays inside the texture.
        const int sourceRow = static_cast<int>(static_cast<int64_t>(i) * textureHeight / height);
        uint8_t *line = meshMask.data() + static_cast<size_t>(i + 2 * margin) * meshWidth + 2 * margin;
        for (int j = 0; j < width; ++j) {
            const int sourceColumn = static_cast<int>(static_cast<int64_t>(j) * textureWidth / width);
            line[j] = mask[static_cast<size_t>(sourceRow) * textureWidth + sourceColumn];
        }
    }
    RK_LOGI("%{public}s mesh width: %{public}d, height: %{public}d.", kLogName, meshWidth, meshHeight);
}

// Copies a block between two images of the texture's size with four bytes a pixel. `first` is
// inclusive, `end` exclusive, both as (row, column), and both are clamped to the image.
void ObjectToMeshImpl::PasteHoleRegion(uint8_t *dst, const uint8_t *src, Pixel first, Pixel end) const {
    const int firstRow = std::max(first.first, 0);
    const int firstColumn = std::max(first.second, 0);
    const int endRow = std::min(end.first, textureHeight);
    const int endColumn = std::min(end.second, textureWidth);
    for (int row = firstRow; row < endRow; ++row) {
        const size_t at = 4 * (static_cast<size_t>(row) * textureWidth + firstColumn);
        // When the block is empty or inside out, the difference would turn into a huge unsigned
        // count, so the row is left alone.
        if (endColumn > firstColumn) {
            std::copy(src + at, src + at + 4 * static_cast<size_t>(endColumn - firstColumn), dst + at);
        }
    }
}
