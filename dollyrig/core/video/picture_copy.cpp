// Pictures into the codec's input buffers, and the crops and darkening they are made from.
#include <cstring>

#include "dollyrig/core/video/video_encoder.h"

namespace OHOS::Media::Camera {

namespace {

constexpr int kRgbaChannels = 4;

// The crop lies inside the frame (computed wide, so no sum overflows).
bool CropFits(const CropInfo &crop, int32_t srcWidth, int32_t srcHeight) {
    return crop.x >= 0 && crop.y >= 0 && static_cast<int64_t>(crop.x) + crop.width <= srcWidth &&
           static_cast<int64_t>(crop.y) + crop.height <= srcHeight;
}

// The input planes at the codec's stride and slice height, from the tight I420 crop; the byte count,
// or 0 when the buffer cannot hold them.
int32_t CopyI420(const uint8_t *crop, int64_t w, int64_t h, int64_t stride, int64_t sliceHeight, uint8_t *addr,
                 int64_t capacity) {
    const int64_t pad = sliceHeight - h > 0 ? sliceHeight - h : 0;
    const int64_t size = stride * sliceHeight * 3 / 2;
    const int64_t uStart = stride * (h + pad);
    const int64_t vStart = stride * (pad + (5 * h) / 4 + pad / 4);
    const int64_t chromaRows = h / 2;
    const int64_t lastChroma = chromaRows > 0 && w >= 2 ? vStart + (stride * (chromaRows - 1)) / 2 + w / 2 : 0;
    if (stride < w || sliceHeight < h || size <= 0 || size > capacity || lastChroma > capacity) {
        return 0;
    }
    for (int64_t r = 0; r < h; ++r) {
        std::memcpy(addr + stride * r, crop + w * r, static_cast<size_t>(w));
    }
    if (w >= 2) {
        for (int64_t r = 0; r < chromaRows; ++r) {
            std::memcpy(addr + uStart + (stride * r) / 2, crop + h * w + (w * r) / 2, static_cast<size_t>(w / 2));
            std::memcpy(addr + vStart + (stride * r) / 2, crop + (5 * h * w) / 4 + (w * r) / 2,
                        static_cast<size_t>(w / 2));
        }
    }
    return static_cast<int32_t>(size);
}

int32_t CopyRgba(const uint8_t *rgba, int64_t w, int64_t h, int64_t stride, uint8_t *addr, int64_t capacity) {
    const int64_t rowBytes = w * kRgbaChannels;
    const int64_t size = stride * h;
    if (stride < rowBytes || size <= 0 || size > capacity) {
        return 0;
    }
    for (int64_t row = 0; row < h; ++row) {
        std::memcpy(addr + stride * row, rgba + rowBytes * row, static_cast<size_t>(rowBytes));
    }
    return static_cast<int32_t>(size);
}

}  // namespace

void VideoEncoder::ReadSrcBuffer(OH_AVBuffer *buffer, OH_AVCodecBufferAttr &attr, VideoEncoder *enc) {
    uint8_t *addr = OH_AVBuffer_GetAddr(buffer);
    int stride = 0;
    int sliceHeight = 0;
    attr.size = 0;
    if (enc->ReadImgAndPreProcess(enc, stride, sliceHeight) != 0 || addr == nullptr) {
        return;
    }
    const int64_t capacity = OH_AVBuffer_GetCapacity(buffer);
    const AvcodecInfo &info = enc->m_info;
    const int32_t size =
        info.pixelFormat == AV_PIXEL_FORMAT_RGBA
            ? CopyRgba(enc->m_rgbaBuffer.data(), info.width, info.height, stride, addr, capacity)
            : CopyI420(enc->m_cropBuffer.data(), info.width, info.height, stride, sliceHeight, addr, capacity);
    if (size == 0) {
        return;
    }
    attr.size = size;
    ++enc->m_encInFrame_count;
}

int32_t VideoEncoder::CropYUVImage(const uint8_t *src, int32_t srcWidth, int32_t srcHeight, CropInfo crop,
                                   uint8_t *dst) {
    if (!CropFits(crop, srcWidth, srcHeight)) {
        return -1;
    }
    const int64_t x = crop.x;
    const int64_t y = crop.y;
    const int64_t w = crop.width;
    const int64_t h = crop.height;
    if (w < 1 || h < 1) {
        return 0;
    }
    for (int64_t r = 0; r < h; ++r) {
        std::memcpy(dst + r * w, src + (y + r) * srcWidth + x, static_cast<size_t>(w));
    }
    if (h >= 2 && w >= 2) {
        const int64_t luma = static_cast<int64_t>(srcWidth) * srcHeight;
        const uint8_t *u = src + luma;
        const uint8_t *v = src + (5 * luma) / 4;
        uint8_t *dstU = dst + h * w;
        uint8_t *dstV = dst + h * w + (h / 2) * (w / 2);
        for (int64_t r = 0; r < h / 2; ++r) {
            const int64_t from = x / 2 + ((y / 2 + r) * srcWidth) / 2;
            std::memcpy(dstU + (r * w) / 2, u + from, static_cast<size_t>(w / 2));
            std::memcpy(dstV + r * (w / 2), v + from, static_cast<size_t>(w / 2));
        }
    }
    return 0;
}

int32_t VideoEncoder::CropRGBAImage(const uint8_t *src, int32_t srcWidth, int32_t srcHeight, const CropInfo &crop,
                                    uint8_t *dst) {
    if (!CropFits(crop, srcWidth, srcHeight)) {
        return -1;
    }
    const int64_t x = crop.x;
    const int64_t y = crop.y;
    const int64_t w = crop.width;
    const int64_t h = crop.height;
    for (int64_t r = 0; r < h && w > 0; ++r) {
        std::memcpy(dst + r * w * kRgbaChannels, src + ((y + r) * srcWidth + x) * kRgbaChannels,
                    static_cast<size_t>(w * kRgbaChannels));
    }
    return 0;
}

void VideoEncoder::DimRGBA(uint8_t *data, uint32_t size, uint8_t level) {
    for (uint32_t i = 0; i + kRgbaChannels <= size; i += kRgbaChannels) {
        for (int c = 0; c < 3; ++c) {
            data[i + c] = static_cast<uint8_t>(data[i + c] * level / 255);
        }
    }
}

}  // namespace OHOS::Media::Camera
