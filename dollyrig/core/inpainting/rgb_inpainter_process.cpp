// Processing side of the colour inpainting network: the whole picture scaled to the network's size,
// or its masked 544 x 544 tiles unscaled.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/images/image_resize.h"
#include "dollyrig/core/inpainting/rgb_inpainter.h"

namespace OHOS::Media::Camera {
namespace {

constexpr unsigned char kMasked = 255;

// The cut shared by the tile scan, the network inputs and the write-back: 128 is masked, 127
// known. If one of them used another cut, pixels could be predicted and not written, or written
// without being marked for the network.
bool IsMasked(unsigned char value) { return value > 127; }

// The first factor is widened before the product, so with a 64-bit size_t large sides do not wrap
// at 32 bits: 70000 x 70000 gives 4900000000.
size_t Pixels(uint32_t height, uint32_t width) { return size_t{height} * width; }

// Only `from` sets the byte count, so callers check first that both pictures have the same size.
// Equal data pointers mean work in place, with nothing to copy.
void CopyPicture(const RawMatHWC<float> &from, RawMatHWC<float> &to) {
    if (from.data != to.data) {
        std::memmove(to.data, from.data, Pixels(from.height, from.width) * 3 * sizeof(float));
    }
}

}  // namespace

// ProcessFP32 compares this count with the pixel total; equal means that nothing is masked. A null
// mask gives 0.
size_t GetMaskNonInpaintArea(const RawMatHW<unsigned char> &mask) {
    if (mask.data == nullptr) {
        return 0;
    }
    const size_t n = Pixels(mask.height, mask.width);
    return static_cast<size_t>(std::count_if(mask.data, mask.data + n, [](unsigned char v) { return !IsMasked(v); }));
}

// Both processing entry points call this before they touch a buffer. The flag is tested beside the
// pointers because Destroy clears the flag and leaves the pointers set. The lower bound of 1 on
// the sides lets PatchProcessInput compute height - 1 and width - 1 without wrapping below zero.
int RGBInpainter::CheckInput(const RawMatHWC<float> &image, const RawMatHW<unsigned char> &mask) const {
    if (!initialised || input0Data == nullptr || outputData == nullptr) {
        REC_LOGE_AT(__func__, "RGBInpainter not initialized");
        return BAD_INPUT;
    }
    if (image.data == nullptr || mask.data == nullptr || image.channels != 3 || image.height < 1 || image.width < 1) {
        REC_LOGE_AT(__func__, "inpaint input error");
        return BAD_INPUT;
    }
    if (image.height != mask.height || image.width != mask.width) {
        REC_LOGE_AT(__func__, "image %{public}u x %{public}u and mask %{public}u x %{public}u differ", image.height,
                    image.width, mask.height, mask.width);
        return SIZE_MISMATCH;
    }
    return OK;
}

// Spreads packed three-float pixels into four-float ones: for pixel 1, floats 3 to 5 of
// imageBuffer go to places 4 to 6 of input 0 and the mask value to place 7.
void RGBInpainter::ProcessInput() {
    const size_t n = Pixels(kSide, kSide);
    for (size_t i = 0; i < n; ++i) {
        const float masked = IsMasked(maskBuffer.data[i]) ? 1.0f : 0.0f;
        input0Data[i * 4] = imageBuffer.data[i * 3];
        input0Data[i * 4 + 1] = imageBuffer.data[i * 3 + 1];
        input0Data[i * 4 + 2] = imageBuffer.data[i * 3 + 2];
        input0Data[i * 4 + 3] = masked;
        input1Data[i] = masked;
    }
}

int RGBInpainter::Predict() {
    if (OH_AI_ModelPredict(model, inputs, &outputs, nullptr, nullptr) != OH_AI_STATUS_SUCCESS) {
        REC_LOGE_AT(__func__, "RGB inpaint predict error");
        return PREDICT_FAILED;
    }
    return OK;
}

// Runs over 544 x 544 x 3 = 887808 floats, the element count BindTensors demands of the output
// tensor. It has to follow a successful Predict, which fills the memory read here.
void RGBInpainter::PostProcess() {
    for (size_t i = 0; i < outputBuffer.size; ++i) {
        outputBuffer.data[i] = std::clamp(outputData[i], 0.0f, 1.0f);
    }
}

// The height and width of `result` are the target size, so the caller sets them beforehand.
void RGBInpainter::ProcessOutput(RawMatHWC<float> &result) const {
    RawMatHWC<float> network{outputBuffer.data, kSide, kSide, 3};
    ResizeHWC3(network, result);
}

// A pixel comes whole from one of the two pictures, without blending at the mask edge. When `out`
// shares the data of `image`, a known pixel is copied onto itself, which memmove permits and
// memcpy does not.
void RGBInpainter::WriteOutput(const RawMatHWC<float> &image, const RawMatHW<unsigned char> &mask,
                               const RawMatHWC<float> &inpainted, RawMatHWC<float> &out) const {
    const size_t n = Pixels(image.height, image.width);
    for (size_t i = 0; i < n; ++i) {
        const float *from = IsMasked(mask.data[i]) ? inpainted.data + i * 3 : image.data + i * 3;
        std::memmove(out.data + i * 3, from, 3 * sizeof(float));
    }
}

// The two sides are scaled separately, so proportions are not kept: a picture 1088 high and 544
// wide is halved in height only, and ProcessOutput stretches the prediction back. Overwrites the
// three member buffers.
int RGBInpainter::FullResizeAndInpaint(const RawMatHWC<float> &image, const RawMatHW<unsigned char> &mask,
                                       RawMatHWC<float> &result) {
    RawMatHWC<float> source{image.data, image.height, image.width, 3};
    RawMatHWC<float> scaled{imageBuffer.data, kSide, kSide, 3};
    RawMatHW<unsigned char> maskSource{mask.data, mask.height, mask.width};
    RawMatHW<unsigned char> maskScaled{maskBuffer.data, kSide, kSide};
    if (!ResizeHWC3(source, scaled) || !ResizeHW(maskSource, maskScaled)) {
        return BAD_TENSORS;
    }
    // Brings the scaled mask back to two values: 128 becomes 255, 127 becomes 0.
    for (size_t i = 0; i < maskBuffer.size; ++i) {
        maskBuffer.data[i] = IsMasked(maskBuffer.data[i]) ? kMasked : 0;
    }
    ProcessInput();
    const int code = Predict();
    if (code != OK) {
        return code;
    }
    PostProcess();
    ProcessOutput(result);
    return OK;
}

int RGBInpainter::ProcessFP32(const RawMatHWC<float> &image, const RawMatHW<unsigned char> &mask,
                              RawMatHWC<float> &out) {
    int code = CheckInput(image, mask);
    if (code != OK) {
        return code;
    }
    if (out.data == nullptr || out.height != image.height || out.width != image.width || out.channels != 3) {
        REC_LOGE_AT(__func__, "inpaint output error");
        return BAD_INPUT;
    }
    // With nothing to fill, the network is not run and the picture passes through unchanged.
    if (GetMaskNonInpaintArea(mask) == Pixels(mask.height, mask.width)) {
        CopyPicture(image, out);
        return OK;
    }
    // The prediction needs memory of its own, because WriteOutput still reads the known pixels of
    // `image` and `out` may share its data. A failed allocation becomes code 4 instead of an
    // exception.
    std::unique_ptr<float[]> network(new (std::nothrow) float[Pixels(image.height, image.width) * 3]);
    if (network == nullptr) {
        return BAD_TENSORS;
    }
    RawMatHWC<float> result{network.get(), image.height, image.width, 3};
    code = FullResizeAndInpaint(image, mask, result);
    if (code != OK) {
        return code;
    }
    // The first write to `out` on this path, so an error above leaves it as the caller passed it.
    WriteOutput(image, mask, result, out);
    return OK;
}

// Walks a fixed grid row by row, so tiles do not overlap. Tiles at the right and bottom are cut to
// the picture for the scan: a mask 1000 high and 600 wide has (top, left) origins (0, 0), (0,
// 544), (544, 0) and (544, 544), the last scanned over 456 x 56 pixels.
std::vector<InpaintPatch> RGBInpainter::GetPatches(const RawMatHW<unsigned char> &mask) const {
    std::vector<InpaintPatch> patches;
    for (uint32_t top = 0; top < mask.height; top += kSide) {
        for (uint32_t left = 0; left < mask.width; left += kSide) {
            const uint32_t bottom = std::min(mask.height, top + kSide);
            const uint32_t right = std::min(mask.width, left + kSide);
            bool masked = false;
            for (uint32_t r = top; r < bottom && !masked; ++r) {
                const unsigned char *row = mask.data + size_t{r} * mask.width;
                masked = std::any_of(row + left, row + right, IsMasked);
            }
            if (masked) {
                patches.push_back({top, left});
            }
        }
    }
    return patches;
}

uint32_t RGBInpainter::GetPatchNum(const RawMatHW<unsigned char> &mask) const {
    return static_cast<uint32_t>(GetPatches(mask).size());
}

void RGBInpainter::PatchProcessInput(const RawMatHWC<float> &input, const RawMatHW<unsigned char> &mask,
                                     const InpaintPatch &patch) {
    // Pixels past the picture repeat its edge pixels and count as known.
    for (uint32_t r = 0; r < kSide; ++r) {
        // Clamped to the last row: with 1000 rows and top 544, r = 500 reads row 999.
        const uint32_t sr = std::min(patch.top + r, input.height - 1);
        for (uint32_t c = 0; c < kSide; ++c) {
            const uint32_t sc = std::min(patch.left + c, input.width - 1);
            const size_t at = size_t{r} * kSide + c;
            const size_t from = size_t{sr} * input.width + sc;
            std::memcpy(imageBuffer.data + at * 3, input.data + from * 3, 3 * sizeof(float));
            const bool inside = patch.top + r < input.height && patch.left + c < input.width;
            // `from` is the clamped position, so without the inside test a masked edge pixel would
            // spread its mask over the padding.
            maskBuffer.data[at] = inside && IsMasked(mask.data[from]) ? kMasked : 0;
        }
    }
}

// Maps a picture position back to the tile: column 560 with left 544 is column 16 of outputBuffer.
// Known pixels are not touched, so `out` must hold the picture beforehand.
void RGBInpainter::PatchProcessOutput(const RawMatHW<unsigned char> &mask, const InpaintPatch &patch,
                                      RawMatHWC<float> &out) {
    const uint32_t bottom = std::min(mask.height, patch.top + kSide);
    const uint32_t right = std::min(mask.width, patch.left + kSide);
    for (uint32_t r = patch.top; r < bottom; ++r) {
        for (uint32_t c = patch.left; c < right; ++c) {
            const size_t at = size_t{r} * mask.width + c;
            if (IsMasked(mask.data[at])) {
                const size_t from = size_t{r - patch.top} * kSide + (c - patch.left);
                std::memcpy(out.data + at * 3, outputBuffer.data + from * 3, 3 * sizeof(float));
            }
        }
    }
}

// The tiles share the buffers and tensors, so one runs through to its write-back before the next
// is loaded. Padding repeats the tile's own edge and tiles do not overlap, so `input` and `out`
// may share data. After termination or an error `out` keeps the tiles finished so far.
int RGBInpainter::InpaintPatches(const RawMatHWC<float> &input, const RawMatHW<unsigned char> &mask,
                                 const std::vector<InpaintPatch> &patches, const std::atomic<bool> &terminate,
                                 RawMatHWC<float> &out) {
    for (const InpaintPatch &patch : patches) {
        if (terminate.load()) {
            REC_LOGI("RGB inpaint terminated");
            return TERMINATED;
        }
        PatchProcessInput(input, mask, patch);
        ProcessInput();
        const int code = Predict();
        if (code != OK) {
            return code;
        }
        PostProcess();
        PatchProcessOutput(mask, patch, out);
    }
    return OK;
}

int RGBInpainter::FineProcessFP32(const RawMatHWC<float> &input, const RawMatHW<unsigned char> &mask,
                                  const std::atomic<bool> &terminate, int &budget, RawMatHWC<float> &out) {
    int code = CheckInput(input, mask);
    if (code != OK) {
        return code;
    }
    if (out.data == nullptr || out.height != input.height || out.width != input.width || out.channels != 3) {
        REC_LOGE_AT(__func__, "inpaint output error");
        return BAD_INPUT;
    }
    const std::vector<InpaintPatch> patches = GetPatches(mask);
    if (patches.empty()) {
        CopyPicture(input, out);
        return OK;
    }
    const int count = static_cast<int>(patches.size());
    // Budget 4 with 3 masked tiles takes the tiles and leaves 1; budget 2 with 3 tiles, or budget
    // 1 with 1 tile, scales the whole picture and leaves the budget alone.
    if (budget < 2 || count > budget) {
        return ProcessFP32(input, mask, out);
    }
    CopyPicture(input, out);
    code = InpaintPatches(input, mask, patches, terminate, out);
    if (code != OK) {
        return code;
    }
    // Reached only when the whole list succeeded; a terminated or failed run costs no budget.
    budget -= count;
    return OK;
}

}  // namespace OHOS::Media::Camera
