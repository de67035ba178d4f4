// The OH_AI_* entry points of the inference stand-in: contexts of device information, the NNRT device
// list, models built from our model format, float32 tensors and predictions.
#include <mindspore/context.h>
#include <mindspore/model.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "inference_state.h"
#include "model_file.h"
#include "registry.h"

struct NNRTDeviceDesc {
    std::string name;
    size_t id = 0;
    bool end = false;  // marks the slot after the last description
};

namespace {

using platform::FaultHit;
using platform::RecordCall;

struct DeviceInfo {
    OH_AI_DeviceType type = OH_AI_DEVICETYPE_CPU;
    size_t deviceId = 0;
    int performanceMode = 0;
    std::vector<std::pair<std::string, std::string>> extensions;
};

// Owns its device infos. Once a build succeeds, the Model owns the context in turn.
struct Context {
    std::vector<std::unique_ptr<DeviceInfo>> infos;
    // Set by a successful build; a second build with the same context is then refused, so two
    // models never own it.
    bool taken = false;
};

struct Tensor {
    std::string name;
    std::vector<float> data;
};

// inputs and outputs own the tensors, while the handle vectors hold raw pointers to them in the
// same order. Callers get the handle vectors' own storage as arrays, so these vectors must not
// change after the build.
struct Model {
    std::unique_ptr<Context> context;
    platform::inference::ModelSpec spec;
    std::vector<std::unique_ptr<Tensor>> inputs;
    std::vector<std::unique_ptr<Tensor>> outputs;
    std::vector<OH_AI_TensorHandle> inputHandles;
    std::vector<OH_AI_TensorHandle> outputHandles;
    bool built = false;
};

// For functions that answer a fault with null: only the presence of a code matters, not its value.
bool Fails(const char *fn) { return FaultHit(fn, -1).has_value(); }

// Gives the code FaultHit returned, or success when it returned none, so callers can test the
// result directly.
OH_AI_Status FailCode(const char *fn, OH_AI_Status own) {
    auto code = FaultHit(fn, own);
    return code ? static_cast<OH_AI_Status>(*code) : OH_AI_STATUS_SUCCESS;
}

// Builds zero-filled tensors in declaration order and appends a handle for each. The raw pointers
// stay valid when the unique_ptrs move, because the tensors themselves stay in place on the heap.
std::vector<std::unique_ptr<Tensor>> MakeTensors(const std::vector<platform::inference::TensorSpec> &specs,
                                                 std::vector<OH_AI_TensorHandle> *handles) {
    std::vector<std::unique_ptr<Tensor>> tensors;
    for (const auto &spec : specs) {
        auto tensor = std::make_unique<Tensor>();
        tensor->name = spec.name;
        tensor->data.assign(static_cast<size_t>(spec.elements), 0.0f);
        handles->push_back(tensor.get());
        tensors.push_back(std::move(tensor));
    }
    return tensors;
}

}  // namespace

extern "C" {

OH_AI_ContextHandle OH_AI_ContextCreate(void) {
    if (Fails("OH_AI_ContextCreate")) return nullptr;
    return new (std::nothrow) Context;
}

// Meant for a context that no model has taken; after a successful build the Model deletes it.
void OH_AI_ContextDestroy(OH_AI_ContextHandle *context) {
    if (context == nullptr) return;
    delete static_cast<Context *>(*context);
    *context = nullptr;
}

void OH_AI_ContextAddDeviceInfo(OH_AI_ContextHandle context, OH_AI_DeviceInfoHandle device_info) {
    if (context == nullptr || device_info == nullptr) return;
    // Ownership passes to the context here, so the caller must no longer destroy this device info
    // itself.
    static_cast<Context *>(context)->infos.emplace_back(static_cast<DeviceInfo *>(device_info));
    RecordCall("OH_AI_ContextAddDeviceInfo", "", 0);
}

OH_AI_DeviceInfoHandle OH_AI_DeviceInfoCreate(OH_AI_DeviceType device_type) {
    if (Fails("OH_AI_DeviceInfoCreate")) return nullptr;
    // Only CPU and NNRT are supported; other types get null, just as a fault or failed allocation
    // does.
    if (device_type != OH_AI_DEVICETYPE_CPU && device_type != OH_AI_DEVICETYPE_NNRT) return nullptr;
    auto *info = new (std::nothrow) DeviceInfo;
    if (info != nullptr) info->type = device_type;
    return info;
}

void OH_AI_DeviceInfoDestroy(OH_AI_DeviceInfoHandle *device_info) {
    if (device_info == nullptr) return;
    delete static_cast<DeviceInfo *>(*device_info);
    *device_info = nullptr;
}

void OH_AI_DeviceInfoSetDeviceId(OH_AI_DeviceInfoHandle device_info, size_t device_id) {
    if (device_info == nullptr) return;
    static_cast<DeviceInfo *>(device_info)->deviceId = device_id;
    RecordCall("OH_AI_DeviceInfoSetDeviceId", std::to_string(device_id), 0);
}

void OH_AI_DeviceInfoSetPerformanceMode(OH_AI_DeviceInfoHandle device_info, OH_AI_PerformanceMode mode) {
    if (device_info == nullptr) return;
    static_cast<DeviceInfo *>(device_info)->performanceMode = mode;
    RecordCall("OH_AI_DeviceInfoSetPerformanceMode", std::to_string(static_cast<int>(mode)), 0);
}

// The value is taken by length, so it need not end in a zero and may contain zero bytes. A null
// value is accepted with size 0 and stored as empty text.
OH_AI_Status OH_AI_DeviceInfoAddExtension(OH_AI_DeviceInfoHandle device_info, const char *name, const char *value,
                                          size_t value_size) {
    if (device_info == nullptr || name == nullptr || (value == nullptr && value_size != 0)) {
        return OH_AI_STATUS_LITE_NULLPTR;
    }
    const std::string key(name);
    const std::string text = value == nullptr ? std::string() : std::string(value, value_size);
    OH_AI_Status status = FailCode("OH_AI_DeviceInfoAddExtension", OH_AI_STATUS_LITE_ERROR);
    if (status == OH_AI_STATUS_SUCCESS) {
        // A fault can also be aimed at one extension: for the key "k" the name asked for is
        // "OH_AI_DeviceInfoAddExtension:k". This lookup happens only if the general one gave no
        // fault.
        status = FailCode(("OH_AI_DeviceInfoAddExtension:" + key).c_str(), OH_AI_STATUS_LITE_ERROR);
    }
    if (status == OH_AI_STATUS_SUCCESS) {
        static_cast<DeviceInfo *>(device_info)->extensions.emplace_back(key, text);
    }
    // Failed attempts are recorded too, with their status, although the extension is not stored.
    RecordCall("OH_AI_DeviceInfoAddExtension", key + "=" + text, status);
    return status;
}

// Returns a snapshot that the caller releases with OH_AI_DestroyAllNNRTDeviceDescs. An empty
// device list still gives a non-null array, holding just the end marker, and a count of 0.
NNRTDeviceDesc *OH_AI_GetAllNNRTDeviceDescs(size_t *num) {
    if (num == nullptr || Fails("OH_AI_GetAllNNRTDeviceDescs")) return nullptr;
    const auto devices = platform::inference::NnrtDevices();
    // One slot more than there are devices: with one device, slot 0 describes it and slot 1
    // carries the end mark.
    auto *descs = new (std::nothrow) NNRTDeviceDesc[devices.size() + 1];
    if (descs == nullptr) return nullptr;
    for (size_t i = 0; i < devices.size(); ++i) {
        descs[i].name = devices[i].first;
        descs[i].id = devices[i].second;
    }
    descs[devices.size()].end = true;
    *num = devices.size();
    return descs;
}

NNRTDeviceDesc *OH_AI_GetElementOfNNRTDeviceDescs(NNRTDeviceDesc *descs, size_t index) {
    if (descs == nullptr) return nullptr;
    // The array carries no length, so the walk looks for the end mark before it reaches the index.
    // With one device, index 0 is returned, while index 1 or 5 stops at slot 1 and gives null.
    for (size_t i = 0; i <= index; ++i) {
        if (descs[i].end) return nullptr;
    }
    return &descs[index];
}

const char *OH_AI_GetNameFromNNRTDeviceDesc(const NNRTDeviceDesc *desc) {
    // The text belongs to the description and is gone once the array is destroyed.
    return desc == nullptr ? nullptr : desc->name.c_str();
}

size_t OH_AI_GetDeviceIdFromNNRTDeviceDesc(const NNRTDeviceDesc *desc) { return desc == nullptr ? 0 : desc->id; }

void OH_AI_DestroyAllNNRTDeviceDescs(NNRTDeviceDesc **desc) {
    if (desc == nullptr) return;
    delete[] * desc;
    *desc = nullptr;
}

OH_AI_ModelHandle OH_AI_ModelCreate(void) {
    if (Fails("OH_AI_ModelCreate")) return nullptr;
    return new (std::nothrow) Model;
}

void OH_AI_ModelDestroy(OH_AI_ModelHandle *model) {
    if (model == nullptr || *model == nullptr) return;
    // Also frees the tensors and the context taken at build, so handles and data pointers got from
    // this model end here.
    delete static_cast<Model *>(*model);
    *model = nullptr;
    RecordCall("OH_AI_ModelDestroy", "", 0);
}

// Checks run in order: null arguments, injected fault, model type and reuse, opening, parsing. The
// model and context are changed only after parsing succeeds, so a refusal at any of these checks
// leaves the context with the caller.
OH_AI_Status OH_AI_ModelBuildFromFile(OH_AI_ModelHandle handle, const char *model_path, OH_AI_ModelType model_type,
                                      const OH_AI_ContextHandle model_context) {
    const std::string path = model_path == nullptr ? "" : model_path;
    // Each return goes through here, so every outcome is recorded with its path and status.
    auto finish = [&](OH_AI_Status status) {
        RecordCall("OH_AI_ModelBuildFromFile", path, status);
        return status;
    };
    auto *model = static_cast<Model *>(handle);
    auto *context = static_cast<Context *>(model_context);
    if (model == nullptr || model_path == nullptr || context == nullptr) return finish(OH_AI_STATUS_LITE_NULLPTR);
    // OH_AI_STATUS_SUCCESS is zero, so the branch is taken only for a fault.
    if (OH_AI_Status fault = FailCode("OH_AI_ModelBuildFromFile", OH_AI_STATUS_LITE_ERROR)) return finish(fault);
    if (model_type != OH_AI_MODELTYPE_MINDIR || model->built || context->taken) {
        return finish(OH_AI_STATUS_LITE_PARAM_INVALID);
    }
    // A fault on "open" gives the same status as a file that cannot be opened, without touching
    // the file system.
    if (FaultHit("open", -1)) return finish(OH_AI_STATUS_LITE_NOT_FIND);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        platform::LogPlatform(6, "inference: cannot open model %s", path.c_str());
        return finish(OH_AI_STATUS_LITE_NOT_FIND);
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::string why;
    auto spec = platform::inference::ParseModel(text.str(), &why);
    if (!spec) {
        platform::LogPlatform(6, "inference: model %s refused: %s", path.c_str(), why.c_str());
        return finish(OH_AI_STATUS_LITE_GRAPH_FILE_ERROR);
    }
    model->spec = *spec;
    // MakeTensors appends to the handle vectors; the built check above keeps a model from being
    // filled twice.
    model->inputs = MakeTensors(spec->inputs, &model->inputHandles);
    model->outputs = MakeTensors(spec->outputs, &model->outputHandles);
    context->taken = true;
    // From here the model owns the context, and the caller's handle is only a borrowed pointer.
    model->context.reset(context);
    model->built = true;
    return finish(OH_AI_STATUS_SUCCESS);
}

// The array is borrowed from the model, not copied. ModelPredict expects this very array back.
// Before a build the count is 0.
OH_AI_TensorHandleArray OH_AI_ModelGetInputs(const OH_AI_ModelHandle handle) {
    auto *model = static_cast<Model *>(handle);
    if (model == nullptr || Fails("OH_AI_ModelGetInputs")) return {0, nullptr};
    return {model->inputHandles.size(), model->inputHandles.data()};
}

OH_AI_TensorHandleArray OH_AI_ModelGetOutputs(const OH_AI_ModelHandle handle) {
    auto *model = static_cast<Model *>(handle);
    if (model == nullptr || Fails("OH_AI_ModelGetOutputs")) return {0, nullptr};
    return {model->outputHandles.size(), model->outputHandles.data()};
}

// Runs on the model's own tensors: the caller fills the input data in place, and outputs receives
// the model's own handle array.
OH_AI_Status OH_AI_ModelPredict(OH_AI_ModelHandle handle, const OH_AI_TensorHandleArray inputs,
                                OH_AI_TensorHandleArray *outputs, const OH_AI_KernelCallBack,
                                const OH_AI_KernelCallBack) {
    auto *model = static_cast<Model *>(handle);
    auto finish = [&](OH_AI_Status status) {
        RecordCall("OH_AI_ModelPredict", "", status);
        return status;
    };
    if (model == nullptr || outputs == nullptr) return finish(OH_AI_STATUS_LITE_NULLPTR);
    // Compares the array's address, not its contents: a caller's copy holding the same handles is
    // refused.
    if (!model->built || inputs.handle_list != model->inputHandles.data() ||
        inputs.handle_num != model->inputHandles.size()) {
        return finish(OH_AI_STATUS_LITE_INPUT_TENSOR_ERROR);
    }
    // Comes before the fault lookup, so a prediction learns of a fault only after it is released.
    platform::inference::WaitWhileHeld();
    if (OH_AI_Status fault = FailCode("OH_AI_ModelPredict", OH_AI_STATUS_LITE_ERROR)) return finish(fault);
    // Pointers are gathered in declaration order, which RunModel relies on to tell its inputs
    // apart.
    std::vector<const std::vector<float> *> in;
    std::vector<std::vector<float> *> out;
    for (auto &tensor : model->inputs) in.push_back(&tensor->data);
    for (auto &tensor : model->outputs) out.push_back(&tensor->data);
    platform::inference::RunModel(model->spec, in, out);
    *outputs = {model->outputHandles.size(), model->outputHandles.data()};
    return finish(OH_AI_STATUS_SUCCESS);
}

void *OH_AI_TensorGetMutableData(const OH_AI_TensorHandle tensor) {
    if (tensor == nullptr || Fails("OH_AI_TensorGetMutableData")) return nullptr;
    // Writable memory inside the tensor, valid until the model is destroyed. Predictions overwrite
    // output values in place.
    return static_cast<Tensor *>(tensor)->data.data();
}

int64_t OH_AI_TensorGetElementNum(const OH_AI_TensorHandle tensor) {
    return tensor == nullptr ? 0 : static_cast<int64_t>(static_cast<Tensor *>(tensor)->data.size());
}

const char *OH_AI_TensorGetName(const OH_AI_TensorHandle tensor) {
    return tensor == nullptr ? nullptr : static_cast<Tensor *>(tensor)->name.c_str();
}

size_t OH_AI_TensorGetDataSize(const OH_AI_TensorHandle tensor) {
    // In bytes, not elements: a 1024 x 1024 x 3 tensor has 3145728 elements and gives 12582912.
    return tensor == nullptr ? 0 : static_cast<Tensor *>(tensor)->data.size() * sizeof(float);
}

}  // extern "C"
