/*
 * Puts depth on a normalised log scale, hands it to the colour network as three equal channels and
 * turns the answer back into depth. UpdataDepthParam derives scale_ and offset_ from a whole map,
 * and Inpaint uses that pair both to encode and to decode, so it has to run before Process for the
 * scale to fit the map. Process checks its arguments, runs Inpaint and then smooths the output in
 * place.
 */
#include "dollyrig/core/mesh/depth_inpainter.h"

#include <algorithm>
#include <cmath>

namespace OHOS::Media::Camera {

namespace {

// Floor applied before every logarithm: depths of zero or below would have no finite log, so they
// all encode like this value.
constexpr float kMinDepth = 0.00001f;

template <typename T>
bool SameWindow(const PartialMatrix<T> &m, uint32_t top, uint32_t left, uint32_t bottom, uint32_t right) {
    return m.top == top && m.left == left && m.bottom == bottom && m.right == right;
}

}  // namespace

DepthInpainter::DepthInpainter(std::unique_ptr<RGBInpainter> *holder) : holder_(holder) {}

uint32_t DepthInpainter::UpdataDepthParam(Matrix<float> &depth) {
    if (depth.rows == 0 || depth.cols == 0) {
        return 2;
    }
    if (depth.data == nullptr) {
        return 4;
    }
    const uint32_t n = depth.rows * depth.cols;
    float maxValue = depth.data[0];
    float minValue = depth.data[0];
    for (uint32_t i = 1; i < n; ++i) {
        const float v = depth.data[i];
        if (v > maxValue) {
            maxValue = v;
        } else if (v < minValue) {
            minValue = v;
        }
    }
    const float high = std::log(std::max(maxValue, kMinDepth));
    const float low = std::log(std::max(minValue, kMinDepth));
    // These values stand when the map is constant: scale_ stays 1, so decoding never divides by
    // zero, and the constant depth encodes as 0. Otherwise, for logs from 1 to 3, scale_ is 0.5
    // and offset_ is -0.5, so a log of 2 encodes as 0.5.
    offset_ = -low;
    scale_ = 1.0f;
    if (high - low > 0) {
        scale_ = 1.0f / (high - low);
        offset_ = -low * scale_;
    }
    return 0;
}

float DepthInpainter::Encode(float d) const { return std::log(std::max(d, kMinDepth)) * scale_ + offset_; }

uint32_t DepthInpainter::Process(PartialMatrix<float> &depth, PartialMatrix<bool> &mask, PartialMatrix<float> &out,
                                 unsigned char size) {
    if (holder_ == nullptr || *holder_ == nullptr) {
        return 1;
    }
    if (depth.data == nullptr || mask.data == nullptr || out.data == nullptr) {
        return 4;
    }
    if (size % 2 == 0 || !SameWindow(mask, depth.top, depth.left, depth.bottom, depth.right) ||
        !SameWindow(out, depth.top, depth.left, depth.bottom, depth.right)) {
        return 2;
    }
    const uint32_t code = Inpaint(depth, mask, out);
    return code != 0 ? code : MeanFilter(out, size);
}

uint32_t DepthInpainter::Inpaint(PartialMatrix<float> &depth, PartialMatrix<bool> &mask, PartialMatrix<float> &out) {
    const uint32_t h = depth.bottom - depth.top;
    const uint32_t w = depth.right - depth.left;
    if (depth.bottom <= depth.top || depth.right <= depth.left) {
        return 4;
    }
    // The window must fit the buffers it indexes.
    if (h > depth.rows || w > depth.cols || h > mask.rows || w > mask.cols || h > out.rows || w > out.cols) {
        return 4;
    }
    Matrix<float> image;
    Matrix<unsigned char> byteMask;
    Matrix<float> result;
    if (!image.Create(h, w, 3) || !byteMask.Create(h, w, 1) || !result.Create(h, w, 3)) {
        return 4;
    }
    for (uint32_t r = 0; r < h; ++r) {
        for (uint32_t c = 0; c < w; ++c) {
            const float v = Encode(depth.At(r, c));
            float *pixel = &image.data[(size_t{r} * w + c) * 3];
            pixel[0] = pixel[1] = pixel[2] = v;
            byteMask.At(r, c) = mask.At(r, c) ? 255 : 0;
        }
    }
    const RawMatHWC<float> picture{image.data, h, w, 3};
    const RawMatHW<unsigned char> holes{byteMask.data, h, w};
    RawMatHWC<float> filled{result.data, h, w, 3};
    // holder_ is dereferenced untested here; the check is made in Process.
    if ((*holder_)->ProcessFP32(picture, holes, filled) != 0) {
        return 5;
    }
    for (uint32_t r = 0; r < h; ++r) {
        for (uint32_t c = 0; c < w; ++c) {
            const float *pixel = &result.data[(size_t{r} * w + c) * 3];
            // Inverse of Encode, on the mean of the channels because the network may return three
            // that differ. Every pixel of the window is written from the result, unmasked ones
            // too.
            out.At(r, c) = std::exp(((pixel[0] + pixel[1] + pixel[2]) / 3 - offset_) / scale_);
        }
    }
    return 0;
}

}  // namespace OHOS::Media::Camera
