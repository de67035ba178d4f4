// The depth network: one 8-bit, 3-channel photo in, a float map of the network's output (larger is
// nearer) of the photo's size scaled to fit 1024 x 1024 out.
#ifndef DOLLYRIG_CORE_DEPTH_DEPTH_PREDICTOR_H
#define DOLLYRIG_CORE_DEPTH_DEPTH_PREDICTOR_H

#include <mindspore/context.h>
#include <mindspore/model.h>

#include <string>
#include <utility>

#include "dollyrig/core/image_types.h"

struct NativeResourceManager;

namespace OHOS::Media::depth {

using Camera::Mat;

// Not thread-safe: the module calls it under its process-wide mutex.
class DepthPredictor {
public:
    static constexpr int kSide = 1024;
    static constexpr int64_t kInputElements = 1024 * 1024 * 3;
    static constexpr int64_t kOutputElements = 1024 * 1024;

    DepthPredictor() = default;
    ~DepthPredictor();
    DepthPredictor(const DepthPredictor &) = delete;
    DepthPredictor &operator=(const DepthPredictor &) = delete;

    // 0, or -1 on any failure. The resource manager is accepted and not used; dir is kept in workDir.
    int Initialize(NativeResourceManager *resourceManager, std::string dir);
    // depth receives resizedRows x resizedCols floats, 1 channel, format 6. 0 or -1.
    int Process(const Mat<unsigned char> &image, Mat<float> *depth);
    void Destroy();

    int CreateContext();
    int CreateModel(NativeResourceManager *resourceManager);
    int CreateModel();
    int EnableModelCache(OH_AI_DeviceInfoHandle deviceInfo);
    int KeepRatioResizeImg(const Mat<unsigned char> &src, Mat<unsigned char> &dst);
    int NormalizeImg(Mat<float> &src, float *dst);
    int RunDepthPredictorCore(const Mat<unsigned char> &image, Mat<float> *depth);
    int Array2Mat(float *data, Mat<float> *out);

    bool IsInitialized() const { return initialised; }
    // The compiled-model cache folder (a fixed device path); empty runs without a cache.
    void SetCacheDir(std::string dir) { cacheDir = std::move(dir); }
    int ResizedRows() const { return resizedRows; }
    int ResizedCols() const { return resizedCols; }

private:
    OH_AI_ContextHandle context = nullptr;
    OH_AI_ModelHandle model = nullptr;
    OH_AI_TensorHandleArray inputs{0, nullptr};
    OH_AI_TensorHandleArray outputs{0, nullptr};
    float *inputData = nullptr;
    float *outputData = nullptr;
    std::string modelName = "depth_detector_model.ms";
    bool initialised = false;
    int resizedCols = 0;
    int resizedRows = 0;
    std::string workDir = "./";
    std::string cacheDir = "/data/storage/el2/base/depthPredictorCache";
    std::string cacheVersion = "1.0";
    std::string cacheModelName = "depth_detector_model";
};

}  // namespace OHOS::Media::depth

#endif
