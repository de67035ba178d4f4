// The layers' colour: the colour network synthesises each layer's patch of the working image, and its
// colours are blended into the photo along the visible side of the edge.
#include <algorithm>
#include <cmath>
#include <vector>

#include "dollyrig/core/mesh/mesh_inpainter.h"

namespace OHOS::Media::Camera {

namespace {

constexpr uint16_t kMaxPatchBudget = 12;
constexpr uint16_t kMinPatchBudget = 6;

// Clamping comes before the cast because converting an out-of-range float to a byte is undefined.
// Halves round up here: 127.5 gives 128.
unsigned char RoundByte(float v) { return static_cast<unsigned char>(std::round(std::clamp(v, 0.0f, 255.0f))); }

}  // namespace

// Works in two passes. The first finds each layer's texBox and drops layers without one, so that
// the number of remaining layers is known when the budget is set. The second runs the network
// layer by layer. Termination is polled in both, and layers finished before a stop keep their
// colours.
uint32_t MeshInpainter::RgbInpaint() {
    if (layers_.count == 0) {
        return MESH_OK;
    }
    uint16_t counted = 0;
    for (uint32_t i = 0; i < layers_.count; ++i) {
        RegionGrowLayer &layer = layers_.data[i];
        if (layer.Empty()) {
            continue;
        }
        if (terminate_.load()) {
            return MESH_TERMINATED;
        }
        BoxRect &t = layer.texBox;
        if (GetContextInpaintRange(layer, t.top, t.left, t.bottom, t.right)) {
            ++counted;
        } else {
            EmptyLayer(layer);
        }
    }
    // One budget serves all layers: RgbInpaintOnce takes it by reference and leaves in it what the
    // network hands back for the next layer.
    unsigned short patchBudget = RgbPatchBudget(counted);
    for (uint32_t i = 0; i < layers_.count; ++i) {
        RegionGrowLayer &layer = layers_.data[i];
        if (layer.Empty()) {
            continue;
        }
        const uint32_t code = RgbInpaintOnce(layer, patchBudget);
        if (code != MESH_OK) {
            return code;
        }
        if (terminate_.load()) {
            return MESH_TERMINATED;
        }
    }
    return MESH_OK;
}

// The budget shrinks as layers are added: 1 layer gives 11, 5 give 7, and 6 or more give 6.
// Testing the count first also keeps the unsigned subtraction from wrapping.
unsigned short MeshInpainter::RgbPatchBudget(uint32_t layerCount) {
    return layerCount >= kMaxPatchBudget - kMinPatchBudget ? kMinPatchBudget
                                                           : static_cast<unsigned short>(kMaxPatchBudget - layerCount);
}

// Scales texBox from the depth grid to the working image, then rounds outwards so that the patch
// covers every pixel it touches. With 4 depth rows, 10 working rows and a box from row 1 to 3,
// srcRect runs from 2.5 to 7.5 and the patch from 2 to 8, a height of 6.
void MeshInpainter::RgbInpaintOnceInitShape(RegionGrowLayer &layer) {
    const float h = depthRows_;
    const float w = depthCols_;
    const float rows = workRows_;
    const float cols = workCols_;
    const BoxRect &t = layer.texBox;
    layer.srcRect = FloatRect{t.top / h * rows, t.left / w * cols, t.bottom / h * rows, t.right / w * cols};
    layer.patchBox = BoxRect{
        static_cast<uint16_t>(std::floor(layer.srcRect.top)), static_cast<uint16_t>(std::floor(layer.srcRect.left)),
        static_cast<uint16_t>(std::ceil(layer.srcRect.bottom)), static_cast<uint16_t>(std::ceil(layer.srcRect.right))};
    layer.patchHeight = static_cast<uint16_t>(layer.patchBox.bottom - layer.patchBox.top);
    layer.patchWidth = static_cast<uint16_t>(layer.patchBox.right - layer.patchBox.left);
}

uint32_t MeshInpainter::RgbInpaintOnce(RegionGrowLayer &layer, unsigned short &patchBudget) {
    RgbInpaintOnceInitShape(layer);
    const uint32_t h = layer.patchHeight;
    const uint32_t w = layer.patchWidth;
    if (h == 0 || w == 0) {
        return MESH_NO_MEMORY;
    }
    Matrix<float> input;
    Matrix<unsigned char> mask;
    Matrix<float> output;
    if (!input.Create(h, w, 3) || !mask.Create(h, w, 1) || !output.Create(h, w, 3)) {
        return MESH_NO_MEMORY;
    }
    // The layer must not have colours yet; a second run on the same layer is refused rather than
    // overwriting them.
    if (layer.rgb.data != nullptr || !layer.rgb.Create(h, w, 3)) {
        return MESH_NO_MEMORY;
    }
    // The window is in working-image pixels, unlike the layer's depth window, which is in
    // depth-map pixels.
    layer.rgb.top = layer.patchBox.top;
    layer.rgb.left = layer.patchBox.left;
    layer.rgb.bottom = layer.patchBox.bottom;
    layer.rgb.right = layer.patchBox.right;
    std::vector<DataWithPos<float>> blend;
    RgbInpaintOnceFillInput(layer, input, mask, blend);
    const RawMatHWC<float> picture{input.data, h, w, 3};
    const RawMatHW<unsigned char> holes{mask.data, h, w};
    RawMatHWC<float> result{output.data, h, w, 3};
    int budget = patchBudget;
    const int code = (*holder_)->FineProcessFP32(picture, holes, terminate_, budget, result);
    // A negative remainder becomes 0, as it would otherwise wrap to a large unsigned budget.
    patchBudget = static_cast<unsigned short>(std::max(budget, 0));
    if (code == RGBInpainter::TERMINATED) {
        return MESH_TERMINATED;
    }
    if (code != 0) {
        return MESH_NETWORK_FAILED;
    }
    for (uint32_t i = 0; i < output.count; ++i) {
        layer.rgb.data[i] = RoundByte(output.data[i] * 255.0f);
    }
    // Reached only after the network succeeded, so a failed or stopped run leaves the photo as it
    // was. Later layers read their input from the image changed here. A byte of 100 blended at
    // 0.25 with an output of 0.8 becomes 75 + 51 = 126.
    for (const DataWithPos<float> &entry : blend) {
        const uint32_t y = entry.pos >> 16;
        const uint32_t x = entry.pos & 0xFFFFu;
        const float a = entry.val;
        const float *o = &output.data[(size_t{y - layer.patchBox.top} * w + (x - layer.patchBox.left)) * 3];
        unsigned char *p = &image_.data[(size_t{y} * workCols_ + x) * 3];
        for (int k = 0; k < 3; ++k) {
            p[k] = RoundByte(std::fma(static_cast<float>(p[k]), 1.0f - a, a * o[k] * 255.0f));
        }
    }
    return MESH_OK;
}

// Copies the patch as floats from 0 to 1, marks what the network has to fill, and lists the pixels
// to blend into the photo later. Colours are copied under the mask as well.
void MeshInpainter::RgbInpaintOnceFillInput(RegionGrowLayer &layer, Matrix<float> &input, Matrix<unsigned char> &mask,
                                            std::vector<DataWithPos<float>> &blend) {
    blend.clear();
    const uint8_t steps = config_.blendSteps;
    const BoxRect &t = layer.texBox;
    const float rows = workRows_;
    const float cols = workCols_;
    for (uint32_t i = 0; i < layer.patchHeight; ++i) {
        const uint32_t y = layer.patchBox.top + i;
        // Maps the pixel's centre to the depth grid: with 10 working rows and 4 depth rows, row 3
        // gives 3.5 / 10 * 4 = 1.4, between node rows 1 and 2. The clamp keeps both rows inside
        // texBox, because the patch was rounded outwards.
        const float gy = (static_cast<float>(y) + 0.5f) / rows * depthRows_;
        const uint32_t y0 = std::clamp<uint32_t>(static_cast<uint32_t>(std::floor(gy)), t.top, t.bottom - 1u);
        const uint32_t y1 = std::clamp<uint32_t>(static_cast<uint32_t>(std::ceil(gy)), t.top, t.bottom - 1u);
        for (uint32_t j = 0; j < layer.patchWidth; ++j) {
            const uint32_t x = layer.patchBox.left + j;
            const unsigned char *src = &image_.data[(size_t{y} * workCols_ + x) * 3];
            float *dst = &input.data[(size_t{i} * layer.patchWidth + j) * 3];
            for (int k = 0; k < 3; ++k) {
                dst[k] = src[k] / 255.0f;
            }
            const float gx = (static_cast<float>(x) + 0.5f) / cols * depthCols_;
            const uint32_t x0 = std::clamp<uint32_t>(static_cast<uint32_t>(std::floor(gx)), t.left, t.right - 1u);
            const uint32_t x1 = std::clamp<uint32_t>(static_cast<uint32_t>(std::ceil(gx)), t.left, t.right - 1u);
            const RegionGrowNode *nodes[4] = {&layer.Node(y0, x0), &layer.Node(y0, x1), &layer.Node(y1, x0),
                                              &layer.Node(y1, x1)};
            // All four surrounding nodes must be context and at least blendSteps from the start of
            // growth. A single hidden or closer node puts the pixel in the mask.
            const bool known = std::all_of(nodes, nodes + 4, [&](const RegionGrowNode *n) {
                return (n->status & kNodeContext) != 0 && n->growIdx >= steps;
            });
            if (known) {
                mask.At(i, j) = 0;
                continue;
            }
            mask.At(i, j) = 255;
            MinMaxVal<unsigned char> range;
            GetNbrMinMaxGrowIdx(nodes, range);
            if (range.minVal <= 254 && range.maxVal != 0 && range.minVal < steps) {
                // With 5 steps, a minimum of 0 or 1 weighs 1, 2 weighs 0.75, 4 weighs 0.25, and
                // from 5 on nothing is blended. The division is reached only for a minimum of 2 or
                // more that is below steps, so its divisor is at least 2.
                const float weight =
                    range.minVal < 2 ? 1.0f : static_cast<float>(steps - range.minVal) / static_cast<float>(steps - 1);
                blend.push_back(DataWithPos<float>{(y << 16) | x, weight});
            }
        }
    }
}

}  // namespace OHOS::Media::Camera
