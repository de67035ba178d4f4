// Raw-file resource manager: the application's resource manager as native code sees it.
#ifndef PLATFORM_RAWFILE_RAW_FILE_MANAGER_H
#define PLATFORM_RAWFILE_RAW_FILE_MANAGER_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct NativeResourceManager NativeResourceManager;

#ifdef __cplusplus
}
#endif

#endif
