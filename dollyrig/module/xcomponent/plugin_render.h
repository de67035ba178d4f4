// One XComponent's renderer: its EGL core and the four surface callbacks registered for it.
#ifndef DOLLYRIG_MODULE_XCOMPONENT_PLUGIN_RENDER_H
#define DOLLYRIG_MODULE_XCOMPONENT_PLUGIN_RENDER_H

#include <ace/xcomponent/native_interface_xcomponent.h>
#include <napi/native_api.h>

#include <string>
#include <unordered_map>

#include "dollyrig/module/xcomponent/egl_core.h"

namespace NativeXComponentSample {

class PluginRender {
public:
    explicit PluginRender(std::string &id);
    ~PluginRender();
    PluginRender(const PluginRender &) = delete;
    PluginRender &operator=(const PluginRender &) = delete;

    // The renderer of an id, made on first use.
    static PluginRender *GetInstance(std::string &id);
    // Frees the id's renderer with its EGL core; the manager forgets it too.
    static void Release(std::string &id);
    // Forgets an id without freeing (the manager frees what it still holds at unload).
    static void Forget(const std::string &id);

    napi_value Export(napi_env env, napi_value exports);
    void RegisterCallback(OH_NativeXComponent *component);
    void OnSurfaceChanged(OH_NativeXComponent *component, void *window);
    void OnTouchEvent(OH_NativeXComponent *component, void *window);

    EGLCore *eglCore_ = nullptr;
    std::string id_;

private:
    static std::unordered_map<std::string, PluginRender *> &Instances();
    OH_NativeXComponent_Callback renderCallback_{};
};

}  // namespace NativeXComponentSample

#endif
