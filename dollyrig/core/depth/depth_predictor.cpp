/*
 * Runs a MindSpore model on an NPU to turn a photo into a depth map. Initialize builds the
 * context, then the model, and keeps pointers into the model's input and output tensors; Process
 * works only after that has succeeded. Each run shrinks or enlarges the photo to fit a padded
 * square, writes it scaled to 0..1 into the input tensor, predicts, and cuts the padding off the
 * output. The size chosen while resizing is kept in members and reused for that cut, so both steps
 * must belong to the same photo.
 */
#include "dollyrig/core/depth/depth_predictor.h"

#include <cstring>

#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/images/image_resize.h"
#include "dollyrig/core/inference/cache_dir.h"
#include "dollyrig/core/inference/npu_setup.h"

namespace OHOS::Media::depth {

using Camera::FORMAT_BGR;
using Camera::FORMAT_GRAY;

namespace {

constexpr const char *kModelDir = "/system/resource/media/photos/story/edit/";
constexpr size_t kShortName = 3;

}  // namespace

DepthPredictor::~DepthPredictor() {
    Destroy();
    // A context that no model took is still ours.
    OH_AI_ContextDestroy(&context);
}

// Clearing initialised makes Process refuse work until the next successful Initialize. The context
// is left alone, since it belongs to the model after a successful build and to this object before
// that.
void DepthPredictor::Destroy() {
    DR_LOGI("Destroy DepthPredictor");
    OH_AI_ModelDestroy(&model);
    initialised = false;
}

int DepthPredictor::CreateContext() {
    // A new context replaces one that no model took (a failed earlier set-up).
    OH_AI_ContextDestroy(&context);
    context = OH_AI_ContextCreate();
    if (context == nullptr) {
        DR_LOGE_AT(__func__, "context creation failed");
        return -1;
    }
    // Until it is attached to the context, deviceInfo belongs to this method, so each failure
    // below must destroy it before returning.
    OH_AI_DeviceInfoHandle deviceInfo = OH_AI_DeviceInfoCreate(OH_AI_DEVICETYPE_NNRT);
    if (deviceInfo == nullptr) {
        DR_LOGE_AT(__func__, "device creation failed");
        return -1;
    }
    size_t count = 0;
    NNRTDeviceDesc *descs = OH_AI_GetAllNNRTDeviceDescs(&count);
    if (descs == nullptr) {
        DR_LOGE_AT(__func__, "device list could not be read");
        OH_AI_DeviceInfoDestroy(&deviceInfo);
        return -1;
    }
    DR_LOGI("OH_AI_GetAllNNRTDeviceDescs, num:%{public}d.\n", static_cast<int>(count));
    NNRTDeviceDesc *chosen = nullptr;
    // The first device whose name starts with "NPU_" wins and ends the search. Devices without a
    // name, or with one too short to hold that prefix, are passed over.
    for (size_t i = 0; i < count; ++i) {
        NNRTDeviceDesc *desc = OH_AI_GetElementOfNNRTDeviceDescs(descs, i);
        const char *name = OH_AI_GetNameFromNNRTDeviceDesc(desc);
        if (name == nullptr) {
            continue;
        }
        DR_LOGI("OH_AI_GetNameFromNNRTDeviceDesc, name:%{public}s.\n", name);
        if (std::strlen(name) <= kShortName) {
            DR_LOGI("name length too short, name:%{public}s, num:%{public}d.\n", name, static_cast<int>(i));
            continue;
        }
        if (std::strncmp(name, "NPU_", 4) == 0) {
            chosen = desc;
            break;
        }
    }
    if (chosen == nullptr) {
        DR_LOGE_AT(__func__, "no NPU_ device among %{public}d devices", static_cast<int>(count));
        OH_AI_DestroyAllNNRTDeviceDescs(&descs);
        OH_AI_DeviceInfoDestroy(&deviceInfo);
        return -1;
    }
    // The id must be read before the list is destroyed, because chosen points into that list.
    const size_t deviceId = OH_AI_GetDeviceIdFromNNRTDeviceDesc(chosen);
    OH_AI_DestroyAllNNRTDeviceDescs(&descs);
    // From here on no path destroys deviceInfo, not even a failure in EnableModelCache, because it
    // now goes with the context.
    Camera::AttachNpuDevice(context, deviceInfo, deviceId);
    return EnableModelCache(deviceInfo);
}

// An empty cacheDir counts as success and runs without a cache, but a folder that is set and
// cannot be used fails the whole initialisation; there is no silent fallback. It runs before the
// model build, which takes its settings from the context.
int DepthPredictor::EnableModelCache(OH_AI_DeviceInfoHandle deviceInfo) {
    if (cacheDir.empty()) {
        DR_LOGI("DepthPredictor, create cache done.");
        return 0;
    }
    std::string why;
    auto resolved = Camera::PrepareCacheDir(cacheDir, &why);
    if (!resolved) {
        DR_LOGE_AT(__func__, "cache folder %{public}s unusable: %{public}s", cacheDir.c_str(), why.c_str());
        return -1;
    }
    if (const char *failed = Camera::AddCacheExtensions(deviceInfo, *resolved, cacheVersion, cacheModelName)) {
        DR_LOGE_AT(__func__, "add cache extension %{public}s failed", failed);
        return -1;
    }
    DR_LOGI("DepthPredictor, create cache done.");
    return 0;
}

int DepthPredictor::CreateModel(NativeResourceManager *) { return CreateModel(); }

int DepthPredictor::CreateModel() {
    model = OH_AI_ModelCreate();
    if (model == nullptr) {
        DR_LOGE_AT(__func__, "model allocation failed");
        return -1;
    }
    const std::string path = Camera::ResolveModelPath(std::string(kModelDir) + modelName);
    const OH_AI_Status status = OH_AI_ModelBuildFromFile(model, path.c_str(), OH_AI_MODELTYPE_MINDIR, context);
    if (status != OH_AI_STATUS_SUCCESS) {
        DR_LOGE_AT(__func__, "model build failed, ret: %{public}d", static_cast<int>(status));
        // Only the model is destroyed here. The context was not handed over, so it stays in the
        // member until the next CreateContext or the destructor frees it.
        Destroy();
        return -1;
    }
    // Without this reset, the destructor or the next CreateContext would destroy a context that
    // the model also frees.
    context = nullptr;  // the model owns it now
    return 0;
}

int DepthPredictor::Initialize(NativeResourceManager *resourceManager, std::string dir) {
    workDir = std::move(dir);
    // A model kept by a failed output check goes too, so a new build never leaks it.
    if (initialised || model != nullptr) {
        Destroy();
    }
    if (CreateContext() != 0) {
        DR_LOGE_AT(__func__, "create context failed");
        return -1;
    }
    if (CreateModel(resourceManager) != 0) {
        DR_LOGE_AT(__func__, "create model failed");
        return -1;
    }
    // The tensor handles and the data pointers taken from them belong to the model and are valid
    // only while it lives, so they are fetched anew after each build.
    inputs = OH_AI_ModelGetInputs(model);
    const char *failure = nullptr;
    if (inputs.handle_num != 1) {
        failure = "model inputs number error.\n";
    } else {
        inputData = static_cast<float *>(OH_AI_TensorGetMutableData(inputs.handle_list[0]));
        if (inputData == nullptr) {
            // The element count must match exactly, because NormalizeImg later writes 1024 x 1024
            // x 3 = 3145728 floats through this pointer without a further check.
            failure = "failed to get model inputs.\n";
        } else if (OH_AI_TensorGetElementNum(inputs.handle_list[0]) != kInputElements) {
            failure = "model inputs size error.\n";
        }
    }
    if (failure != nullptr) {
        DR_LOGE_AT(__func__, "%{public}s", failure);
        Destroy();
        inputData = nullptr;
        return -1;
    }
    outputs = OH_AI_ModelGetOutputs(model);
    if (outputs.handle_num == 0) {
        return -1;
    }
    const char *outputName = OH_AI_TensorGetName(outputs.handle_list[0]);
    DR_LOGI("- output tensor name is: %{public}s.\n", outputName == nullptr ? "" : outputName);
    DR_LOGI("- output tensor size is: %{public}d.\n",
            static_cast<int>(OH_AI_TensorGetDataSize(outputs.handle_list[0])));
    // Array2Mat reads rows at a fixed stride of 1024 floats, so another output size cannot be
    // used. A model rejected here stays allocated, but initialised is still false and Process
    // refuses it.
    if (OH_AI_TensorGetElementNum(outputs.handle_list[0]) != kOutputElements) {
        return -1;
    }
    outputData = static_cast<float *>(OH_AI_TensorGetMutableData(outputs.handle_list[0]));
    if (outputData == nullptr) {
        DR_LOGE_AT(__func__, "failed to get model outputs.\n");
        Destroy();
        return -1;
    }
    initialised = true;
    return 0;
}

// Fits the photo into the square by the smaller of the two scales. A photo of 2048 rows x 4096
// columns has scales 0.5 and 0.25, so it becomes 512 x 1024 and gets 512 rows of padding. Photos
// smaller than the square are enlarged in the same way. The caller must have ruled out zero rows
// or columns, which are divisors here.
int DepthPredictor::KeepRatioResizeImg(const Mat<unsigned char> &src, Mat<unsigned char> &dst) {
    const float rowScale = static_cast<float>(static_cast<double>(kSide) / src.rows);
    const float colScale = static_cast<float>(static_cast<double>(kSide) / src.cols);
    const float scale = std::min(rowScale, colScale);
    // The side that sets the scale gets kSide directly, since a float product just below 1024
    // would be cut to 1023. The other side is rounded down.
    resizedRows = rowScale == scale ? kSide : static_cast<int>(static_cast<float>(src.rows) * scale);
    resizedCols = colScale == scale ? kSide : static_cast<int>(static_cast<float>(src.cols) * scale);
    // Beyond 1024:1 the shorter side would vanish; nothing is left to predict on.
    if (resizedRows <= 0 || resizedCols <= 0) {
        DR_LOGE_AT(__func__, "photo of %{public}d x %{public}d is too narrow", src.rows, src.cols);
        // Zero sizes make Array2Mat refuse to run, so the size of an earlier photo cannot be
        // applied by mistake.
        resizedRows = resizedCols = 0;
        return -1;
    }
    Mat<unsigned char> resized;
    if (resized.Create(resizedRows, resizedCols, src.channels, src.format) != 0 ||
        Camera::ResizeArea(src, resized) != 0) {
        return -1;
    }
    // Padding goes only below and to the right, which keeps the photo at the top left corner;
    // Array2Mat relies on this when it copies from the start of each row.
    Camera::copyMakeBorder(resized, dst, 0, kSide - resizedRows, 0, kSide - resizedCols, 0, src.channels);
    if (dst.data == nullptr || dst.rows != kSide || dst.cols != kSide) {
        DR_LOGE_AT(__func__, "mat input error");
        return -1;
    }
    return 0;
}

// Maps bytes held as floats from 0..255 to 0..1, so 255 becomes 1 and 51 becomes 0.2. The count
// comes from src alone, so dst must have room for as many values.
int DepthPredictor::NormalizeImg(Mat<float> &src, float *dst) {
    if (src.data == nullptr || dst == nullptr) {
        return -1;
    }
    const size_t count = static_cast<size_t>(src.rows) * src.cols * src.channels;
    for (size_t i = 0; i < count; ++i) {
        dst[i] = static_cast<float>(src.data[i] / 255.0);
    }
    return 0;
}

int DepthPredictor::RunDepthPredictorCore(const Mat<unsigned char> &image, Mat<float> *depth) {
    if (inputData == nullptr || outputData == nullptr || depth == nullptr) {
        return -1;
    }
    // The input tensor holds exactly 1024 x 1024 x 3 values: any other channel count would overflow it.
    if (image.data == nullptr || image.channels != 3 || image.rows <= 0 || image.cols <= 0) {
        DR_LOGE_AT(__func__, "photo must have 3 channels of bytes, has %{public}d", image.channels);
        return -1;
    }
    Mat<unsigned char> padded;
    if (padded.Create(kSide, kSide, image.channels, image.format) != 0 || KeepRatioResizeImg(image, padded) != 0) {
        return -1;
    }
    Mat<float> values;
    if (values.Create(kSide, kSide, image.channels, image.format) != 0) {
        return -1;
    }
    const size_t count = values.ValueCount();
    for (size_t i = 0; i < count; ++i) {
        values.data[i] = static_cast<float>(padded.data[i]);
    }
    NormalizeImg(values, inputData);
    // A failed prediction also destroys the model, so later calls to Process fail until Initialize
    // has run again.
    if (OH_AI_ModelPredict(model, inputs, &outputs, nullptr, nullptr) != OH_AI_STATUS_SUCCESS) {
        DR_LOGE_AT(__func__, "Depth Predict Error");
        Destroy();
        return -1;
    }
    DR_LOGD("Depth Procecess Succesfully");
    return Array2Mat(outputData, depth);
}

// Cuts the photo's part out of the square output. The source rows are 1024 floats apart while the
// result is packed, so one memcpy over everything would shear the map. With a 1024 x 512 result,
// row 1 is read from offset 1024 and written at offset 512.
int DepthPredictor::Array2Mat(float *data, Mat<float> *out) {
    if (resizedRows == 0 || resizedCols == 0 || out == nullptr || data == nullptr) {
        DR_LOGE_AT(__func__, "mat input error");
        return -1;
    }
    if (out->Create(resizedRows, resizedCols, 1, FORMAT_GRAY) != 0) {
        return -1;
    }
    for (int r = 0; r < resizedRows; ++r) {
        std::memcpy(out->data + static_cast<size_t>(r) * resizedCols, data + static_cast<size_t>(r) * kSide,
                    static_cast<size_t>(resizedCols) * sizeof(float));
    }
    return 0;
}

int DepthPredictor::Process(const Mat<unsigned char> &image, Mat<float> *depth) {
    if (!initialised || model == nullptr) {
        DR_LOGE_AT(__func__, "Depth Predictor not Initialize");
        return -1;
    }
    if (RunDepthPredictorCore(image, depth) != 0) {
        DR_LOGE_AT(__func__, "Fail to run DepthPredictor.");
        return -1;
    }
    return 0;
}

}  // namespace OHOS::Media::depth
