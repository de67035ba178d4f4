/*
 * Sits between the argument-reading functions and the editor manager singleton. A JavaScript
 * callback is wrapped in a std::function whose signature picks the JSCallback call operator, and a
 * pixel map is turned into a native picture before it is handed on. Wrapping creates a reference
 * to the JavaScript function, so the calls that take a callback belong on the JavaScript thread.
 */
#include "napi/ai_editor_context.h"

#include <hitrace/trace.h>

#include "editor/ai_editor_mgr.h"
#include "napi/js_callback.h"
#include "napi/pixel_map_napi.h"

namespace {

// An empty std::function for a missing callback, so the manager never calls it.
template <class Signature>
std::function<Signature> Wrap(napi_env env, napi_value callback) {
    if (callback == nullptr) {
        return nullptr;
    }
    // std::function may copy or move the JSCallback; its copy and move constructors keep the
    // reference count right.
    return JSCallback(env, callback);
}

}  // namespace

void AIEditorContext::InitEditor(napi_env env, napi_value pixelMap, bool importFlag, bool unusedFlag,
                                 napi_value callback) {
    OH_HiTrace_StartTrace("[AiEditorMgr]Create_import_pixmap");
    int32_t format = 0;
    // Converted before the manager is called: the napi_value is tied to this JavaScript call,
    // while the picture can outlive it.
    std::shared_ptr<PixelMapRes> picture = CreatePixelMapResFromPixelMapNapi(pixelMap, &format);
    OH_HiTrace_FinishTrace();
    AiEditorMgr::GetInstance()->CreateAiEditor(std::move(picture), format, importFlag, unusedFlag,
                                               Wrap<void(bool)>(env, callback));
}

void AIEditorContext::DeinitEditor() { AiEditorMgr::GetInstance()->DestroyAiEditor(); }

int64_t AIEditorContext::GetInitExpandImageInfo(napi_env env, napi_value callback, bool isCompose) {
    return AiEditorMgr::GetInstance()->GetInitExpandImageInfo(Wrap<void(bool, const std::string &)>(env, callback),
                                                              isCompose);
}

bool AIEditorContext::CancelInitExpandImageInfo(uint64_t id) {
    return AiEditorMgr::GetInstance()->CancelInitExpandImageInfo(id);
}

void AIEditorContext::DoOutfill(napi_env env, const OutfillParams &params, napi_value callback) {
    AiEditorMgr::GetInstance()->DoOutfill(params,
                                          Wrap<void(const std::string &, std::shared_ptr<PixelMapRes>)>(env, callback));
}

bool AIEditorContext::CancelOutfill() { return AiEditorMgr::GetInstance()->CancelOutfill(); }

void AIEditorContext::Shutdown() { AiEditorMgr::GetInstance()->DrainQueues(); }
