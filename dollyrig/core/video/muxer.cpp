#include "dollyrig/core/video/muxer.h"

#include <fcntl.h>
#include <unistd.h>

#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/video/video_paths.h"

namespace OHOS::Media::Camera {

namespace {

// Readable by all, writable by the application only (the process umask still applies).
constexpr mode_t kVideoFileMode = 0644;

}  // namespace

Muxer::~Muxer() {
    if (m_muxer != nullptr) {
        (void)OH_AVMuxer_Destroy(m_muxer);
    }
    CloseFile();
}

void Muxer::CloseFile() {
    if (m_fd >= 0) {
        (void)close(m_fd);
        m_fd = -1;
    }
}

int32_t Muxer::Create(AvcodecInfo &info) {
    const auto path = VideoFilePath(info.outputPath);
    m_fd = path ? open(path->c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, kVideoFileMode) : -1;
    if (m_fd < 0) {
        REC_LOGE("Muxer open File Failure...");
        return -1;
    }
    m_muxer = OH_AVMuxer_Create(m_fd, AV_OUTPUT_FORMAT_MPEG_4);
    if (m_muxer == nullptr) {
        REC_LOGE("Muxer Create Failure...");
        CloseFile();
        return -1;
    }
    return 0;
}

int32_t Muxer::Config(AvcodecInfo &info) {
    OH_AVFormat *format = OH_AVFormat_CreateVideoFormat(info.codecMime.c_str(), info.width, info.height);
    if (format == nullptr) {
        REC_LOGE("Muxer Config create format failed");
        return -1;
    }
    (void)OH_AVFormat_SetDoubleValue(format, OH_MD_KEY_FRAME_RATE, info.frameRate);
    (void)OH_AVFormat_SetIntValue(format, OH_MD_KEY_WIDTH, info.width);
    (void)OH_AVFormat_SetIntValue(format, OH_MD_KEY_HEIGHT, info.height);
    (void)OH_AVFormat_SetStringValue(format, OH_MD_KEY_CODEC_MIME, info.codecMime.c_str());
    if (info.isHDRVivid != 0) {
        (void)OH_AVFormat_SetIntValue(format, OH_MD_KEY_VIDEO_IS_HDR_VIVID, 1);
        (void)OH_AVFormat_SetIntValue(format, OH_MD_KEY_COLOR_PRIMARIES, info.colorPrimaries);
        (void)OH_AVFormat_SetIntValue(format, OH_MD_KEY_TRANSFER_CHARACTERISTICS, info.transferCharacteristics);
        (void)OH_AVFormat_SetIntValue(format, OH_MD_KEY_MATRIX_COEFFICIENTS, info.matrixCoefficients);
    }
    const int32_t added = OH_AVMuxer_AddTrack(m_muxer, &m_trackIndex, format);
    OH_AVFormat_Destroy(format);
    if (added != AV_ERR_OK) {
        REC_LOGE("Muxer Config failed, ret: %{public}d", added);
        return -1;
    }
    return 0;
}

int32_t Muxer::Start() {
    if (m_muxer == nullptr) {
        REC_LOGE("Muxer m_muxer is null...");
        return -1;
    }
    const int32_t started = OH_AVMuxer_Start(m_muxer);
    if (started != AV_ERR_OK) {
        REC_LOGE("Muxer Start failed, ret: %{public}d", started);
        return -1;
    }
    return 0;
}

int32_t Muxer::WriteSample(OH_AVBuffer *buffer, OH_AVCodecBufferAttr &attr) {
    const int32_t set = OH_AVBuffer_SetBufferAttr(buffer, &attr);
    if (set != AV_ERR_OK) {
        REC_LOGE("Muxer SetBufferAttr failed, ret: %{public}d", set);
        return -1;
    }
    if (m_muxer == nullptr) {
        REC_LOGE("Muxer m_muxer is null...");
        return -1;
    }
    const int32_t written = OH_AVMuxer_WriteSampleBuffer(m_muxer, static_cast<uint32_t>(m_trackIndex), buffer);
    if (written != AV_ERR_OK) {
        REC_LOGE("Muxer WriteMp4 failed, ret: %{public}d", written);
        return -1;
    }
    return 0;
}

int32_t Muxer::Stop() {
    if (m_muxer == nullptr) {
        REC_LOGE("Muxer m_muxer is null...");
        return -1;
    }
    const int32_t stopped = OH_AVMuxer_Stop(m_muxer);
    if (stopped != AV_ERR_OK) {
        REC_LOGE("Muxer stop failed, ret: %{public}d", stopped);
        return -1;
    }
    CloseFile();
    return 0;
}

int32_t Muxer::Release() {
    if (m_muxer == nullptr) {
        REC_LOGE("Muxer m_muxer is null...");
        return -1;
    }
    const int32_t destroyed = OH_AVMuxer_Destroy(m_muxer);
    if (destroyed != AV_ERR_OK) {
        REC_LOGE("Muxer destory failed, ret: %{public}d", destroyed);
        return -1;
    }
    m_muxer = nullptr;
    CloseFile();
    return 0;
}

}  // namespace OHOS::Media::Camera
