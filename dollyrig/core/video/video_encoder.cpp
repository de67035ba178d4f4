// The encoder's life (create, configure, start, stop, release) and its codec callbacks.
#include "dollyrig/core/video/video_encoder.h"

#include <cstring>
#include <limits>
#include <new>

#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/images/color_convert.h"
#include "dollyrig/core/images/image_resize.h"
#include "dollyrig/core/video/video_paths.h"

namespace OHOS::Media::Camera {

namespace {

constexpr int kRgbaChannels = 4;

std::FILE *OpenRawFile(const std::string &path) {
    const auto real = VideoFilePath(path);
    return real ? std::fopen(real->c_str(), "rb") : nullptr;
}

// Modes 1, 3, 4 and 5 convert every picture to RGBA, which needs the image-processing library.
bool ModeConverts(int32_t mode) { return mode == 1 || mode == 3 || mode == 4 || mode == 5; }

// Bytes of one picture: I420 (w x h x 3 / 2) or, with pixel format 5, RGBA (w x h x 4); -1 past int32.
int64_t PictureBytes(int32_t width, int32_t height, int32_t pixelFormat) {
    if (width <= 0 || height <= 0) {
        return -1;
    }
    const int64_t pixels = static_cast<int64_t>(width) * height;
    const int64_t bytes = pixelFormat == AV_PIXEL_FORMAT_RGBA ? pixels * kRgbaChannels : pixels * 3 / 2;
    return bytes > std::numeric_limits<int32_t>::max() ? -1 : bytes;
}

bool Allocate(std::vector<uint8_t> &buffer, int64_t bytes) {
    if (bytes <= 0) {
        return false;
    }
    try {
        buffer.assign(static_cast<size_t>(bytes), 0);
    } catch (const std::bad_alloc &) {
        return false;
    }
    return true;
}

}  // namespace

VideoEncoder::~VideoEncoder() {
    Release();
    (void)Stop();
}

int32_t VideoEncoder::Create(AvcodecInfo &info) {
    m_inputFile = OpenRawFile(info.inputPath);
    if (m_inputFile == nullptr) {
        REC_LOGE("Encoder:: ReadInputFile1 Failure...");
        return -1;
    }
    if (info.mode == 3) {
        m_inputFile2 = OpenRawFile(info.inputPath2);
        if (m_inputFile2 == nullptr) {
            REC_LOGE("Encoder:: ReadInputFile2 Failure...");
            return -1;
        }
    }
    if (info.mode == 4 || info.mode == 5) {
        const long end = std::fseek(m_inputFile, 0, SEEK_END) == 0 ? std::ftell(m_inputFile) : -1L;
        if (end < 0 || end > std::numeric_limits<int32_t>::max()) {
            REC_LOGE("Encoder:: Create fseek Failure...");
            return -1;
        }
        m_inputFileSize = static_cast<int32_t>(end);
        m_readPos1 = m_inputFileSize;
        if (info.mode == 5) {
            m_inputFileBack2 = OpenRawFile(info.inputPath2);
            if (m_inputFileBack2 == nullptr) {
                REC_LOGE("Encoder:: ReadInputFile3 Failure...");
                return -1;
            }
            m_readPos2 = m_inputFileSize;
        }
    }
    m_encoder = OH_VideoEncoder_CreateByMime(info.codecMime.c_str());
    if (m_encoder == nullptr) {
        REC_LOGE("Encoder::Create Failure...");
        return -1;
    }
    return 0;
}

int32_t VideoEncoder::Config(AvcodecInfo &info, CodecUserData *userData) {
    m_info = info;
    if (ModeConverts(info.mode) && COLOR_CONVERT::getOpencvOpenFlag() == 0) {
        REC_LOGE("Encoder::Config mode %{public}d needs the image-processing library", info.mode);
        return -1;
    }
    if (Configure(info) != 0) {
        REC_LOGE("Encoder::Config Failure...");
        return -1;
    }
    if (SetCallback(userData) != 0) {
        REC_LOGE("Encoder::SetCallback Failure...");
        return -1;
    }
    const int32_t prepared = OH_VideoEncoder_Prepare(m_encoder);
    if (prepared != AV_ERR_OK) {
        REC_LOGE("Encoder::EncoderPrepare Failure, ret: %{public}d", prepared);
        return -1;
    }
    const int64_t cropBytes = PictureBytes(info.width, info.height, info.pixelFormat);
    const int64_t srcBytes = PictureBytes(info.srcWidth, info.srcHeight, info.pixelFormat);
    const int64_t rgbaBytes = PictureBytes(info.width, info.height, AV_PIXEL_FORMAT_RGBA);
    const int64_t frameBytes = PictureBytes(info.srcWidth, info.srcHeight, AV_PIXEL_FORMAT_YUVI420);
    if (!Allocate(m_cropBuffer, cropBytes) || !Allocate(m_srcBuffer, srcBytes) || !Allocate(m_rgbaBuffer, rgbaBytes) ||
        frameBytes <= 0) {
        REC_LOGE("Encoder::CreateBuf Failure");
        return -1;
    }
    m_cropBufferSize = static_cast<int32_t>(cropBytes);
    m_rgbaSize = static_cast<uint32_t>(rgbaBytes);
    m_frameSize = static_cast<int32_t>(frameBytes);
    if (COLOR_CONVERT::getOpencvOpenFlag() != 0) {
        using COLOR_CONVERT::CvSize;
        // The RGBA image is a header over a buffer of ours, so its pixels are read without OpenCV's types.
        m_yuvImage = COLOR_CONVERT::opencvCreateImageHeader(CvSize{info.width, info.height * 3 / 2}, CV_DEPTH_8U, 1);
        m_rgbaImage =
            COLOR_CONVERT::opencvCreateImageHeader(CvSize{info.width, info.height}, CV_DEPTH_8U, kRgbaChannels);
        if (m_rgbaImage != nullptr) {
            (void)COLOR_CONVERT::opencvSetData(m_rgbaImage, m_rgbaBuffer.data(), info.width * kRgbaChannels);
        }
    }
    return 0;
}

int32_t VideoEncoder::Configure(const AvcodecInfo &info) {
    OH_AVFormat *format = OH_AVFormat_Create();
    if (format == nullptr) {
        REC_LOGE("Encoder:: AVFormat create failed");
        return -1;
    }
    (void)OH_AVFormat_SetIntValue(format, OH_MD_KEY_WIDTH, info.width);
    (void)OH_AVFormat_SetIntValue(format, OH_MD_KEY_HEIGHT, info.height);
    (void)OH_AVFormat_SetDoubleValue(format, OH_MD_KEY_FRAME_RATE, info.frameRate);
    (void)OH_AVFormat_SetIntValue(format, OH_MD_KEY_PIXEL_FORMAT, info.pixelFormat);
    (void)OH_AVFormat_SetIntValue(format, OH_MD_KEY_VIDEO_ENCODE_BITRATE_MODE, static_cast<int32_t>(info.bitrateMode));
    (void)OH_AVFormat_SetLongValue(format, OH_MD_KEY_BITRATE, info.bitrate);
    (void)OH_AVFormat_SetIntValue(format, OH_MD_KEY_PROFILE, info.profile);
    (void)OH_AVFormat_SetIntValue(format, OH_MD_KEY_I_FRAME_INTERVAL, 0);  // every picture a key frame
    REC_LOGI("%{public}d*%{public}d, %{public}.1ffps", info.width, info.height, info.frameRate);
    REC_LOGI("BitRate Mode: %{public}d, BitRate: %{public}ld kbps", static_cast<int32_t>(info.bitrateMode),
             static_cast<long>(info.bitrate / 1024));
    const int32_t configured = OH_VideoEncoder_Configure(m_encoder, format);
    OH_AVFormat_Destroy(format);
    if (configured != AV_ERR_OK) {
        REC_LOGE("Config failed, ret: %{public}d", configured);
        return -1;
    }
    return 0;
}

int32_t VideoEncoder::SetCallback(CodecUserData *userData) {
    m_callbackData = {userData, this};
    const OH_AVCodecCallback callback{OnCodecError, OnCodecFormatChange, OnNeedInputBuffer, OnNewOutputBuffer};
    const int32_t registered = OH_VideoEncoder_RegisterCallback(m_encoder, callback, &m_callbackData);
    if (registered != AV_ERR_OK) {
        REC_LOGE("Encoder:: Set callback failed, ret: %{public}d", registered);
        return -1;
    }
    return 0;
}

int32_t VideoEncoder::Start() {
    const int32_t started = OH_VideoEncoder_Start(m_encoder);
    if (started != AV_ERR_OK) {
        REC_LOGE("Encoder::EncoderStart Failure, ret: %{public}d", started);
        return -1;
    }
    return 0;
}

int32_t VideoEncoder::FreeOutputBuffer(uint32_t bufferIndex) {
    if (m_encoder == nullptr) {
        REC_LOGE("Encoder  encoder is null...");
        return -1;
    }
    const int32_t freed = OH_VideoEncoder_FreeOutputBuffer(m_encoder, bufferIndex);
    if (freed != AV_ERR_OK) {
        REC_LOGE("Encoder FreeOutputBuffer failed, ret: %{public}d", freed);
        return -1;
    }
    return 0;
}

void VideoEncoder::CloseFiles() {
    for (std::FILE **file : {&m_inputFile, &m_inputFile2, &m_inputFileBack2}) {
        if (*file != nullptr) {
            (void)std::fclose(*file);
            *file = nullptr;
        }
    }
}

int32_t VideoEncoder::Stop() {
    m_encInFrame_count = 0;
    std::vector<uint8_t>().swap(m_cropBuffer);
    std::vector<uint8_t>().swap(m_srcBuffer);
    CloseFiles();
    if (m_yuvImage != nullptr) {
        COLOR_CONVERT::opencvReleaseImageHeader(&m_yuvImage);
        m_yuvImage = nullptr;
    }
    if (m_rgbaImage != nullptr) {
        COLOR_CONVERT::opencvReleaseImageHeader(&m_rgbaImage);
        m_rgbaImage = nullptr;
    }
    std::vector<uint8_t>().swap(m_rgbaBuffer);
    return 0;
}

int32_t VideoEncoder::Release() {
    if (m_encoder != nullptr) {
        (void)OH_VideoEncoder_Destroy(m_encoder);
        m_encoder = nullptr;
    }
    return 0;
}

bool VideoEncoder::IsEncodeFrameFinshed() const {
    return m_encOutFrame_count >= 2 && m_encOutFrame_count - 1 >= m_info.totalFrame;
}

void VideoEncoder::OnCodecError(OH_AVCodec *, int32_t errorCode, void *userData) {
    REC_LOGE("On codec error, error code: %{public}d", errorCode);
    auto *data = static_cast<EncoderCallbackData *>(userData);
    if (data != nullptr && data->userData != nullptr) {
        data->userData->Fail();  // no more output comes: the recorder must not wait for it
    }
}

void VideoEncoder::OnCodecFormatChange(OH_AVCodec *, OH_AVFormat *, void *) { REC_LOGE("On codec format change"); }

void VideoEncoder::OnNeedInputBuffer(OH_AVCodec *codec, uint32_t index, OH_AVBuffer *buffer, void *userData) {
    auto *data = static_cast<EncoderCallbackData *>(userData);
    if (data == nullptr || data->userData == nullptr || data->encoder == nullptr) {
        return;
    }
    VideoEncoder *enc = data->encoder;
    CodecUserData *shared = data->userData;
    if (enc->m_encInFrame_count > enc->m_info.totalFrame) {
        return;
    }
    std::unique_lock<std::mutex> lock(shared->inputMutex);
    if (enc->m_inputFailed) {
        return;
    }
    if (enc->m_encInFrame_count == enc->m_info.totalFrame) {
        REC_LOGE("EOS m_encInFrame_count: %{public}d, totalFrame: %{public}d", enc->m_encInFrame_count,
                 enc->m_encInFrame_count);
        const OH_AVCodecBufferAttr eos{0, 0, 0, AVCODEC_BUFFER_FLAGS_EOS};
        (void)OH_AVBuffer_SetBufferAttr(buffer, &eos);
        (void)OH_VideoEncoder_PushInputBuffer(codec, index);
        return;
    }
    OH_AVCodecBufferAttr attr{0, 0, 0, AVCODEC_BUFFER_FLAGS_NONE};
    enc->ReadSrcBuffer(buffer, attr, enc);
    if (attr.size == 0) {
        // A picture that cannot be prepared: an empty buffer would only be offered again at once.
        enc->m_inputFailed = true;
        lock.unlock();
        shared->Fail();
        return;
    }
    const int32_t set = OH_AVBuffer_SetBufferAttr(buffer, &attr);
    if (set != AV_ERR_OK) {
        REC_LOGE("OnNeedInputBuffer SetAttr, error: %{public}d, attr.offset: %{public{d", set, attr.offset);
        enc->m_inputFailed = true;
        lock.unlock();
        shared->Fail();
        return;
    }
    const int32_t pushed = OH_VideoEncoder_PushInputBuffer(codec, index);
    if (pushed != AV_ERR_OK) {
        REC_LOGE("Encoder PushInputBuffer failed, ret: %{public}d", pushed);
        enc->m_inputFailed = true;
        lock.unlock();
        shared->Fail();
        return;
    }
    shared->inputBufferInfoQueue.emplace(index, buffer);
    shared->inputCond.notify_all();
}

void VideoEncoder::OnNewOutputBuffer(OH_AVCodec *, uint32_t index, OH_AVBuffer *buffer, void *userData) {
    auto *data = static_cast<EncoderCallbackData *>(userData);
    if (data == nullptr || data->userData == nullptr || data->encoder == nullptr) {
        return;
    }
    VideoEncoder *enc = data->encoder;
    CodecUserData *shared = data->userData;
    std::unique_lock<std::mutex> lock(shared->outputMutex);
    CodecBufferInfo entry(index, buffer);
    OH_AVCodecBufferAttr attr = entry.attr;
    OH_AVBuffer *copy = attr.size >= 0 ? OH_AVBuffer_Create(attr.size) : nullptr;
    if (copy == nullptr) {
        REC_LOGE("Encoder:: output buffer copy failed, size: %{public}d", attr.size);
        shared->failed = true;  // a lost picture: the segment cannot be complete
    } else {
        if (attr.size > 0) {
            std::memcpy(OH_AVBuffer_GetAddr(copy), OH_AVBuffer_GetAddr(buffer) + attr.offset,
                        static_cast<size_t>(attr.size));
        }
        attr.offset = 0;
        (void)OH_AVBuffer_SetBufferAttr(copy, &attr);
        enc->m_outputList.push_back(copy);
    }
    (void)enc->FreeOutputBuffer(index);
    shared->outputBufferInfoQueue.push(entry);
    ++enc->m_encOutFrame_count;
    shared->outputCond.notify_all();
}

}  // namespace OHOS::Media::Camera
