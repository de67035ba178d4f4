// One platform video encoder (buffer mode) for one video segment. It opens the segment's raw frame
// files, configures the codec and then works from the codec's callbacks: each input request gets the
// next picture of the transition (frame_selection.cpp), each output buffer is copied into a list that
// outlives the codec. A Recorder creates, starts, waits for and releases it on its own thread.
#ifndef DOLLYRIG_CORE_VIDEO_VIDEO_ENCODER_H
#define DOLLYRIG_CORE_VIDEO_VIDEO_ENCODER_H

#include <multimedia/player_framework/native_avcodec_videoencoder.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "dollyrig/core/video/avcodec_info.h"
#include "dollyrig/core/video/codec_user_data.h"

struct _IplImage;

namespace OHOS::Media::Camera {

class VideoEncoder;

// What the codec hands back to every callback.
struct EncoderCallbackData {
    CodecUserData *userData = nullptr;
    VideoEncoder *encoder = nullptr;
};

// The members are public: the frame selection steps and the tests work on them directly. The input
// side (counters, selection state, files, buffers) is touched only by the input callback until the
// recorder shuts the encoder down; the output side only under the user data's output mutex.
class VideoEncoder {
public:
    VideoEncoder() = default;
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder &) = delete;
    VideoEncoder &operator=(const VideoEncoder &) = delete;

    int32_t Create(AvcodecInfo &info);
    int32_t Config(AvcodecInfo &info, CodecUserData *userData);
    int32_t Configure(const AvcodecInfo &info);
    int32_t SetCallback(CodecUserData *userData);
    int32_t Start();
    int32_t FreeOutputBuffer(uint32_t bufferIndex);
    int32_t Stop();
    int32_t Release();
    // True after totalFrame + 1 output buffers (the codec configuration comes first). Output mutex.
    bool IsEncodeFrameFinshed() const;

    void ReadSrcBuffer(OH_AVBuffer *buffer, OH_AVCodecBufferAttr &attr, VideoEncoder *enc);
    static int32_t CropYUVImage(const uint8_t *src, int32_t srcWidth, int32_t srcHeight, CropInfo crop, uint8_t *dst);
    static int32_t CropRGBAImage(const uint8_t *src, int32_t srcWidth, int32_t srcHeight, const CropInfo &crop,
                                 uint8_t *dst);
    static void DimRGBA(uint8_t *data, uint32_t size, uint8_t level);

    static void OnCodecError(OH_AVCodec *codec, int32_t errorCode, void *userData);
    static void OnCodecFormatChange(OH_AVCodec *codec, OH_AVFormat *format, void *userData);
    static void OnNeedInputBuffer(OH_AVCodec *codec, uint32_t index, OH_AVBuffer *buffer, void *userData);
    static void OnNewOutputBuffer(OH_AVCodec *codec, uint32_t index, OH_AVBuffer *buffer, void *userData);

    // Frame selection of the transitions: the next input picture, and the codec's input layout.
    int32_t ReadImgAndPreProcess(VideoEncoder *enc, int &stride, int &sliceHeight);
    int32_t ProcessAod2LockImg(VideoEncoder *enc, CropInfo crop);
    int32_t ProcessLock2HomeImg(VideoEncoder *enc, CropInfo crop);
    int32_t ProcessAod2HomeImg(VideoEncoder *enc, CropInfo crop);
    int32_t ProcessLock2AodImg(VideoEncoder *enc, CropInfo crop);
    int32_t ProcessHome2AodImg(VideoEncoder *enc, CropInfo crop);
    int32_t ProcessTv4Frame(VideoEncoder *enc, CropInfo crop);
    void ReadImgFromSdcard(VideoEncoder *enc);
    int32_t ProcImgCropAndCvt(VideoEncoder *enc, CropInfo crop, const uint8_t *dims, int dimCount);
    int32_t ProcCubicBezierFrame(VideoEncoder *enc, CropInfo crop, const uint8_t *table, const uint8_t *dims,
                                 int dimCount);
    int32_t ProcImgIterCBzList(VideoEncoder *enc, CropInfo crop, const uint8_t *table, int lastIndex,
                               const uint8_t *dims, int dimCount);
    int32_t ProcImgLock2AodInternal(VideoEncoder *enc, CropInfo crop);

    OH_AVCodec *m_encoder = nullptr;
    EncoderCallbackData m_callbackData;
    uint8_t m_encOutFrame_count = 0;
    uint8_t m_encInFrame_count = 0;
    std::vector<uint8_t> m_cropBuffer;
    std::vector<uint8_t> m_srcBuffer;
    int32_t m_cropBufferSize = 0;
    AvcodecInfo m_info;
    std::FILE *m_inputFile = nullptr;
    int32_t m_inputFileSize = 0;
    int32_t m_frameSize = 0;
    int32_t m_readPos1 = 0;
    int32_t m_readPos2 = 0;
    std::FILE *m_inputFile2 = nullptr;      // mode 3, read forward
    std::FILE *m_inputFileBack2 = nullptr;  // mode 5, read backward
    uint8_t m_slot = 0;
    uint8_t m_dimIndex = 0;
    uint32_t m_rgbaSize = 0;
    uint32_t m_readCount = 0;
    bool m_inputFailed = false;        // a picture could not be prepared or pushed: no more input
    _IplImage *m_yuvImage = nullptr;   // header over the crop buffer: width x (height x 3 / 2), one channel
    _IplImage *m_rgbaImage = nullptr;  // header over m_rgbaBuffer: width x height, four channels
    std::vector<uint8_t> m_rgbaBuffer;
    std::vector<OH_AVBuffer *> m_outputList;  // owned by whoever takes the list

private:
    // The transition steps shared by the procedures.
    bool ReadFirstFileFrame();
    void SkipRepeatedSlots(const uint8_t *table, int length);
    int32_t CropCvtDim(CropInfo crop, const uint8_t *dims, int dimCount);
    int32_t CropOnly(CropInfo crop);
    int32_t ProcessForwardOnly(CropInfo crop, const uint8_t *table, int length);
    void CloseFiles();
};

}  // namespace OHOS::Media::Camera

#endif
