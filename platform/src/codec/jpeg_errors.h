// libjpeg's error manager with its exit handler replaced: errors, and warnings that mean a corrupt or
// cut stream, jump back to the caller with the library's message instead of ending the process.
#ifndef PLATFORM_SRC_CODEC_JPEG_ERRORS_H
#define PLATFORM_SRC_CODEC_JPEG_ERRORS_H

#include <csetjmp>
#include <cstddef>
#include <cstdio>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace platform::codec {

struct JpegErrorState {
    jpeg_error_mgr base;  // first: libjpeg hands back a pointer to it
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Fills `base` and installs the handlers; the caller then arms `jump` with setjmp.
jpeg_error_mgr *InstallJpegErrorHandlers(JpegErrorState &state);

}  // namespace platform::codec

#endif
