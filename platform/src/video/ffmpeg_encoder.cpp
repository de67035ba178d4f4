/*
 * Wraps a libavcodec H.264 or HEVC encoder that takes raw pictures and returns compressed packets.
 * Open allocates the libav objects, sets the rate control and key-frame options, opens the codec
 * and keeps its parameter sets. Encode then copies or converts a picture into one reused YUV frame
 * and sends it, and Flush ends the stream; both collect what is ready through Drain. Calls have to
 * come from one thread at a time, since they share the frame, the packet and the picture counter.
 */
#include "video/ffmpeg_encoder.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
#include <libavutil/rational.h>
#include <libswscale/swscale.h>
}

#include "video/libav_log.h"

namespace platform::video {

// Owns the libav objects. The free functions accept members that are still null, so Open can
// return early at any step and let the destructor release what exists so far.
struct FfmpegEncoder::Handles {
    AVCodecContext *context = nullptr;
    AVFrame *frame = nullptr;
    AVPacket *packet = nullptr;
    SwsContext *rgbaToYuv = nullptr;
    int32_t pixelFormat = 1;
    bool everyPictureKey = false;

    ~Handles() {
        sws_freeContext(rgbaToYuv);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&context);
    }
};

namespace {

// Both encoders always run with these, so the output never depends on the machine.
constexpr int kEncoderThreads = 4;

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {0};
    av_strerror(code, text, sizeof(text));
    return text;
}

void SetCodecOptions(AVCodecContext *context, bool hevc) {
    av_opt_set(context->priv_data, "preset", "ultrafast", 0);
    av_opt_set(context->priv_data, "tune", "zerolatency", 0);
    if (hevc) {
        av_opt_set(context->priv_data, "profile", "main", 0);
        av_opt_set(context->priv_data, "forced-idr", "1", 0);
        av_opt_set(context->priv_data, "x265-params", "log-level=none:pools=4:frame-threads=1", 0);
    } else {
        av_opt_set(context->priv_data, "profile", "baseline", 0);
    }
}

}  // namespace

FfmpegEncoder::FfmpegEncoder(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

FfmpegEncoder::~FfmpegEncoder() = default;

std::unique_ptr<FfmpegEncoder> FfmpegEncoder::Open(const EncoderSettings &settings, std::string *whyNot) {
    QuietLibav();
    const char *name = settings.hevc ? "libx265" : "libx264";
    const AVCodec *codec = avcodec_find_encoder_by_name(name);
    if (codec == nullptr) {
        *whyNot = std::string("no ") + name + " in libavcodec";
        return nullptr;
    }
    auto handles = std::make_unique<Handles>();
    handles->pixelFormat = settings.pixelFormat;
    handles->context = avcodec_alloc_context3(codec);
    handles->frame = av_frame_alloc();
    handles->packet = av_packet_alloc();
    if (handles->context == nullptr || handles->frame == nullptr || handles->packet == nullptr) {
        *whyNot = "out of memory";
        return nullptr;
    }
    AVCodecContext *context = handles->context;
    context->width = settings.width;
    context->height = settings.height;
    context->pix_fmt = AV_PIX_FMT_YUV420P;
    // The frame rate becomes a fraction, and its inverse is the time base: 29.97 gives 2997/100
    // and a time base of 100/2997. One tick is thus one picture, which is why Encode raises pts by
    // 1.
    context->framerate = av_d2q(settings.frameRate, 1000000);
    context->time_base = av_inv_q(context->framerate);
    context->bit_rate = settings.bitrate;
    // Constant rate caps the peak at the average, with a buffer of one second of bits. The buffer
    // size is an int, hence the clamp for larger rates.
    if (settings.bitrateMode == 0) {
        context->rc_max_rate = settings.bitrate;
        context->rc_buffer_size = static_cast<int>(std::min<int64_t>(settings.bitrate, INT32_MAX));
    }
    // Milliseconds to pictures: 2000 ms at 30 per second gives 60. An interval of 10 ms gives 0.3,
    // which rounds to 0 and is raised to 1, so every picture is a key frame.
    context->gop_size =
        settings.iFrameIntervalMs <= 0
            ? 1
            : std::max(1, static_cast<int>(std::lround(settings.iFrameIntervalMs * settings.frameRate / 1000.0)));
    // x265 marks a stream with a key-frame interval of 1 as Main Intra; a longer interval with every
    // picture forced to IDR keeps the Main profile.
    if (settings.hevc && context->gop_size == 1) {
        context->gop_size = 2;
        handles->everyPictureKey = true;
    }
    context->max_b_frames = 0;
    context->thread_count = kEncoderThreads;
    // Puts the parameter sets into `extradata` instead of the packets; they are copied to
    // `config_` below.
    context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // Limited range and BT.601 coefficients, matching the RGBA conversion set up further down.
    // I420 input is copied as it is and labelled the same way.
    context->color_range = AVCOL_RANGE_MPEG;
    context->colorspace = AVCOL_SPC_BT470BG;
    SetCodecOptions(context, settings.hevc);
    const int opened = avcodec_open2(context, codec, nullptr);
    if (opened < 0) {
        *whyNot = std::string(name) + " refused the settings: " + ErrorText(opened);
        return nullptr;
    }
    AVFrame *frame = handles->frame;
    // av_frame_get_buffer works out the plane sizes from these three fields, so they are set
    // first.
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = settings.width;
    frame->height = settings.height;
    if (av_frame_get_buffer(frame, 0) < 0) {
        *whyNot = "out of memory";
        return nullptr;
    }
    if (settings.pixelFormat == 5) {
        handles->rgbaToYuv =
            sws_getContext(settings.width, settings.height, AV_PIX_FMT_RGBA, settings.width, settings.height,
                           AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (handles->rgbaToYuv == nullptr) {
            *whyNot = "no RGBA conversion";
            return nullptr;
        }
        // BT.601, full-range RGB in, limited-range YUV out.
        const int *coefficients = sws_getCoefficients(SWS_CS_ITU601);
        // The 1 and 0 after the coefficient tables select full-range input and limited-range
        // output. Brightness stays 0, and 1 << 16 is 1.0 in 16.16 fixed point for contrast and
        // saturation.
        sws_setColorspaceDetails(handles->rgbaToYuv, coefficients, 1, coefficients, 0, 0, 1 << 16, 1 << 16);
    }
    std::unique_ptr<FfmpegEncoder> encoder(new FfmpegEncoder(std::move(handles)));
    // `context` still points to a live object: the move passed on ownership of the Handles without
    // relocating it.
    if (context->extradata != nullptr && context->extradata_size > 0) {
        encoder->config_.assign(context->extradata, context->extradata + context->extradata_size);
    }
    return encoder;
}

bool FfmpegEncoder::Encode(const InputPicture &picture, std::vector<EncodedPacket> *out) {
    AVFrame *frame = handles_->frame;
    // The encoder may still hold a reference to the buffer sent last time. This call gives the
    // frame a fresh buffer in that case, so that the earlier picture is not overwritten.
    if (av_frame_make_writable(frame) < 0) {
        return false;
    }
    const int width = frame->width;
    const int height = frame->height;
    if (handles_->pixelFormat == 5) {
        const uint8_t *rows[1] = {picture.data};
        const int strides[1] = {picture.stride};
        sws_scale(handles_->rgbaToYuv, rows, strides, 0, height, frame->data, frame->linesize);
    } else {
        const int64_t lumaPlane = static_cast<int64_t>(picture.stride) * picture.sliceHeight;
        // Plane starts depend on the buffer's stride and slice height, not on the visible size.
        // For stride 1920 and slice height 1088 they are 0, 2088960 and 2611200.
        const uint8_t *planes[3] = {picture.data, picture.data + lumaPlane, picture.data + lumaPlane * 5 / 4};
        const int strides[3] = {picture.stride, picture.stride / 2, picture.stride / 2};
        for (int plane = 0; plane < 3; ++plane) {
            const int rows = plane == 0 ? height : height / 2;
            const int bytes = plane == 0 ? width : width / 2;
            for (int row = 0; row < rows; ++row) {
                // Copied row by row, because libav picks its own `linesize`, which may differ from
                // the input stride.
                std::memcpy(frame->data[plane] + static_cast<int64_t>(row) * frame->linesize[plane],
                            planes[plane] + static_cast<int64_t>(row) * strides[plane], bytes);
            }
        }
    }
    frame->pts = nextPts_++;
    frame->pict_type = handles_->everyPictureKey ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
    if (avcodec_send_frame(handles_->context, frame) < 0) {
        return false;
    }
    return Drain(out);
}

bool FfmpegEncoder::Flush(std::vector<EncodedPacket> *out) {
    // A null frame tells the encoder that the stream is over. It takes no more pictures
    // afterwards, so Encode must not follow.
    if (avcodec_send_frame(handles_->context, nullptr) < 0) {
        return false;
    }
    return Drain(out);
}

bool FfmpegEncoder::Drain(std::vector<EncodedPacket> *out) {
    AVPacket *packet = handles_->packet;
    while (true) {
        const int received = avcodec_receive_packet(handles_->context, packet);
        // EAGAIN means that the encoder wants another picture, AVERROR_EOF that a flush is
        // complete. Both are the normal end of the loop.
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) {
            return true;
        }
        if (received < 0) {
            return false;
        }
        EncodedPacket encoded;
        // Copied because the unref below releases the packet's data so that the packet can be used
        // again.
        encoded.data.assign(packet->data, packet->data + packet->size);
        encoded.key = (packet->flags & AV_PKT_FLAG_KEY) != 0;
        out->push_back(std::move(encoded));
        av_packet_unref(packet);
    }
}

}  // namespace platform::video
