// The XComponent plug-in manager: the module's exports carry an XComponent when the library is attached
// to one directly; its surface callbacks then drive a PluginRender per component.
#ifndef DOLLYRIG_MODULE_XCOMPONENT_PLUGIN_MANAGER_H
#define DOLLYRIG_MODULE_XCOMPONENT_PLUGIN_MANAGER_H

#include <ace/xcomponent/native_interface_xcomponent.h>
#include <napi/native_api.h>

#include <string>
#include <unordered_map>

namespace NativeXComponentSample {

class PluginRender;

class PluginManager {
public:
    ~PluginManager();

    static PluginManager *GetInstance();
    // A JavaScript-callable context getter: one number argument gives a new empty object.
    static napi_value GetContext(napi_env env, napi_callback_info info);

    void Export(napi_env env, napi_value exports);
    void SetNativeXComponent(std::string &id, OH_NativeXComponent *component);
    PluginRender *GetRender(std::string &id);
    void ForgetRender(const std::string &id);

    void *windowNative_ = nullptr;  // the window of the last surface created

private:
    std::unordered_map<std::string, OH_NativeXComponent *> nativeXComponentMap_;
    std::unordered_map<std::string, PluginRender *> pluginRenderMap_;
};

}  // namespace NativeXComponentSample

#endif
