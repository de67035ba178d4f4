// The colour inpainting network: fills the masked parts of a picture, on 544 x 544 pictures.
//
// Contract of the model: input 0 holds R, G, B in [0, 1] and the mask (1.0 masked, 0.0 known) as a
// fourth channel; input 1 the mask alone; output 0 the picture in [0, 1] (clamped on reading).
// Pictures handed in are 3-channel floats in [0, 1]; masks are bytes, above 127 masked (255), else known.
#ifndef DOLLYRIG_CORE_INPAINTING_RGB_INPAINTER_H
#define DOLLYRIG_CORE_INPAINTING_RGB_INPAINTER_H

#include <mindspore/context.h>
#include <mindspore/model.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "dollyrig/core/image_types.h"

namespace OHOS::Media::Camera {

template <typename T>
struct InpaintBuffer {
    T *data = nullptr;
    uint32_t height = 0;
    uint32_t width = 0;
    uint32_t channels = 0;
    size_t size = 0;
};

// One 544 x 544 tile of a picture: its origin in the picture.
struct InpaintPatch {
    uint32_t top = 0;
    uint32_t left = 0;
};

// Not thread-safe: used only from the module's serialised calls and the mesh inpainter under them.
class RGBInpainter {
public:
    static constexpr uint32_t kSide = 544;
    static constexpr size_t kImageSize = 544 * 544 * 3;
    static constexpr size_t kMaskSize = 544 * 544;
    static constexpr int64_t kInput0Elements = 544 * 544 * 4;
    static constexpr int64_t kInput1Elements = 544 * 544;
    static constexpr int64_t kOutputElements = 544 * 544 * 3;

    // Codes of Initialize and of the processing side.
    enum Code : int {
        OK = 0,
        BAD_INPUT = 1,           // set-up: context, model or tensor data; processing: bad argument
        SIZE_MISMATCH = 2,       // processing: picture and mask sizes differ
        BAD_TENSORS = 4,         // set-up: tensor count or size; processing: allocation
        PREDICT_FAILED = 5,      // processing: the network failed
        BUFFER_IN_USE = 6,       // set-up: buffers exist or cannot be allocated
        DEVICE_INFO_FAILED = 8,  // set-up
        DEVICE_LIST_FAILED = 9,  // set-up
        CACHE_FAILED = 11,       // set-up
        TERMINATED = 12,         // processing: the terminate flag was set
    };

    RGBInpainter() = default;
    ~RGBInpainter();
    RGBInpainter(const RGBInpainter &) = delete;
    RGBInpainter &operator=(const RGBInpainter &) = delete;

    int Initialize();
    void Destroy();
    bool IsInitialized() const { return initialised; }

    // Whole picture: scaled to 544 x 544, predicted once, scaled back; out receives the picture with
    // the masked pixels (mask 255) taken from the network. 0, 1, 2, 4 or 5.
    int ProcessFP32(const RawMatHWC<float> &image, const RawMatHW<unsigned char> &mask, RawMatHWC<float> &out);
    // Tiles: with a budget of at least 2 tiles and no more tiles than budget, each 544 x 544 tile that
    // holds a masked pixel is predicted unscaled and budget is lowered by their count; otherwise as
    // ProcessFP32, budget kept. terminate is checked before each tile (12). 0, 1, 2, 4, 5 or 12.
    int FineProcessFP32(const RawMatHWC<float> &input, const RawMatHW<unsigned char> &mask,
                        const std::atomic<bool> &terminate, int &budget, RawMatHWC<float> &out);

    int FullResizeAndInpaint(const RawMatHWC<float> &image, const RawMatHW<unsigned char> &mask,
                             RawMatHWC<float> &result);
    uint32_t GetPatchNum(const RawMatHW<unsigned char> &mask) const;
    std::vector<InpaintPatch> GetPatches(const RawMatHW<unsigned char> &mask) const;
    int InpaintPatches(const RawMatHWC<float> &input, const RawMatHW<unsigned char> &mask,
                       const std::vector<InpaintPatch> &patches, const std::atomic<bool> &terminate,
                       RawMatHWC<float> &out);
    void PatchProcessInput(const RawMatHWC<float> &input, const RawMatHW<unsigned char> &mask,
                           const InpaintPatch &patch);
    void PatchProcessOutput(const RawMatHW<unsigned char> &mask, const InpaintPatch &patch, RawMatHWC<float> &out);
    int CheckInput(const RawMatHWC<float> &image, const RawMatHW<unsigned char> &mask) const;
    // Fills both network inputs from imageBuffer and maskBuffer.
    void ProcessInput();
    int Predict();
    // Network output, clamped to [0, 1], into outputBuffer.
    void PostProcess();
    void WriteOutput(const RawMatHWC<float> &image, const RawMatHW<unsigned char> &mask,
                     const RawMatHWC<float> &inpainted, RawMatHWC<float> &out) const;
    void ProcessOutput(RawMatHWC<float> &result) const;

private:
    int AllocateBuffers();
    int CreateContext();
    int EnableModelCache(OH_AI_DeviceInfoHandle deviceInfo);
    int CreateModel();
    int BindTensors();
    void ReleaseModel();

    bool initialised = false;
    InpaintBuffer<float> imageBuffer;
    InpaintBuffer<unsigned char> maskBuffer;
    InpaintBuffer<float> outputBuffer;
    OH_AI_ContextHandle context = nullptr;
    OH_AI_ModelHandle model = nullptr;
    OH_AI_TensorHandleArray inputs{0, nullptr};
    OH_AI_TensorHandleArray outputs{0, nullptr};
    float *input0Data = nullptr;
    float *input1Data = nullptr;
    float *outputData = nullptr;
    std::string modelName = "RemoveModel3";
    std::string cacheDir = "/data/storage/el2/base/rgbInpaintCache";
    std::string cacheVersion = "1.0";
    std::string cacheModelName = "RemoveModel3";
};

// Pixels of `mask` that are not inpainted (mask 0): the count over the whole mask.
size_t GetMaskNonInpaintArea(const RawMatHW<unsigned char> &mask);

}  // namespace OHOS::Media::Camera

#endif
