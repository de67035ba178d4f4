// One Lock2Home segment (42 pictures cut out of 60 raw frames, no conversion) through a Recorder,
// against Debian's ffmpeg encoding the same 42 crops with the same codec settings, in the same run.
// Target: the recorder reaches at least 0.9x the anchor's frames per second for each codec.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "dollyrig/core/files/dollyrig_files.h"
#include "dollyrig/core/video/recorder.h"
#include "dollyrig/core/video/video_encoder.h"

namespace {

namespace fs = std::filesystem;
using namespace OHOS::Media::Camera;

// Builds one synthetic clip on first use and times two encoders on the same pictures. The clip
// holds the full-size raw frames for the recorder, which crops them itself, and the already cut
// pictures for ffmpeg. The static behind TheClip() shares both files across the benchmarks and
// also sets DEVICE_ROOT, so each benchmark calls it before doing any work. The benchmark argument
// picks a row of kCodecs, which keeps the two sides on matching codec settings. Both report "fps"
// from wall time, and the two figures are meant to be compared for the same argument.
constexpr int kSrcWidth = 1124;
constexpr int kSrcHeight = 2244;
// Centred in the source: 22 columns are left on each side (22 + 1080 + 22 = 1124) and 42 rows
// above and below (42 + 2160 + 42 = 2244). The offsets and sizes are even, so the crop falls on
// whole samples of the half-size chroma planes.
constexpr CropInfo kCrop{22, 42, 1080, 2160};
constexpr int kRawFrames = 60;
constexpr int kPictures = 42;
// The raw frames Lock2Home encodes: the distinct entries of its slot table.
constexpr int kLock2HomeFrames[kPictures] = {0,  1,  2,  4,  5,  7,  8,  10, 12, 14, 16, 18, 20, 22,
                                             24, 26, 28, 30, 31, 33, 34, 36, 37, 39, 40, 42, 43, 45,
                                             46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59};

// Frame k: diagonal luma ramps and chroma bands that move with k, with a grain that changes per frame.
std::vector<uint8_t> MovingFrame(int k) {
    std::vector<uint8_t> frame(static_cast<size_t>(kSrcWidth) * kSrcHeight * 3 / 2);
    // The xorshift steps below would stay at zero forever from a zero state; this seed is non-zero
    // for every k in use. Seeding from k makes the same frame come out identical in each run.
    uint32_t grain = 2463534242U + static_cast<uint32_t>(k);
    for (int y = 0; y < kSrcHeight; ++y) {
        for (int x = 0; x < kSrcWidth; ++x) {
            grain ^= grain << 13;
            grain ^= grain >> 17;
            grain ^= grain << 5;
            // The sum stays within 40 to 182 (at most 127 + 40 + 15), so the cast to a byte never
            // wraps.
            frame[static_cast<size_t>(y) * kSrcWidth + x] =
                static_cast<uint8_t>(((x + y + 8 * k) & 255) / 2 + 40 + (grain & 15));
        }
    }
    // Planar 4:2:0 layout: the full luma plane, then two chroma planes of a quarter of its size
    // each.
    const size_t luma = static_cast<size_t>(kSrcWidth) * kSrcHeight;
    for (int y = 0; y < kSrcHeight / 2; ++y) {
        for (int x = 0; x < kSrcWidth / 2; ++x) {
            const size_t at = static_cast<size_t>(y) * (kSrcWidth / 2) + x;
            frame[luma + at] = static_cast<uint8_t>(96 + ((y + 4 * k) / 32 % 4) * 16);
            // x - 4 * k can be negative, and C++ division and remainder then keep the sign: x = 0,
            // k = 59 gives -236 / 32 = -7, -7 % 4 = -3, and a value of 96 - 48 = 48. The plane
            // therefore spans 48 to 144, still inside a byte.
            frame[luma + luma / 4 + at] = static_cast<uint8_t>(96 + ((x - 4 * k) / 32 % 4) * 16);
        }
    }
    return frame;
}

std::vector<uint8_t> Crop(const std::vector<uint8_t> &frame) {
    std::vector<uint8_t> out(static_cast<size_t>(kCrop.width) * kCrop.height * 3 / 2);
    (void)VideoEncoder::CropYUVImage(frame.data(), kSrcWidth, kSrcHeight, kCrop, out.data());
    return out;
}

// The scratch device root with the raw frame file, and the 42 crops as one raw .yuv for ffmpeg.
struct Clip {
    fs::path root;
    fs::path crops;
    bool ready = false;

    // On failure `ready` stays false and the benchmarks skip. The output streams are locals, so
    // they are flushed and closed before any benchmark reads the files.
    Clip() {
        char pattern[] = "/tmp/dollyrig_video_bench_XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            return;
        }
        root = pattern;
        // relative_path() drops a leading slash; joining an absolute path with `/` would discard
        // `root` and write outside the scratch directory.
        const fs::path files = root / fs::path(DOLLYRIG_UTILS::kFilesDir).relative_path();
        fs::create_directories(files);
        crops = root / "crops.yuv";
        std::ofstream raw(files / "normalVideo.rgba", std::ios::binary);
        std::ofstream cut(crops, std::ios::binary);
        int next = 0;
        for (int k = 0; k < kRawFrames; ++k) {
            const std::vector<uint8_t> frame = MovingFrame(k);
            raw.write(reinterpret_cast<const char *>(frame.data()), static_cast<std::streamsize>(frame.size()));
            // One pass is enough because kLock2HomeFrames is ascending: frame 3 matches nothing
            // and is skipped, then frame 4 becomes the fourth picture.
            if (next < kPictures && kLock2HomeFrames[next] == k) {
                const std::vector<uint8_t> crop = Crop(frame);
                cut.write(reinterpret_cast<const char *>(crop.data()), static_cast<std::streamsize>(crop.size()));
                ++next;
            }
        }
        ready = raw.good() && cut.good();
        setenv("DEVICE_ROOT", root.c_str(), 1);
    }
    ~Clip() {
        std::error_code ignored;
        // The error_code overload reports a failed removal instead of throwing, which in a
        // destructor would end the process.
        fs::remove_all(root, ignored);
    }
};

const Clip &TheClip() {
    static Clip clip;
    return clip;
}

struct Codec {
    const char *mime;
    // Must agree with the -b:v value in ffmpegArgs, or the two encoders do different amounts of
    // work.
    int64_t bitrate;
    const char *ffmpegArgs;
};

const Codec kCodecs[] = {
    {"video/hevc", 90000000,
     "-c:v libx265 -preset ultrafast -tune zerolatency -profile:v main -g 1 -bf 0 -b:v 90M -threads 4 "
     "-x265-params log-level=none:pools=4:frame-threads=1"},
    {"video/avc", 100000000,
     "-c:v libx264 -preset ultrafast -tune zerolatency -profile:v baseline -g 1 -bf 0 -b:v 100M -threads 4"},
};

void BM_RecorderLock2Home(benchmark::State &state) {
    const Codec &codec = kCodecs[state.range(0)];
    if (!TheClip().ready) {
        state.SkipWithError("no scratch clip");
        return;
    }
    AvcodecInfo info;
    // The path has no scratch root in it, although the file lies below that root; DEVICE_ROOT, set
    // by the clip, names the root.
    info.inputPath = std::string(DOLLYRIG_UTILS::kFilesDir) + "normalVideo.rgba";
    info.codecMime = codec.mime;
    info.width = kCrop.width;
    info.height = kCrop.height;
    info.srcWidth = kSrcWidth;
    info.srcHeight = kSrcHeight;
    info.cropX = kCrop.x;
    info.cropY = kCrop.y;
    info.frameRate = 60.0;
    info.totalFrame = kPictures;
    info.bitrate = codec.bitrate;
    info.pixelFormat = 1;
    info.mode = 2;
    const std::atomic<bool> stop{false};
    for (auto _ : state) {
        Recorder recorder(stop);
        recorder.RecorderInit(info);
        recorder.CreateRecorderProcess()->join();
        // A complete segment leaves at least 43 buffers: one per picture and one more.
        if (recorder.m_outputList.size() < static_cast<size_t>(kPictures + 1)) {
            state.SkipWithError("segment failed");
            break;
        }
        // The buffers outlive the recorder's thread and are released here, inside the timed loop.
        for (OH_AVBuffer *buffer : recorder.m_outputList) {
            (void)OH_AVBuffer_Destroy(buffer);
        }
    }
    // The rate multiplies by the iteration count before dividing by time: 3 iterations in 1.5 s
    // give 42 * 3 / 1.5 = 84 fps.
    state.counters["fps"] = benchmark::Counter(kPictures, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_FfmpegAnchor(benchmark::State &state) {
    const Codec &codec = kCodecs[state.range(0)];
    if (!TheClip().ready) {
        state.SkipWithError("no scratch clip");
        return;
    }
    // The null muxer discards the encoded stream, so no output file is written. Process start-up
    // and reading the crops do count towards ffmpeg's time.
    const std::string command = "ffmpeg -hide_banner -nostdin -v error -f rawvideo -pix_fmt yuv420p -s " +
                                std::to_string(kCrop.width) + "x" + std::to_string(kCrop.height) + " -r 60 -i '" +
                                TheClip().crops.string() + "' -an " + codec.ffmpegArgs + " -f null -";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("ffmpeg failed");
            break;
        }
    }
    state.counters["fps"] = benchmark::Counter(kPictures, benchmark::Counter::kIsIterationInvariantRate);
}

// Argument 0: hevc Main at 90 Mbit/s; 1: avc Baseline at 100 Mbit/s.
BENCHMARK(BM_RecorderLock2Home)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
// Real time is essential here: the encoding happens in a child process, whose CPU time is not
// charged to the benchmark thread.
BENCHMARK(BM_FfmpegAnchor)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
