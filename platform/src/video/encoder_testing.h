// The encoder stand-in's side of the test controls: alignments and picture capture.
#ifndef PLATFORM_SRC_VIDEO_ENCODER_TESTING_H
#define PLATFORM_SRC_VIDEO_ENCODER_TESTING_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/testing_video.h"

namespace platform::video {

// Opens a capture for one configured encoder when capture is on; -1 otherwise.
int64_t BeginCapture(const std::string &mime, int32_t width, int32_t height, int32_t pixelFormat);
void CapturePicture(int64_t capture, const uint8_t *tight, size_t size);

}  // namespace platform::video

#endif
