/*
 * Carries photos from JavaScript into the module's matrices and finished images back out as
 * cropped pixel maps. On the way in, LoadEachImage checks the layout sizes, PixelMapToMat copies
 * the locked pixels to BGR and hands them to the large-photo reduction, and the margin step then
 * fills the final matrix. One InputConfig passes by reference through both steps, so their order
 * matters: the margin works on coordinates already scaled to the reduced photo. On the way out,
 * SetRgbaDataToNapi sends each map entry through MatToPixelMap.
 */
#include "dollyrig/module/pixel_map_conversion.h"

#include <multimedia/image_framework/image_pixel_map_mdk.h>
#include <multimedia/image_framework/image_pixel_map_napi.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "common/napi/napi_write.h"
#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/images/color_convert.h"
#include "dollyrig/module/dollyrig_globals.h"
#include "dollyrig/module/photo_preparation.h"

namespace NAPI_DOLLYRIG {

namespace {

using DOLLYRIG_UTILS::AestheticRect;
using DOLLYRIG_UTILS::InputConfig;
using OHOS::Media::Camera::FORMAT_BGR;
using OHOS::Media::Camera::FORMAT_RGBA;

constexpr int kRgba = 4;

// "[E] <function> : <line>   [Dollyrig::<function>::<line>] <text>"
#define PIXEL_MAP_ERROR(text) \
    REC_LOGE_AT("PixelMapToMat", "[%s::%s::%d] " text, g_moduleName.c_str(), "PixelMapToMat", __LINE__)

// The RGBA rows of the pixel map, `stride` bytes apart, as blue, green, red.
int CopyBgr(const unsigned char *pixels, uint32_t width, uint32_t height, uint32_t stride, Mat<unsigned char> &bgr) {
    if (bgr.Create(static_cast<int>(height), static_cast<int>(width), 3, FORMAT_BGR) != 0) {
        return -1;
    }
    for (uint32_t r = 0; r < height; ++r) {
        // Source rows may be padded while the matrix is tightly packed, so each row start is
        // computed on its own: at width 5 and stride 32, row 2 starts at byte 64 in the source and
        // at byte 30 in the matrix.
        const unsigned char *from = pixels + static_cast<size_t>(r) * stride;
        unsigned char *to = bgr.data + static_cast<size_t>(r) * width * 3;
        for (uint32_t c = 0; c < width; ++c, from += kRgba, to += 3) {
            // The fourth byte, alpha, is dropped: 10, 20, 30, 255 becomes 30, 20, 10.
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
        }
    }
    return 0;
}

}  // namespace

int PixelMapToMat(napi_env env, napi_value pixelMap, Mat<unsigned char> &out, InputConfig &config) {
    OhosPixelMapInfo info{};
    if (OH_GetImageInfo(env, pixelMap, &info) != OHOS_IMAGE_RESULT_SUCCESS) {
        PIXEL_MAP_ERROR("QuillonPixelmap_getInfo failed");
        return -1;
    }
    // CopyBgr relies on four bytes per pixel in red, green, blue, alpha order, so other layouts
    // must stop here.
    if (info.pixelFormat != OHOS_PIXEL_MAP_FORMAT_RGBA_8888) {
        PIXEL_MAP_ERROR("Pixelmap is not RGBA_8888");
        return -1;
    }
    REC_LOGI("width = %{public}d, height = %{public}d, rowStride = %{public}d", static_cast<int>(info.width),
             static_cast<int>(info.height), static_cast<int>(info.rowSize));
    if (info.width == 0 || info.height == 0) {
        REC_LOGE_AT("PixelMapToMat", "input image error.");
        return -1;
    }
    void *pixels = nullptr;
    if (OH_AccessPixels(env, pixelMap, &pixels) != OHOS_IMAGE_RESULT_SUCCESS || pixels == nullptr) {
        PIXEL_MAP_ERROR("QuillonPixelmap_lockPixels failed");
        return -1;
    }
    Mat<unsigned char> photo;
    // The result is kept rather than returned at once, so that the pixels are unlocked on failure
    // as well as on success.
    const int copied =
        CopyBgr(static_cast<const unsigned char *>(pixels), info.width, info.height, info.rowSize, photo);
    OH_UnAccessPixels(env, pixelMap);
    if (copied != 0) {
        return -1;
    }
    ReduceLargePhoto(photo, out, config);
    return 0;
}

int LoadEachImage(napi_env env, napi_value pixelMap, InputConfig &config, int &restExpandSize, float &ratio,
                  Mat<unsigned char> &out) {
    const DollyrigDeviceType type = g_deviceType.load();
    // A size of 0 would divide by zero in the reduction and the margins: refused before any work.
    int value = 0;
    if (const char *name = FirstUnusableSize(config, type, value)) {
        REC_LOGE_AT("LoadEachImage", "%{public}s is %{public}d: layout sizes must be above 0", name, value);
        return -1;
    }
    Mat<unsigned char> photo;
    if (PixelMapToMat(env, pixelMap, photo, config) != 0) {
        REC_LOGE_AT("LoadEachImage", "pixelmap to mat error!");
        return -1;
    }
    // The reduction may already have scaled config by now, so after a failure here it need not
    // match the photo the caller passed in.
    if (PrepareInputPhoto(photo, config, restExpandSize, ratio, out) != 0) {
        REC_LOGE_AT("LoadEachImage", "get input image fail!");
        return -1;
    }
    return 0;
}

int MatToPixelMap(napi_env env, Mat<unsigned char> &image, napi_value *out, AestheticRect crop) {
    if (image.rows == 0 || image.cols == 0 || image.channels != kRgba) {
        REC_LOGE_AT("MatToPixelMap", "Input Image wrong!");
        return -1;
    }
    Mat<unsigned char> swapped;
    if (swapped.Create(image.rows, image.cols, kRgba, FORMAT_RGBA) != 0) {
        return -1;
    }
    COLOR_CONVERT::cvtColor(image, swapped, COLOR_CONVERT::CODE_BGRA2RGBA);
    REC_LOGD("===x=%{public}d, y =%{public}d, width=%{public}d, height=%{public}d, img_c=%{public}d, img_r=%{public}d",
             crop.x, crop.y, crop.width, crop.height, image.cols, image.rows);
    // The sums are taken in 64 bits: x = 2147483647 with width 10 gives 2147483657 and is refused,
    // where an int would overflow. A crop may touch the edge, so x = 100 with width 540 fits 640
    // columns.
    const bool inside = crop.x >= 0 && crop.y >= 0 && crop.width >= 0 && crop.height >= 0 &&
                        int64_t{crop.x} + crop.width <= image.cols && int64_t{crop.y} + crop.height <= image.rows;
    if (!inside) {
        REC_LOGE_AT("MatToPixelMap",
                    "x=%{public}d, y =%{public}d, width=%{public}d, height=%{public}d, img_c=%{public}d, "
                    "img_r=%{public}d",
                    crop.x, crop.y, crop.width, crop.height, image.cols, image.rows);
        return -1;
    }
    const size_t rowBytes = static_cast<size_t>(crop.width) * kRgba;
    std::vector<unsigned char> buffer(rowBytes * static_cast<size_t>(crop.height));
    // A crop of zero width or height passes the check above; the buffer is then empty, nothing is
    // copied, and the create call decides the outcome.
    for (int r = 0; r < crop.height && rowBytes > 0; ++r) {
        // With 640 columns and a crop at (10, 20), the first row starts at (20 * 640 + 10) * 4 =
        // byte 51240.
        const unsigned char *from =
            swapped.data + (static_cast<size_t>(crop.y + r) * image.cols + static_cast<size_t>(crop.x)) * kRgba;
        std::memcpy(buffer.data() + static_cast<size_t>(r) * rowBytes, from, rowBytes);
    }
    OhosPixelMapCreateOps options{};
    options.width = static_cast<uint32_t>(crop.width);
    options.height = static_cast<uint32_t>(crop.height);
    options.pixelFormat = OHOS_PIXEL_MAP_FORMAT_BGRA_8888;
    options.alphaType = 0;
    // A null out skips the call and joins the failure path below with -1.
    const int32_t created =
        out != nullptr ? OH_PixelMap_CreatePixelMap(env, options, buffer.data(), buffer.size(), out) : -1;
    if (created != 0) {
        REC_LOGE_AT("MatToPixelMap", "create pixelmap error! res=%{public}d", created);
        return -1;
    }
    return 0;
}

int SetRgbaDataToNapi(napi_env env, napi_value object, std::map<std::string, Mat<unsigned char>> &images,
                      AestheticRect crop) {
    // The same crop applies to each image, so it must lie inside every one of them. Entries set
    // before a failure stay on the object.
    for (auto &[key, image] : images) {
        napi_value pixelMap = nullptr;
        if (MatToPixelMap(env, image, &pixelMap, crop) != 0) {
            REC_LOGE_AT("SetRgbaDataToNapi", "Get img of %{public}s error!", key.c_str());
            return -1;
        }
        napi_common::SetNamed(env, object, key.c_str(), pixelMap);
    }
    return 0;
}

}  // namespace NAPI_DOLLYRIG
