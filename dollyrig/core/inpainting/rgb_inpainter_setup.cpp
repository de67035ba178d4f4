// Set-up of the colour inpainting network: buffers, an NPU context with a model cache, the model.
#include <cstring>
#include <new>

#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/inference/cache_dir.h"
#include "dollyrig/core/inference/npu_setup.h"
#include "dollyrig/core/inpainting/rgb_inpainter.h"

namespace OHOS::Media::Camera {
namespace {

// Ends with a slash because CreateModel appends the model name directly.
constexpr const char *kModelDir = "/system/resource/media/effect/EffectResources/AIRemove/";

// Refuses a buffer that already holds memory, since overwriting the pointer would lose that block.
// The trailing parentheses zero the elements, and nothrow turns a failed allocation into false.
template <typename T>
bool AllocateBuffer(InpaintBuffer<T> &buffer, uint32_t channels) {
    if (buffer.data != nullptr) {
        return false;
    }
    buffer.height = RGBInpainter::kSide;
    buffer.width = RGBInpainter::kSide;
    buffer.channels = channels;
    buffer.size = size_t{RGBInpainter::kSide} * RGBInpainter::kSide * channels;
    buffer.data = new (std::nothrow) T[buffer.size]();
    return buffer.data != nullptr;
}

// Resetting the record clears the pointer together with the sizes, so a second call deletes null,
// which does nothing.
template <typename T>
void FreeBuffer(InpaintBuffer<T> &buffer) {
    delete[] buffer.data;
    buffer = InpaintBuffer<T>{};
}

}  // namespace

// A context is still held here only when no model was built with it; CreateModel clears the member
// once the model has taken it over.
RGBInpainter::~RGBInpainter() {
    REC_LOGI("Destroy RGBInpainter");
    OH_AI_ModelDestroy(&model);
    OH_AI_ContextDestroy(&context);  // one that no model took
    FreeBuffer(imageBuffer);
    FreeBuffer(maskBuffer);
    FreeBuffer(outputBuffer);
}

// Keeps the three buffers and leaves the tensor pointers set. The cleared flag is what makes
// CheckInput turn calls away afterwards.
void RGBInpainter::Destroy() {
    REC_LOGI("Destroy RGBInpainter");
    OH_AI_ModelDestroy(&model);
    initialised = false;
}

// Also clears the tensor pointers, because they point into memory that belongs to the model just
// destroyed.
void RGBInpainter::ReleaseModel() {
    Destroy();
    input0Data = input1Data = outputData = nullptr;
}

int RGBInpainter::AllocateBuffers() {
    if (!AllocateBuffer(imageBuffer, 3) || !AllocateBuffer(maskBuffer, 1) || !AllocateBuffer(outputBuffer, 3)) {
        return BUFFER_IN_USE;
    }
    return OK;
}

// Until AttachNpuDevice, deviceInfo belongs to this function, so the error returns after its
// creation destroy it. From then on the context owns it and it must not be destroyed separately.
// The context itself stays in the member on failure, for the destructor or the next call to
// release.
int RGBInpainter::CreateContext() {
    // Drops a context left by an earlier attempt that did not get as far as a built model.
    OH_AI_ContextDestroy(&context);
    context = OH_AI_ContextCreate();
    if (context == nullptr) {
        return BAD_INPUT;
    }
    OH_AI_DeviceInfoHandle deviceInfo = OH_AI_DeviceInfoCreate(OH_AI_DEVICETYPE_NNRT);
    if (deviceInfo == nullptr) {
        return DEVICE_INFO_FAILED;
    }
    size_t count = 0;
    NNRTDeviceDesc *descs = OH_AI_GetAllNNRTDeviceDescs(&count);
    if (descs == nullptr) {
        OH_AI_DeviceInfoDestroy(&deviceInfo);
        return DEVICE_LIST_FAILED;
    }
    NNRTDeviceDesc *chosen = nullptr;
    for (size_t i = 0; i < count && chosen == nullptr; ++i) {
        NNRTDeviceDesc *desc = OH_AI_GetElementOfNNRTDeviceDescs(descs, i);
        const char *name = OH_AI_GetNameFromNNRTDeviceDesc(desc);
        // The first device whose name starts with these four characters wins and ends the loop;
        // devices without a name are passed over.
        if (name != nullptr && std::strncmp(name, "NPU_", 4) == 0) {
            chosen = desc;
        }
    }
    if (chosen == nullptr) {
        REC_LOGE_AT(__func__, "no NPU_ device among %{public}d devices", static_cast<int>(count));
        OH_AI_DestroyAllNNRTDeviceDescs(&descs);
        OH_AI_DeviceInfoDestroy(&deviceInfo);
        return BAD_INPUT;
    }
    // `chosen` points into the list, so the id has to be read before the list is destroyed.
    const size_t deviceId = OH_AI_GetDeviceIdFromNNRTDeviceDesc(chosen);
    OH_AI_DestroyAllNNRTDeviceDescs(&descs);
    AttachNpuDevice(context, deviceInfo, deviceId);
    return EnableModelCache(deviceInfo);
}

// An empty cacheDir means no cache and still counts as success. A failure here does not destroy
// deviceInfo, which already belongs to the context.
int RGBInpainter::EnableModelCache(OH_AI_DeviceInfoHandle deviceInfo) {
    if (!cacheDir.empty()) {
        std::string why;
        auto resolved = PrepareCacheDir(cacheDir, &why);
        if (!resolved) {
            REC_LOGE_AT(__func__, "cache folder %{public}s unusable: %{public}s", cacheDir.c_str(), why.c_str());
            return CACHE_FAILED;
        }
        if (const char *failed = AddCacheExtensions(deviceInfo, *resolved, cacheVersion, cacheModelName)) {
            REC_LOGE_AT(__func__, "add cache extension %{public}s failed", failed);
            return CACHE_FAILED;
        }
    }
    REC_LOGI("RGBInpainter, create cache done.");
    return OK;
}

// Needs the context from CreateContext. When the build fails the model is destroyed at once, while
// the context stays in the member.
int RGBInpainter::CreateModel() {
    model = OH_AI_ModelCreate();
    if (model == nullptr) {
        REC_LOGE_AT(__func__, "model allocation failed");
        return BAD_INPUT;
    }
    const std::string path = ResolveModelPath(std::string(kModelDir) + modelName);
    const OH_AI_Status status = OH_AI_ModelBuildFromFile(model, path.c_str(), OH_AI_MODELTYPE_MINDIR, context);
    if (status != OH_AI_STATUS_SUCCESS) {
        REC_LOGE_AT(__func__, "model build failed, ret: %{public}d", static_cast<int>(status));
        Destroy();
        return BAD_INPUT;
    }
    // Without this the destructor or the next CreateContext would destroy the context a second
    // time.
    context = nullptr;  // the model owns it now
    return OK;
}

// The number of inputs is checked before handle_list is indexed. The element counts must match
// because ProcessInput writes fixed amounts without looking at the tensors: 1183744 floats to
// input 0 and 295936 floats, or 1183744 bytes, to input 1.
int RGBInpainter::BindTensors() {
    inputs = OH_AI_ModelGetInputs(model);
    if (inputs.handle_num != 2) {
        REC_LOGE_AT(__func__, "model inputs number error.");
        ReleaseModel();
        return BAD_TENSORS;
    }
    input0Data = static_cast<float *>(OH_AI_TensorGetMutableData(inputs.handle_list[0]));
    input1Data = static_cast<float *>(OH_AI_TensorGetMutableData(inputs.handle_list[1]));
    if (input0Data == nullptr || input1Data == nullptr) {
        REC_LOGE_AT(__func__, "failed to get model inputs.");
        ReleaseModel();
        return BAD_INPUT;
    }
    // The mask plane travels as float32 1.0 / 0.0, so its bytes are checked too.
    if (OH_AI_TensorGetElementNum(inputs.handle_list[0]) != kInput0Elements ||
        OH_AI_TensorGetElementNum(inputs.handle_list[1]) != kInput1Elements ||
        OH_AI_TensorGetDataSize(inputs.handle_list[1]) != size_t{kInput1Elements} * sizeof(float)) {
        REC_LOGE_AT(__func__, "model inputs size error.");
        ReleaseModel();
        return BAD_TENSORS;
    }
    outputs = OH_AI_ModelGetOutputs(model);
    if (outputs.handle_num != 1 || OH_AI_TensorGetElementNum(outputs.handle_list[0]) != kOutputElements) {
        return BAD_TENSORS;
    }
    outputData = static_cast<float *>(OH_AI_TensorGetMutableData(outputs.handle_list[0]));
    if (outputData == nullptr) {
        REC_LOGE_AT(__func__, "failed to get model outputs.");
        Destroy();
        return BAD_INPUT;
    }
    return OK;
}

// The order is fixed: the model is built with the context, and the tensors are taken from the
// model. A step that fails ends the set-up with its code.
int RGBInpainter::Initialize() {
    if (initialised || model != nullptr) {
        ReleaseModel();
    }
    int code = AllocateBuffers();
    if (code != OK) {
        return code;
    }
    code = CreateContext();
    if (code != OK) {
        REC_LOGE_AT(__func__, "create context failed, code %{public}d", code);
        return code;
    }
    if (CreateModel() != OK) {
        REC_LOGE_AT(__func__, "create model failed");
        return BAD_INPUT;
    }
    code = BindTensors();
    if (code != OK) {
        REC_LOGE_AT(__func__, "bind model tensors failed, code %{public}d", code);
        return code;
    }
    // Set last, so a set-up that stops earlier leaves the flag false and CheckInput rejects
    // pictures.
    initialised = true;
    return OK;
}

}  // namespace OHOS::Media::Camera
