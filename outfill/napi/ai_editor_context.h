// The static entry points behind the six JavaScript functions: each forwards to the editor manager, with
// JavaScript callbacks wrapped so that the queues can call them.
#ifndef OUTFILL_NAPI_AI_EDITOR_CONTEXT_H
#define OUTFILL_NAPI_AI_EDITOR_CONTEXT_H

#include <napi/native_api.h>

#include <cstdint>

#include "outfill_records.h"

class AIEditorContext {
public:
    AIEditorContext() = delete;

    // `callback` may be null (no function passed): nothing is then reported.
    static void InitEditor(napi_env env, napi_value pixelMap, bool importFlag, bool unusedFlag, napi_value callback);
    static void DeinitEditor();
    static int64_t GetInitExpandImageInfo(napi_env env, napi_value callback, bool isCompose);
    static bool CancelInitExpandImageInfo(uint64_t id);
    static void DoOutfill(napi_env env, const OutfillParams &params, napi_value callback);
    static bool CancelOutfill();
    // At environment teardown, after deliveries stopped: lets every queue run out.
    static void Shutdown();
};

#endif
