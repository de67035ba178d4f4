// OH_VideoEncoder_*: a buffer-mode encoder over libx264 / libx265.
#include <hilog/log.h>

#include <string>

#include "multimedia/player_framework/native_avcodec_videoencoder.h"
#include "registry.h"
#include "video/av_format.h"
#include "video/encoder_testing.h"
#include "video/video_codec.h"
#include "video/video_entry.h"

namespace {

using platform::video::FormatValue;
using platform::video::RunVideoEntry;

// Rounds up to a multiple: 1000 with alignment 64 gives 1063 / 64 = 16, then 16 * 64 = 1024, while
// 1280 stays 1280. An alignment of 1 or less leaves the value alone. The sum is formed in 64 bits
// so that it cannot overflow.
int32_t AlignUp(int32_t value, int32_t alignment) {
    if (alignment <= 1) {
        return value;
    }
    return static_cast<int32_t>((static_cast<int64_t>(value) + alignment - 1) / alignment * alignment);
}

// The settings of a format, or nullopt with the reason when the encoder cannot take it.
std::optional<platform::video::EncoderSettings> ReadSettings(const OH_AVCodec &codec, const OH_AVFormat &format,
                                                             std::string *whyNot) {
    platform::video::EncoderSettings settings;
    settings.hevc = codec.hevc;
    // A missing key reads as 0, which the checks below reject for the size, frame rate, pixel
    // format and bit rate. The other two have usable defaults: VBR, and an interval of 0, which
    // makes every picture a key frame.
    settings.width = FormatValue<int32_t>(format, OH_MD_KEY_WIDTH).value_or(0);
    settings.height = FormatValue<int32_t>(format, OH_MD_KEY_HEIGHT).value_or(0);
    settings.frameRate = FormatValue<double>(format, OH_MD_KEY_FRAME_RATE).value_or(0.0);
    settings.pixelFormat = FormatValue<int32_t>(format, OH_MD_KEY_PIXEL_FORMAT).value_or(0);
    settings.bitrateMode = FormatValue<int32_t>(format, OH_MD_KEY_VIDEO_ENCODE_BITRATE_MODE).value_or(VBR);
    settings.bitrate = FormatValue<int64_t>(format, OH_MD_KEY_BITRATE).value_or(0);
    settings.iFrameIntervalMs = FormatValue<int32_t>(format, OH_MD_KEY_I_FRAME_INTERVAL).value_or(0);
    // 4:2:0 chroma is half as wide and half as high, and the copy loops divide by 2, so an odd
    // size would lose a column or row.
    if (settings.width <= 0 || settings.height <= 0 || settings.width % 2 != 0 || settings.height % 2 != 0) {
        *whyNot = "width and height must be even and positive";
        return std::nullopt;
    }
    // Written as a negation so that NaN is rejected too; a plain test for <= 0 would let it
    // through. A rate of exactly 1000 is accepted.
    if (!(settings.frameRate > 0) || settings.frameRate > 1000) {
        *whyNot = "frame rate must be above 0";
        return std::nullopt;
    }
    if (settings.pixelFormat != AV_PIXEL_FORMAT_YUVI420 && settings.pixelFormat != AV_PIXEL_FORMAT_RGBA) {
        *whyNot = "pixel format must be 1 (I420) or 5 (RGBA)";
        return std::nullopt;
    }
    if (settings.bitrate <= 0) {
        *whyNot = "bit rate must be above 0";
        return std::nullopt;
    }
    return settings;
}

// Input layout from the test kit's alignments: I420 planes of `stride` pixels, or RGBA rows of bytes.
bool LayOutInputs(OH_AVCodec *codec) {
    const platform::testing::EncoderOptions options = platform::testing::GetEncoderOptions();
    const platform::video::EncoderSettings &settings = *codec->settings;
    const int64_t alignedWidth = AlignUp(settings.width, options.strideAlign);
    int64_t bytes = 0;
    if (settings.pixelFormat == AV_PIXEL_FORMAT_RGBA) {
        // Bytes, not pixels: a width of 1000 aligned to 64 gives 1024 pixels and a stride of 4096.
        codec->stride = static_cast<int32_t>(alignedWidth * 4);
        codec->sliceHeight = settings.height;
        bytes = static_cast<int64_t>(codec->stride) * settings.height;
    } else {
        codec->stride = static_cast<int32_t>(alignedWidth);
        codec->sliceHeight = AlignUp(settings.height, options.sliceAlign);
        // Luma plus two quarter-size chroma planes. For 1920x1080 with the slice height aligned to
        // 16, this is 1920 * 1088 * 3 / 2 = 3133440 bytes.
        bytes = static_cast<int64_t>(codec->stride) * codec->sliceHeight * 3 / 2;
    }
    // `pictureBytes` is a 32-bit value that is compared with the size in a buffer's attributes.
    // Leaving here happens before any buffer or capture is touched.
    if (bytes > INT32_MAX) {
        return false;
    }
    codec->pictureBytes = static_cast<int32_t>(bytes);
    for (OH_AVCodec::Buffer &input : codec->inputs) {
        input.buffer.bytes.assign(static_cast<size_t>(bytes), 0);
        input.buffer.codecOwned = true;
    }
    // Outputs get no storage here, since packet sizes are not known yet; Deliver grows them when
    // needed.
    for (OH_AVCodec::Buffer &output : codec->outputs) {
        output.buffer.codecOwned = true;
    }
    // Comes last, so that a layout refused above leaves no empty capture behind.
    codec->capture = platform::video::BeginCapture(codec->mime, settings.width, settings.height, settings.pixelFormat);
    return true;
}

}  // namespace

extern "C" {

// Returns an object with neither an encoder nor a thread; those come with Prepare and Start. The
// caller owns it until Destroy. A null or unsupported type gives null.
PLATFORM_API OH_AVCodec *OH_VideoEncoder_CreateByMime(const char *mime) {
    return platform::video::RunVideoFactory<OH_AVCodec>(
        "OH_VideoEncoder_CreateByMime", [&](std::string &args) -> OH_AVCodec * {
            if (mime == nullptr) {
                return nullptr;
            }
            args = mime;
            const std::string type = mime;
            if (type != OH_AVCODEC_MIMETYPE_VIDEO_AVC && type != OH_AVCODEC_MIMETYPE_VIDEO_HEVC) {
                return nullptr;
            }
            auto *codec = new OH_AVCodec;
            codec->mime = type;
            codec->hevc = type == OH_AVCODEC_MIMETYPE_VIDEO_HEVC;
            return codec;
        });
}

// Stops the thread, waits for it and then deletes the codec. A codec that was not started has no
// thread to join and is deleted directly. The join also waits for a callback in progress, so a
// callback must not wait for the thread that is calling Destroy.
PLATFORM_API OH_AVErrCode OH_VideoEncoder_Destroy(OH_AVCodec *codec) {
    return RunVideoEntry("OH_VideoEncoder_Destroy", AV_ERR_INVALID_VAL, [&](std::string &) {
        if (codec == nullptr) {
            return AV_ERR_INVALID_VAL;
        }
        if (codec->worker.joinable() && codec->worker.get_id() == std::this_thread::get_id()) {
            return AV_ERR_OPERATE_NOT_PERMIT;  // from inside a callback: the thread cannot join itself
        }
        {
            // Setting the flag under the mutex keeps the worker from missing it between its check
            // and its wait. The block ends before the join, because the worker needs this mutex to
            // leave its wait.
            std::lock_guard<std::mutex> lock(codec->mutex);
            codec->stopping = true;
        }
        codec->wake.notify_all();
        if (codec->worker.joinable()) {
            codec->worker.join();
        }
        // Only after the join, since the worker uses the mutex and the buffers until it returns.
        delete codec;
        return AV_ERR_OK;
    });
}

PLATFORM_API OH_AVErrCode OH_VideoEncoder_RegisterCallback(OH_AVCodec *codec, OH_AVCodecCallback callback,
                                                           void *userData) {
    return RunVideoEntry("OH_VideoEncoder_RegisterCallback", AV_ERR_INVALID_VAL, [&](std::string &) {
        // The worker calls these two without a null check, so they are required here. ReportError
        // checks onError itself, so that one may be null.
        if (codec == nullptr || callback.onNeedInputBuffer == nullptr || callback.onNewOutputBuffer == nullptr) {
            return AV_ERR_INVALID_VAL;
        }
        std::lock_guard<std::mutex> lock(codec->mutex);
        if (codec->encoder != nullptr) {
            return AV_ERR_INVALID_STATE;  // callbacks come before Prepare
        }
        // Registering again before Prepare replaces the earlier callbacks and user data.
        codec->callback = callback;
        codec->userData = userData;
        return AV_ERR_OK;
    });
}

PLATFORM_API OH_AVErrCode OH_VideoEncoder_Configure(OH_AVCodec *codec, OH_AVFormat *format) {
    return RunVideoEntry("OH_VideoEncoder_Configure", AV_ERR_INVALID_VAL, [&](std::string &args) {
        if (codec == nullptr || format == nullptr) {
            return AV_ERR_INVALID_VAL;
        }
        std::string whyNot;
        // Runs without the lock, as it reads nothing from the codec but `hevc`, which is fixed at
        // creation.
        auto settings = ReadSettings(*codec, *format, &whyNot);
        if (!settings) {
            args = whyNot;
            platform::LogPlatform(LOG_ERROR, "video encoder: %{public}s", whyNot.c_str());
            return AV_ERR_INVALID_VAL;
        }
        args = std::to_string(settings->width) + "x" + std::to_string(settings->height);
        std::lock_guard<std::mutex> lock(codec->mutex);
        // An existing encoder was opened with the old settings and the buffers were sized for
        // them, so changes are refused from Prepare on. Before that, the last Configure wins.
        if (codec->encoder != nullptr) {
            return AV_ERR_INVALID_STATE;
        }
        codec->settings = *settings;
        return AV_ERR_OK;
    });
}

PLATFORM_API OH_AVErrCode OH_VideoEncoder_Prepare(OH_AVCodec *codec) {
    return RunVideoEntry("OH_VideoEncoder_Prepare", AV_ERR_UNKNOWN, [&](std::string &) {
        if (codec == nullptr) {
            return AV_ERR_INVALID_VAL;
        }
        std::lock_guard<std::mutex> lock(codec->mutex);
        // Configure and RegisterCallback may come in either order, but both have to be done. A
        // non-null encoder is what marks the codec as prepared, here and in the other calls.
        if (!codec->settings || !codec->callback || codec->encoder != nullptr) {
            return AV_ERR_INVALID_STATE;
        }
        std::string whyNot;
        codec->encoder = platform::video::FfmpegEncoder::Open(*codec->settings, &whyNot);
        if (codec->encoder == nullptr) {
            platform::LogPlatform(LOG_ERROR, "video encoder: %{public}s", whyNot.c_str());
            return AV_ERR_UNKNOWN;
        }
        if (!LayOutInputs(codec)) {
            // Without this the codec would count as prepared although its buffers have no layout.
            // Dropping the encoder lets the caller configure a smaller picture and prepare again.
            codec->encoder.reset();
            return AV_ERR_NO_MEMORY;
        }
        return AV_ERR_OK;
    });
}

PLATFORM_API OH_AVErrCode OH_VideoEncoder_Start(OH_AVCodec *codec) {
    return RunVideoEntry("OH_VideoEncoder_Start", AV_ERR_INVALID_STATE, [&](std::string &) {
        if (codec == nullptr) {
            return AV_ERR_INVALID_VAL;
        }
        std::lock_guard<std::mutex> lock(codec->mutex);
        // `started` is not cleared again, so a codec runs for one stream; another stream needs a
        // new codec.
        if (codec->encoder == nullptr || codec->started) {
            return AV_ERR_INVALID_STATE;
        }
        codec->started = true;
        // The new thread first locks the mutex that is held here. No callback can therefore run
        // before `worker` is assigned, and Destroy relies on that when it compares thread ids.
        codec->worker = std::thread(platform::video::RunCodec, codec);
        return AV_ERR_OK;
    });
}

// Gives the layout that the caller must follow when filling inputs, which is known only after
// Prepare. The returned format is a new object for the caller.
PLATFORM_API OH_AVFormat *OH_VideoEncoder_GetInputDescription(OH_AVCodec *codec) {
    return platform::video::RunVideoFactory<OH_AVFormat>(
        "OH_VideoEncoder_GetInputDescription", [&](std::string &) -> OH_AVFormat * {
            if (codec == nullptr) {
                return nullptr;
            }
            std::lock_guard<std::mutex> lock(codec->mutex);
            if (codec->encoder == nullptr) {
                return nullptr;
            }
            auto *format = new OH_AVFormat;
            // The visible size, without alignment. A 1000-pixel width may come with a stride of
            // 1024 for I420 or 4096 for RGBA.
            format->values[OH_MD_KEY_WIDTH] = codec->settings->width;
            format->values[OH_MD_KEY_HEIGHT] = codec->settings->height;
            format->values[OH_MD_KEY_PIXEL_FORMAT] = codec->settings->pixelFormat;
            format->values[OH_MD_KEY_VIDEO_STRIDE] = codec->stride;
            format->values[OH_MD_KEY_VIDEO_SLICE_HEIGHT] = codec->sliceHeight;
            return format;
        });
}

// Queues a buffer for the worker and returns without waiting for the encoding. Failures in the
// encoder therefore reach the caller through onError, not through this result.
PLATFORM_API OH_AVErrCode OH_VideoEncoder_PushInputBuffer(OH_AVCodec *codec, uint32_t index) {
    return RunVideoEntry("OH_VideoEncoder_PushInputBuffer", AV_ERR_INVALID_VAL, [&](std::string &args) {
        if (codec == nullptr) {
            return AV_ERR_INVALID_VAL;
        }
        args = std::to_string(index);
        std::lock_guard<std::mutex> lock(codec->mutex);
        // Requiring kWithCaller rejects an index that was not offered as well as a second push of
        // the same buffer, which would queue it twice.
        if (index >= OH_AVCodec::kBuffers || codec->inputs[index].state != OH_AVCodec::Slot::kWithCaller) {
            return AV_ERR_INVALID_VAL;
        }
        const OH_AVCodecBufferAttr &attr = codec->inputs[index].buffer.attr;
        const bool endOfStream = (attr.flags & AVCODEC_BUFFER_FLAGS_EOS) != 0;
        // Size 0 is allowed, and Consume then frees the buffer to be offered again. An
        // end-of-stream buffer skips the check because its bytes are not encoded.
        if (!endOfStream && attr.size != 0 && attr.size < codec->pictureBytes) {
            return AV_ERR_INVALID_VAL;  // a partial picture
        }
        if (endOfStream) {
            // Set at the push rather than when the worker gets to it, so that no new input is
            // offered while earlier pictures are still queued.
            codec->inputEnded = true;
        }
        codec->inputs[index].state = OH_AVCodec::Slot::kPushed;
        codec->pushed.push_back(index);
        codec->wake.notify_all();
        return AV_ERR_OK;
    });
}

// Gives an output slot back. Its bytes may be overwritten by the next packet, so the caller must
// have finished reading them.
PLATFORM_API OH_AVErrCode OH_VideoEncoder_FreeOutputBuffer(OH_AVCodec *codec, uint32_t index) {
    return RunVideoEntry("OH_VideoEncoder_FreeOutputBuffer", AV_ERR_INVALID_VAL, [&](std::string &) {
        if (codec == nullptr) {
            return AV_ERR_INVALID_VAL;
        }
        std::lock_guard<std::mutex> lock(codec->mutex);
        if (index >= OH_AVCodec::kBuffers || codec->outputs[index].state != OH_AVCodec::Slot::kWithCaller) {
            return AV_ERR_INVALID_VAL;
        }
        codec->outputs[index].state = OH_AVCodec::Slot::kFree;
        // The worker may be waiting in Deliver for exactly this slot. The same condition variable
        // also serves its idle wait, where the extra wake does no harm.
        codec->wake.notify_all();
        return AV_ERR_OK;
    });
}

}  // extern "C"
