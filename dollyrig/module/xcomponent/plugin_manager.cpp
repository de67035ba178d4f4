/*
 * Ties the XComponent found in the module's exports to one renderer per component id. Export
 * unwraps the component, reads its id, stores the pointer under that id, then fetches or makes the
 * PluginRender and has it register its callbacks. The renderer table here and the one inside
 * PluginRender hold the same pointers, so a removal has to reach both: the destructor calls
 * Forget, and PluginRender::Release calls ForgetRender.
 */
#include "dollyrig/module/xcomponent/plugin_manager.h"

#include <cstdint>

#include "dollyrig/module/xcomponent/plugin_log.h"
#include "dollyrig/module/xcomponent/plugin_render.h"

namespace NativeXComponentSample {

namespace {

constexpr const char *kTag = "PluginManager";

// Built at load with empty maps, destroyed at unload.
PluginManager g_pluginManager;

// Leaves a TypeError pending and returns null, so a caller can end with it in one statement;
// JavaScript sees the error once the native call returns.
napi_value ThrowType(napi_env env, const char *message) {
    napi_throw_type_error(env, nullptr, message);
    return nullptr;
}

}  // namespace

PluginManager::~PluginManager() {
    PLUGIN_LOGE("Callback", "~PluginManager");
    for (auto &entry : pluginRenderMap_) {
        // Forget touches only PluginRender's own table. PluginRender::Release would call back into
        // ForgetRender and erase from the map this loop is walking.
        PluginRender::Forget(entry.first);
        delete entry.second;
    }
    pluginRenderMap_.clear();
    nativeXComponentMap_.clear();
}

PluginManager *PluginManager::GetInstance() { return &g_pluginManager; }

napi_value PluginManager::GetContext(napi_env env, napi_callback_info info) {
    if (env == nullptr || info == nullptr) {
        PLUGIN_LOGE(kTag, "GetContext env or info is null");
        return nullptr;
    }
    size_t argc = 1;
    napi_value args[1] = {nullptr};
    if (napi_get_cb_info(env, info, &argc, args, nullptr, nullptr) != napi_ok) {
        PLUGIN_LOGE(kTag, "GetContext napi_get_cb_info failed");
        return nullptr;
    }
    // napi_get_cb_info replaces the capacity in argc with the real argument count, so both no
    // argument and two arguments throw here, although args has one slot.
    if (argc != 1) {
        return ThrowType(env, "Wrong number of arguments");
    }
    napi_valuetype type = napi_undefined;
    if (napi_typeof(env, args[0], &type) != napi_ok) {
        return ThrowType(env, "napi_typeof failed");
    }
    if (type != napi_number) {
        return ThrowType(env, "Wrong type of arguments");
    }
    int64_t value = 0;
    if (napi_get_value_int64(env, args[0], &value) != napi_ok) {
        return ThrowType(env, "napi_get_value_int64 failed");
    }
    napi_value context = nullptr;
    if (napi_create_object(env, &context) != napi_ok) {
        return ThrowType(env, "napi_create_object failed");
    }
    return context;
}

void PluginManager::Export(napi_env env, napi_value exports) {
    if (env == nullptr || exports == nullptr) {
        PLUGIN_LOGE(kTag, "Export: env or exports is null");
        return;
    }
    napi_value exportInstance = nullptr;
    if (napi_get_named_property(env, exports, OH_NATIVE_XCOMPONENT_OBJ, &exportInstance) != napi_ok) {
        PLUGIN_LOGE(kTag, "Export: napi_get_named_property fail");
        return;
    }
    OH_NativeXComponent *component = nullptr;
    if (napi_unwrap(env, exportInstance, reinterpret_cast<void **>(&component)) != napi_ok) {
        // An exports object without an XComponent: the module still defines its functions.
        bool pending = false;
        // An exception left pending would surface in JavaScript when this call returns, so it is
        // taken and dropped.
        if (napi_is_exception_pending(env, &pending) == napi_ok && pending) {
            napi_value ignored = nullptr;
            napi_get_and_clear_last_exception(env, &ignored);
        }
        PLUGIN_LOGE(kTag, "Export: napi_unwrap fail");
        return;
    }
    // One byte beyond the longest id, all zeroed, keeps room for the terminator that the
    // std::string below relies on.
    char idBuffer[OH_XCOMPONENT_ID_LEN_MAX + 1] = {};
    uint64_t idSize = OH_XCOMPONENT_ID_LEN_MAX + 1;
    if (OH_NativeXComponent_GetXComponentId(component, idBuffer, &idSize) != OH_NATIVEXCOMPONENT_RESULT_SUCCESS) {
        PLUGIN_LOGE(kTag, "Export: OH_NativeXComponent_GetXComponentId fail");
        return;
    }
    std::string id(idBuffer);
    SetNativeXComponent(id, component);
    PluginRender *render = GetRender(id);
    if (render != nullptr) {
        render->RegisterCallback(component);
        render->Export(env, exports);
    }
}

void PluginManager::SetNativeXComponent(std::string &id, OH_NativeXComponent *component) {
    if (component == nullptr) {
        return;
    }
    // A second component with the same id replaces the first pointer. The map does not own
    // components, and nothing here frees them.
    nativeXComponentMap_[id] = component;
}

PluginRender *PluginManager::GetRender(std::string &id) {
    auto found = pluginRenderMap_.find(id);
    if (found != pluginRenderMap_.end()) {
        return found->second;
    }
    PluginRender *render = PluginRender::GetInstance(id);
    pluginRenderMap_[id] = render;
    return render;
}

// Erases the entry without deleting the renderer, since PluginRender::Release does that itself; an
// unknown id is ignored.
void PluginManager::ForgetRender(const std::string &id) { pluginRenderMap_.erase(id); }

}  // namespace NativeXComponentSample
