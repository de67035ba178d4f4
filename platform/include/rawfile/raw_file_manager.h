// Raw-file resource manager: the application's resource manager as native code sees it.
#ifndef PLATFORM_RAWFILE_RAW_FILE_MANAGER_H
#define PLATFORM_RAWFILE_RAW_FILE_MANAGER_H

#include <napi/native_api.h>

#include "platform/export.h"
#include "rawfile/raw_file.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct NativeResourceManager NativeResourceManager;

// Any JavaScript object stands for the application's manager; other values give null.
PLATFORM_API NativeResourceManager *OH_ResourceManager_InitNativeResourceManager(napi_env env, napi_value jsResMgr);
PLATFORM_API void OH_ResourceManager_ReleaseNativeResourceManager(NativeResourceManager *resMgr);
// `fileName` is relative to the application's raw file folder; absolute names and ".." parts give null.
PLATFORM_API RawFile *OH_ResourceManager_OpenRawFile(const NativeResourceManager *mgr, const char *fileName);

#ifdef __cplusplus
}
#endif

#endif
