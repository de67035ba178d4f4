/*
 * Drives one encoder from its own thread: the parameter sets go out first, then free input buffers
 * are offered, pushed ones are encoded in push order, and the packets are handed over in output
 * buffers. The slot states, guarded by the codec's mutex, say who holds a buffer. The helpers
 * expect that mutex to be locked and release it around the caller's callbacks, since those may
 * call OH_VideoEncoder functions that lock it again. A false result from Deliver, DeliverPackets
 * or Consume means that the codec is stopping; an encoder failure goes through ReportError and
 * `done` instead.
 */
#include <hilog/log.h>

#include <cstring>
#include <vector>

#include "registry.h"
#include "video/encoder_testing.h"
#include "video/video_codec.h"

namespace platform::video {
namespace {

using Lock = std::unique_lock<std::mutex>;

// Hands `bytes` to the caller in a free output buffer; false when the codec stops meanwhile.
bool Deliver(OH_AVCodec *codec, Lock &lock, const uint8_t *bytes, size_t size, int64_t pts, uint32_t flags) {
    uint32_t index = 0;
    // The predicate leaves `index` at the free slot it found. While the caller holds all four
    // outputs the thread blocks here, which also holds back encoding, until FreeOutputBuffer or
    // Destroy signals `wake`.
    codec->wake.wait(lock, [&] {
        if (codec->stopping) {
            return true;
        }
        for (index = 0; index < OH_AVCodec::kBuffers; ++index) {
            if (codec->outputs[index].state == OH_AVCodec::Slot::kFree) {
                return true;
            }
        }
        return false;
    });
    if (codec->stopping) {
        return false;
    }
    OH_AVCodec::Buffer &slot = codec->outputs[index];
    // The storage grows but does not shrink, so the valid length is the size in `attr`, not the
    // size of the vector.
    if (slot.buffer.bytes.size() < size) {
        slot.buffer.bytes.resize(size);
    }
    // The end-of-stream call passes a null pointer with size 0, and memcpy must not be given null.
    if (size > 0) {
        std::memcpy(slot.buffer.bytes.data(), bytes, size);
    }
    slot.buffer.attr = {pts, static_cast<int32_t>(size), 0, flags};
    // Set before the lock is released, because the callback may free this index at once and
    // FreeOutputBuffer accepts a slot only in this state.
    slot.state = OH_AVCodec::Slot::kWithCaller;
    const OH_AVCodecCallback callback = *codec->callback;
    void *userData = codec->userData;
    lock.unlock();
    callback.onNewOutputBuffer(codec, index, &slot.buffer, userData);
    lock.lock();
    return true;
}

// Microseconds for a picture number that starts at 1: at 30 pictures per second, picture 1 gives
// 33333 and picture 2 gives 66666. Working from the number keeps rounding errors from adding up.
int64_t PicturePts(const OH_AVCodec &codec, int64_t number) {
    return static_cast<int64_t>(static_cast<double>(number) * 1000000.0 / codec.settings->frameRate);
}

bool DeliverPackets(OH_AVCodec *codec, Lock &lock, const std::vector<EncodedPacket> &packets) {
    for (const EncodedPacket &packet : packets) {
        const int64_t pts = PicturePts(*codec, ++codec->picturesOut);
        const uint32_t flags = packet.key ? AVCODEC_BUFFER_FLAGS_SYNC_FRAME : AVCODEC_BUFFER_FLAGS_NONE;
        if (!Deliver(codec, lock, packet.data.data(), packet.data.size(), pts, flags)) {
            return false;
        }
    }
    return true;
}

void ReportError(OH_AVCodec *codec, Lock &lock) {
    // Set while still locked, so RunCodec encodes nothing more after this. onError may be null,
    // unlike the two buffer callbacks that RegisterCallback insists on.
    codec->done = true;
    const OH_AVCodecCallback callback = *codec->callback;
    void *userData = codec->userData;
    lock.unlock();
    LogPlatform(LOG_ERROR, "video encoder: picture %{public}lld failed",
                static_cast<long long>(codec->picturesOut + 1));
    if (callback.onError != nullptr) {
        callback.onError(codec, AV_ERR_UNKNOWN, userData);
    }
    lock.lock();
}

// The pushed picture, tightly packed, for the test kit's capture.
std::vector<uint8_t> TightPicture(const OH_AVCodec &codec, const uint8_t *data) {
    const int32_t width = codec.settings->width;
    const int32_t height = codec.settings->height;
    std::vector<uint8_t> tight;
    if (codec.settings->pixelFormat == AV_PIXEL_FORMAT_RGBA) {
        tight.resize(static_cast<size_t>(width) * height * 4);
        for (int32_t row = 0; row < height; ++row) {
            std::memcpy(&tight[static_cast<size_t>(row) * width * 4], data + static_cast<int64_t>(row) * codec.stride,
                        static_cast<size_t>(width) * 4);
        }
        return tight;
    }
    const int64_t luma = static_cast<int64_t>(codec.stride) * codec.sliceHeight;
    // Chroma planes have half the stride and half the rows, a quarter of the luma size. With
    // stride 64 and slice height 48, luma takes 3072 bytes, so the second plane starts at 3072 and
    // the third at 3840.
    const uint8_t *planes[3] = {data, data + luma, data + luma * 5 / 4};
    const int32_t strides[3] = {codec.stride, codec.stride / 2, codec.stride / 2};
    for (int plane = 0; plane < 3; ++plane) {
        const int32_t rows = plane == 0 ? height : height / 2;
        const int32_t bytes = plane == 0 ? width : width / 2;
        for (int32_t row = 0; row < rows; ++row) {
            const uint8_t *from = planes[plane] + static_cast<int64_t>(row) * strides[plane];
            tight.insert(tight.end(), from, from + bytes);
        }
    }
    return tight;
}

// Encodes the picture in input `index`, or ends the stream; the buffer is free again afterwards.
bool Consume(OH_AVCodec *codec, Lock &lock, uint32_t index) {
    OH_AVCodec::Buffer &slot = codec->inputs[index];
    const OH_AVCodecBufferAttr attr = slot.buffer.attr;
    std::vector<EncodedPacket> packets;
    if ((attr.flags & AVCODEC_BUFFER_FLAGS_EOS) != 0) {
        slot.state = OH_AVCodec::Slot::kFree;
        // Packets still inside the encoder go out before the empty buffer with the end-of-stream
        // flag, so the caller sees that flag last.
        if (!codec->encoder->Flush(&packets)) {
            ReportError(codec, lock);
            // True despite the failure: RunCodec learns of it from `done`.
            return true;
        }
        if (!DeliverPackets(codec, lock, packets) || !Deliver(codec, lock, nullptr, 0, 0, AVCODEC_BUFFER_FLAGS_EOS)) {
            return false;
        }
        codec->done = true;
        return true;
    }
    if (attr.size == 0) {  // no picture: the buffer is offered again
        slot.state = OH_AVCodec::Slot::kFree;
        return true;
    }
    const uint8_t *data = slot.buffer.bytes.data() + attr.offset;
    if (FaultHit("encode", AV_ERR_UNKNOWN)) {
        slot.state = OH_AVCodec::Slot::kFree;
        ReportError(codec, lock);
        return true;
    }
    if (codec->capture >= 0) {
        const std::vector<uint8_t> tight = TightPicture(*codec, data);
        CapturePicture(codec->capture, tight.data(), tight.size());
    }
    const bool encoded = codec->encoder->Encode({data, codec->stride, codec->sliceHeight}, &packets);
    // The slot stays kPushed while Encode reads its bytes. It can be freed now because Encode has
    // copied the pixels into its own frame.
    slot.state = OH_AVCodec::Slot::kFree;
    if (!encoded) {
        ReportError(codec, lock);
        return true;
    }
    return DeliverPackets(codec, lock, packets);
}

// Offers the lowest free input buffer, if any; true when one was offered.
bool OfferInput(OH_AVCodec *codec, Lock &lock) {
    for (uint32_t index = 0; index < OH_AVCodec::kBuffers; ++index) {
        OH_AVCodec::Buffer &slot = codec->inputs[index];
        if (slot.state != OH_AVCodec::Slot::kFree) {
            continue;
        }
        slot.state = OH_AVCodec::Slot::kWithCaller;
        // Cleared so that the size or flags of the slot's previous use are not taken for the new
        // picture's.
        slot.buffer.attr = {};
        const OH_AVCodecCallback callback = *codec->callback;
        void *userData = codec->userData;
        lock.unlock();
        callback.onNeedInputBuffer(codec, index, &slot.buffer, userData);
        lock.lock();
        return true;
    }
    return false;
}

}  // namespace

void RunCodec(OH_AVCodec *codec) {
    Lock lock(codec->mutex);
    const std::vector<uint8_t> &config = codec->encoder->CodecConfig();
    // Parameter sets carry pts 0 and do not count in `picturesOut`, so picture numbering is
    // unaffected.
    if (!config.empty() && !Deliver(codec, lock, config.data(), config.size(), 0, AVCODEC_BUFFER_FLAGS_CODEC_DATA)) {
        return;
    }
    while (!codec->stopping) {
        // The thread idles here until Destroy, and buffers still queued in `pushed` stay
        // unencoded.
        if (codec->done) {
            codec->wake.wait(lock, [&] { return codec->stopping; });
            break;
        }
        // One offer per pass, because the lock was released during the callback and the state has
        // to be read again. Free inputs are offered before the next pushed picture is encoded.
        if (!codec->inputEnded && OfferInput(codec, lock)) {
            continue;
        }
        if (!codec->pushed.empty()) {
            const uint32_t index = codec->pushed.front();
            codec->pushed.pop_front();
            if (!Consume(codec, lock, index)) {
                break;
            }
            continue;
        }
        // A spurious wake just runs the loop again. The checks above kept the lock when they found
        // nothing to do, so a push cannot slip in between them and this wait.
        codec->wake.wait(lock);
    }
}

}  // namespace platform::video
