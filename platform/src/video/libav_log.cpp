/*
 * Limits libav's process-wide logging to errors, once, however many encoders are opened.
 */
#include "video/libav_log.h"

#include <mutex>

extern "C" {
#include <libavutil/log.h>
}

namespace platform::video {

void QuietLibav() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_ERROR); });
}

}  // namespace platform::video
