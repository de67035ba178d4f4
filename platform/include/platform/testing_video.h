// Test controls of the video encoder stand-in: input buffer alignments and the capture of every
// picture pushed into an encoder. Reset() restores the defaults and drops the captures.
#ifndef PLATFORM_TESTING_VIDEO_H
#define PLATFORM_TESTING_VIDEO_H

#include <cstdint>
#include <string>
#include <vector>

#include "platform/export.h"

namespace platform::testing {

struct EncoderOptions {
    int32_t strideAlign = 32;  // input stride: width rounded up to this (in pixels)
    int32_t sliceAlign = 16;   // input slice height: height rounded up to this
    bool capture = false;      // keep every pushed picture, tightly packed
};

struct EncoderCapture {
    std::string codec;  // the encoder's MIME type
    int32_t width = 0;
    int32_t height = 0;
    int32_t pixelFormat = 0;
    std::vector<std::vector<uint8_t>> pictures;
};

// Applies to encoders configured afterwards.
PLATFORM_API void SetEncoderOptions(const EncoderOptions &options);
PLATFORM_API EncoderOptions GetEncoderOptions();
// One entry per encoder that was configured while capture was on, in the order they were configured.
PLATFORM_API std::vector<EncoderCapture> EncoderCaptures();

}  // namespace platform::testing

#endif
