// OH_AVMuxer_*: MP4 files with one video track, written by libavformat through the caller's descriptor.
#include <fcntl.h>
#include <hilog/log.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "multimedia/player_framework/native_avmuxer.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/mem.h>
}

#include "registry.h"
#include "video/av_buffer.h"
#include "video/av_format.h"
#include "video/libav_log.h"
#include "video/video_entry.h"

// Moves through a fixed order: Create prepares the output, AddTrack sets `stream`, Start sets
// `started`, the first picture brings the header, and Stop or Destroy writes the trailer. A
// refused header sets `failed`, which ends all further writing. Calls after creation take `mutex`
// before touching this state.
struct OH_AVMuxer {
    // Borrowed from the caller and not closed here, so it must stay open until the muxer is
    // destroyed.
    int fd = -1;
    AVFormatContext *output = nullptr;
    AVIOContext *io = nullptr;
    AVStream *stream = nullptr;
    bool started = false;
    bool headerWritten = false;
    bool trailerWritten = false;
    bool failed = false;
    // Starts at the lowest value so that a first picture may have a zero or negative timestamp.
    int64_t lastDts = INT64_MIN;
    std::mutex mutex;

    // Also runs for a half-built muxer when Create gives up early, hence the null tests. The I/O
    // buffer is freed through `io->buffer` because libavformat may have replaced the one first
    // allocated, and avio_context_free does not free it.
    ~OH_AVMuxer() {
        if (output != nullptr) {
            avformat_free_context(output);
        }
        if (io != nullptr) {
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
    }
};

namespace {

using platform::video::FormatValue;
using platform::video::RunVideoEntry;

constexpr int kIoBufferSize = 1 << 16;

// Loops because write may take only part of the data: if 40000 of 65536 bytes go out, the next
// step asks for the remaining 25536. An interrupted call is retried, while a step of 0 counts as
// an error so the loop cannot spin.
int WriteToFd(void *opaque, uint8_t *bytes, int size) {
    const int fd = static_cast<OH_AVMuxer *>(opaque)->fd;
    int written = 0;
    while (written < size) {
        const ssize_t step = ::write(fd, bytes + written, static_cast<size_t>(size - written));
        if (step < 0 && errno == EINTR) {
            continue;
        }
        if (step <= 0) {
            return AVERROR(EIO);
        }
        written += static_cast<int>(step);
    }
    return written;
}

int64_t SeekFd(void *opaque, int64_t offset, int whence) {
    const int fd = static_cast<OH_AVMuxer *>(opaque)->fd;
    // With this flag libavformat asks for the file size rather than a move, so the position is
    // left alone.
    if (whence == AVSEEK_SIZE) {
        struct stat info {};
        return ::fstat(fd, &info) == 0 ? static_cast<int64_t>(info.st_size) : AVERROR(errno);
    }
    // AVSEEK_FORCE is libavformat's own flag and means nothing to lseek, so it is masked off.
    const off_t at = ::lseek(fd, static_cast<off_t>(offset), whence & ~AVSEEK_FORCE);
    return at < 0 ? AVERROR(errno) : static_cast<int64_t>(at);
}

// The MP4 writer goes back to fill in sizes once the data is out, so a pipe will not do. Seeking
// by 0 from the current position tests this without moving it.
bool WritableAndSeekable(int32_t fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) {
        return false;
    }
    return ::lseek(fd, 0, SEEK_CUR) >= 0;
}

// The header goes out with the first picture, once the parameter sets are known.
OH_AVErrCode WriteHeader(OH_AVMuxer *muxer) {
    // The movie's time scale is the track's, so a first picture at 1/r s is not rounded to whole ms.
    AVDictionary *options = nullptr;
    av_dict_set_int(&options, "movie_timescale", muxer->stream->time_base.den, 0);
    const int written = avformat_write_header(muxer->output, &options);
    // avformat_write_header leaves the options it did not use in the dictionary, so it is freed on
    // success and failure alike.
    av_dict_free(&options);
    if (written < 0) {
        platform::LogPlatform(LOG_ERROR, "muxer: the MP4 header was refused (%{public}d)", written);
        muxer->failed = true;
        return AV_ERR_UNKNOWN;
    }
    muxer->headerWritten = true;
    return AV_ERR_OK;
}

OH_AVErrCode WriteTrailer(OH_AVMuxer *muxer) {
    // After a refused header the trailer must not be attempted, as libavformat allows it only
    // after a successful header.
    if (muxer->trailerWritten || muxer->failed) {
        return muxer->failed ? AV_ERR_UNKNOWN : AV_ERR_OK;
    }
    // Without any picture the header has not gone out yet, so it is written now, ahead of the
    // trailer.
    if (!muxer->headerWritten && WriteHeader(muxer) != AV_ERR_OK) {
        return AV_ERR_UNKNOWN;
    }
    // Marked before the attempt, so a failed trailer is not tried a second time when Destroy
    // follows Stop.
    muxer->trailerWritten = true;
    return av_write_trailer(muxer->output) == 0 ? AV_ERR_OK : AV_ERR_IO;
}

// Replaces any earlier parameter sets. Pointer and size are cleared first, so a failed allocation
// leaves an empty but consistent state. The extra zeroed bytes are the padding libav requires
// after extradata, which the stream's parameters then own.
OH_AVErrCode SetParameterSets(OH_AVMuxer *muxer, const uint8_t *bytes, int32_t size) {
    AVCodecParameters *parameters = muxer->stream->codecpar;
    av_freep(&parameters->extradata);
    parameters->extradata_size = 0;
    parameters->extradata =
        static_cast<uint8_t *>(av_mallocz(static_cast<size_t>(size) + AV_INPUT_BUFFER_PADDING_SIZE));
    if (parameters->extradata == nullptr) {
        return AV_ERR_NO_MEMORY;
    }
    std::memcpy(parameters->extradata, bytes, static_cast<size_t>(size));
    parameters->extradata_size = size;
    return AV_ERR_OK;
}

OH_AVErrCode WritePicture(OH_AVMuxer *muxer, const uint8_t *bytes, const OH_AVCodecBufferAttr &attr) {
    // Must precede the rescaling below, because avformat_write_header may change the stream's time
    // base.
    if (!muxer->headerWritten && WriteHeader(muxer) != AV_ERR_OK) {
        return AV_ERR_UNKNOWN;
    }
    // Turns microseconds into ticks of the track. At 30 frames per second the time base is
    // 1/30000, so 33333 µs gives 999.99 and rounds to 1000.
    const int64_t dts = av_rescale_q_rnd(attr.pts, AVRational{1, 1000000}, muxer->stream->time_base,
                                         static_cast<AVRounding>(AV_ROUND_NEAR_INF | AV_ROUND_PASS_MINMAX));
    // Timestamps must rise strictly after rounding: with ticks of 1/30000 s, pictures at 0 and 10
    // µs both land on tick 0 and the second is refused. As pts and dts are set equal, pictures
    // must arrive in display order.
    if (dts <= muxer->lastDts) {
        return AV_ERR_INVALID_VAL;
    }
    AVPacket *packet = av_packet_alloc();
    if (packet == nullptr || av_new_packet(packet, attr.size) < 0) {
        av_packet_free(&packet);
        return AV_ERR_NO_MEMORY;
    }
    std::memcpy(packet->data, bytes, static_cast<size_t>(attr.size));
    packet->stream_index = muxer->stream->index;
    packet->pts = dts;
    packet->dts = dts;
    if ((attr.flags & AVCODEC_BUFFER_FLAGS_SYNC_FRAME) != 0) {
        packet->flags |= AV_PKT_FLAG_KEY;
    }
    const int written = av_write_frame(muxer->output, packet);
    // av_write_frame leaves the packet with its caller, so it is freed whether or not the write
    // succeeded.
    av_packet_free(&packet);
    if (written < 0) {
        return AV_ERR_IO;
    }
    // Advanced only after a successful write, so a failed picture does not use up its timestamp.
    muxer->lastDts = dts;
    return AV_ERR_OK;
}

}  // namespace

extern "C" {

PLATFORM_API OH_AVMuxer *OH_AVMuxer_Create(int32_t fd, OH_AVOutputFormat format) {
    return platform::video::RunVideoFactory<OH_AVMuxer>("OH_AVMuxer_Create", [&](std::string &args) -> OH_AVMuxer * {
        args = "fd " + std::to_string(fd) + " format " + std::to_string(format);
        if (format != AV_OUTPUT_FORMAT_MPEG_4 || !WritableAndSeekable(fd)) {
            return nullptr;
        }
        platform::video::QuietLibav();
        // Until the release at the end, an early return destroys the muxer and with it whatever
        // was allocated so far.
        auto muxer = std::make_unique<OH_AVMuxer>();
        muxer->fd = fd;
        if (avformat_alloc_output_context2(&muxer->output, nullptr, "mp4", nullptr) < 0) {
            return nullptr;
        }
        auto *buffer = static_cast<unsigned char *>(av_malloc(kIoBufferSize));
        if (buffer == nullptr) {
            return nullptr;
        }
        // The callbacks receive the muxer's address as `opaque` and read the descriptor from it,
        // so the object must stay at this address.
        muxer->io = avio_alloc_context(buffer, kIoBufferSize, 1, muxer.get(), nullptr, WriteToFd, SeekFd);
        if (muxer->io == nullptr) {
            // With no I/O context to hold it, the buffer is out of the destructor's reach and
            // needs its own free.
            av_free(buffer);
            return nullptr;
        }
        muxer->output->pb = muxer->io;
        // Tells libavformat that the I/O context belongs to us, so it does not close it.
        muxer->output->flags |= AVFMT_FLAG_CUSTOM_IO;
        return muxer.release();
    });
}

PLATFORM_API OH_AVErrCode OH_AVMuxer_AddTrack(OH_AVMuxer *muxer, int32_t *trackIndex, OH_AVFormat *trackFormat) {
    return RunVideoEntry("OH_AVMuxer_AddTrack", AV_ERR_INVALID_VAL, [&](std::string &args) {
        if (muxer == nullptr || trackIndex == nullptr || trackFormat == nullptr) {
            return AV_ERR_INVALID_VAL;
        }
        std::lock_guard<std::mutex> lock(muxer->mutex);
        if (muxer->stream != nullptr || muxer->started) {
            return AV_ERR_OPERATE_NOT_PERMIT;  // one video track, added before Start
        }
        // The fallbacks are values the test below refuses, so an absent key or one of the wrong
        // type ends as AV_ERR_INVALID_VAL. A frame rate set as an int counts as absent.
        const std::string mime = FormatValue<std::string>(*trackFormat, OH_MD_KEY_CODEC_MIME).value_or("");
        const int32_t width = FormatValue<int32_t>(*trackFormat, OH_MD_KEY_WIDTH).value_or(0);
        const int32_t height = FormatValue<int32_t>(*trackFormat, OH_MD_KEY_HEIGHT).value_or(0);
        const double frameRate = FormatValue<double>(*trackFormat, OH_MD_KEY_FRAME_RATE).value_or(0.0);
        args = mime + " " + std::to_string(width) + "x" + std::to_string(height);
        const bool hevc = mime == OH_AVCODEC_MIMETYPE_VIDEO_HEVC;
        // Written as a negated comparison so that a NaN frame rate is refused as well.
        if ((!hevc && mime != OH_AVCODEC_MIMETYPE_VIDEO_AVC) || width <= 0 || height <= 0 || !(frameRate > 0) ||
            frameRate > 1000) {
            return AV_ERR_INVALID_VAL;
        }
        AVStream *stream = avformat_new_stream(muxer->output, nullptr);
        if (stream == nullptr) {
            return AV_ERR_NO_MEMORY;
        }
        AVCodecParameters *parameters = stream->codecpar;
        parameters->codec_type = AVMEDIA_TYPE_VIDEO;
        parameters->codec_id = hevc ? AV_CODEC_ID_HEVC : AV_CODEC_ID_H264;
        // These tags mean the parameter sets live in the sample description, which is part of the
        // header; that is why they must arrive before the first picture.
        parameters->codec_tag = hevc ? MKTAG('h', 'v', 'c', '1') : MKTAG('a', 'v', 'c', '1');
        parameters->width = width;
        parameters->height = height;
        parameters->format = AV_PIX_FMT_YUV420P;
        // Makes one frame last about 1000 ticks: 29.97 frames per second gives 1/29970. The limit
        // of 1000 on the rate keeps the denominator at 1000000 or below.
        stream->time_base = AVRational{1, static_cast<int>(std::lround(1000.0 * frameRate))};
        stream->avg_frame_rate = av_d2q(frameRate, 1000000);
        // Assigned last, so a non-null `stream` means a fully described track.
        muxer->stream = stream;
        *trackIndex = stream->index;
        return AV_ERR_OK;
    });
}

PLATFORM_API OH_AVErrCode OH_AVMuxer_Start(OH_AVMuxer *muxer) {
    return RunVideoEntry("OH_AVMuxer_Start", AV_ERR_INVALID_STATE, [&](std::string &) {
        if (muxer == nullptr) {
            return AV_ERR_INVALID_VAL;
        }
        std::lock_guard<std::mutex> lock(muxer->mutex);
        if (muxer->stream == nullptr || muxer->started) {
            return AV_ERR_INVALID_STATE;
        }
        muxer->started = true;
        return AV_ERR_OK;
    });
}

PLATFORM_API OH_AVErrCode OH_AVMuxer_WriteSampleBuffer(OH_AVMuxer *muxer, uint32_t trackIndex,
                                                       const OH_AVBuffer *sample) {
    return RunVideoEntry("OH_AVMuxer_WriteSampleBuffer", AV_ERR_INVALID_VAL, [&](std::string &args) {
        if (muxer == nullptr || sample == nullptr) {
            return AV_ERR_INVALID_VAL;
        }
        const OH_AVCodecBufferAttr &attr = sample->attr;
        args = "pts " + std::to_string(attr.pts) + " size " + std::to_string(attr.size) + " flags " +
               std::to_string(attr.flags);
        std::lock_guard<std::mutex> lock(muxer->mutex);
        if (!muxer->started || muxer->trailerWritten || muxer->failed) {
            return AV_ERR_INVALID_STATE;
        }
        if (muxer->stream == nullptr || static_cast<int>(trackIndex) != muxer->stream->index) {
            return AV_ERR_INVALID_VAL;
        }
        // Accepted without writing anything, even when an end-of-stream buffer carries bytes. The
        // file is finished by Stop or Destroy, not by this flag.
        if ((attr.flags & AVCODEC_BUFFER_FLAGS_EOS) != 0 || attr.size == 0) {
            return AV_ERR_OK;
        }
        // Summed in 64 bits so the range test cannot be passed by an overflow.
        const int64_t end = static_cast<int64_t>(attr.offset) + attr.size;
        if (attr.offset < 0 || attr.size < 0 || end > static_cast<int64_t>(sample->bytes.size())) {
            return AV_ERR_INVALID_VAL;
        }
        const uint8_t *bytes = sample->bytes.data() + attr.offset;
        if ((attr.flags & AVCODEC_BUFFER_FLAGS_CODEC_DATA) != 0) {
            // Parameter sets become fixed once the header is out. Before that, a second set
            // replaces the first.
            return muxer->headerWritten ? AV_ERR_INVALID_STATE : SetParameterSets(muxer, bytes, attr.size);
        }
        return WritePicture(muxer, bytes, attr);
    });
}

PLATFORM_API OH_AVErrCode OH_AVMuxer_Stop(OH_AVMuxer *muxer) {
    return RunVideoEntry("OH_AVMuxer_Stop", AV_ERR_INVALID_STATE, [&](std::string &) {
        if (muxer == nullptr) {
            return AV_ERR_INVALID_VAL;
        }
        std::lock_guard<std::mutex> lock(muxer->mutex);
        if (!muxer->started || muxer->trailerWritten) {
            return AV_ERR_INVALID_STATE;
        }
        return WriteTrailer(muxer);
    });
}

PLATFORM_API OH_AVErrCode OH_AVMuxer_Destroy(OH_AVMuxer *muxer) {
    return RunVideoEntry("OH_AVMuxer_Destroy", AV_ERR_INVALID_VAL, [&](std::string &) {
        if (muxer == nullptr) {
            return AV_ERR_INVALID_VAL;
        }
        OH_AVErrCode result = AV_ERR_OK;
        {
            // The inner scope releases the lock before the delete, since the mutex is a member of
            // the muxer.
            std::lock_guard<std::mutex> lock(muxer->mutex);
            // Finishes the file of a muxer that was started but never stopped. A failure here is
            // returned, yet the muxer is deleted all the same, so the caller must not use it
            // again.
            if (muxer->started && !muxer->trailerWritten) {
                result = WriteTrailer(muxer);
            }
        }
        delete muxer;
        return result;
    });
}

}  // extern "C"
