// Module state: the environment of the latest call and the JavaScript thread's id.
#ifndef OUTFILL_NAPI_INDEX_H
#define OUTFILL_NAPI_INDEX_H

#include <napi/native_api.h>
#include <sys/types.h>

extern napi_env g_napiEnv;
extern pid_t g_mainThreadId;

class Index {
public:
    static napi_value _init(napi_env env, napi_value exports);
};

#endif
