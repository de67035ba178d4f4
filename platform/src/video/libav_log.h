// libav* print to stderr by default; the stand-in keeps only their errors.
#ifndef PLATFORM_SRC_VIDEO_LIBAV_LOG_H
#define PLATFORM_SRC_VIDEO_LIBAV_LOG_H

namespace platform::video {

void QuietLibav();

}  // namespace platform::video

#endif
