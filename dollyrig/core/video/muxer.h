// A thin wrapper of the platform's MP4 muxer with one video track, writing to a file it opens.
#ifndef DOLLYRIG_CORE_VIDEO_MUXER_H
#define DOLLYRIG_CORE_VIDEO_MUXER_H

#include <multimedia/player_framework/native_avmuxer.h>

#include <cstdint>

#include "dollyrig/core/video/avcodec_info.h"

namespace OHOS::Media::Camera {

class Muxer {
public:
    Muxer() = default;
    // Destroys a muxer and closes a descriptor that Release or Stop did not.
    ~Muxer();
    Muxer(const Muxer &) = delete;
    Muxer &operator=(const Muxer &) = delete;

    int32_t Create(AvcodecInfo &info);
    int32_t Config(AvcodecInfo &info);
    int32_t Start();
    int32_t WriteSample(OH_AVBuffer *buffer, OH_AVCodecBufferAttr &attr);
    // Ends the file and closes the descriptor.
    int32_t Stop();
    // Ends the file (when Stop did not) and closes the descriptor.
    int32_t Release();

private:
    void CloseFile();

    OH_AVMuxer *m_muxer = nullptr;
    int32_t m_trackIndex = -1;
    int32_t m_fd = -1;
};

}  // namespace OHOS::Media::Camera

#endif
