// One opened raw file of the application's resources.
#ifndef PLATFORM_RAWFILE_RAW_FILE_H
#define PLATFORM_RAWFILE_RAW_FILE_H

#include <stddef.h>

#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RawFile RawFile;

// Bytes read into `buf` (at most `length`), from where the last read ended; 0 at the end or on failure.
PLATFORM_API int OH_ResourceManager_ReadRawFile(const RawFile *rawFile, void *buf, size_t length);
PLATFORM_API long OH_ResourceManager_GetRawFileSize(RawFile *rawFile);
PLATFORM_API void OH_ResourceManager_CloseRawFile(RawFile *rawFile);

#ifdef __cplusplus
}
#endif

#endif
