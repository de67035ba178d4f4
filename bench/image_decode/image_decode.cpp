// A 2560 x 1600 photo-like picture decoded through the image source (OH_ImageSourceNative into a pixel
// map) against the libraries' own decoders on the same bytes in the same run: libjpeg-turbo's
// tjDecompress2 for a baseline JPEG, libpng's simplified read API for a PNG. Each peer decodes into
// memory it allocates per picture, as the image source does. "peer_ratio" is the image source's time
// over the peer's (interleaved, so a change in machine load affects both).
#include <benchmark/benchmark.h>
#include <multimedia/image_framework/image/image_source_native.h>
#include <multimedia/image_framework/image/pixelmap_native.h>
#include <png.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Both encoders, the gradients and the JPEG peer's buffer use this size; the PNG peer takes its
// size from the file header instead.
constexpr int kWidth = 2560;
constexpr int kHeight = 1600;

using Timer = std::chrono::steady_clock;

// Smooth gradients with a little noise: compresses like a photo rather than a flat fill.
const std::vector<uint8_t> &Picture() {
    // The static is filled on the first call and shared afterwards, so the JPEG and the PNG are
    // encoded from the same pixels.
    static const std::vector<uint8_t> rgba = [] {
        std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
        uint32_t noise = 12345;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                noise = noise * 1664525u + 1013904223u;
                // The top four bits of the generator give 0 to 15, so the jitter runs from -8 to
                // 7.
                const int jitter = static_cast<int>(noise >> 28) - 8;
                uint8_t *p = &pixels[(static_cast<size_t>(y) * kWidth + x) * 4];
                // Masking wraps instead of clamping: at x = 0 a jitter of -3 gives 253, and at x =
                // 2559 the gradient is 254, so a jitter of 7 gives 261, stored as 5.
                p[0] = static_cast<uint8_t>((x * 255 / kWidth + jitter) & 0xff);
                p[1] = static_cast<uint8_t>((y * 255 / kHeight + jitter) & 0xff);
                p[2] = static_cast<uint8_t>(((x + y) * 127 / kWidth + jitter) & 0xff);
                p[3] = 255;
            }
        }
        return pixels;
    }();
    return rgba;
}

std::vector<uint8_t> BaselineJpeg() {
    tjhandle encoder = tjInitCompress();
    // A null pointer with size 0 makes tjCompress2 allocate the output itself. That memory belongs
    // to the library, so it is copied into the vector and released with tjFree.
    unsigned char *jpeg = nullptr;
    unsigned long size = 0;
    const int failed =
        tjCompress2(encoder, Picture().data(), kWidth, 0, kHeight, TJPF_RGBA, &jpeg, &size, TJSAMP_420, 90, 0);
    std::vector<uint8_t> bytes;
    // On failure the vector stays empty, which RunAgainstPeer reports as an error instead of
    // timing it.
    if (failed == 0) {
        bytes.assign(jpeg, jpeg + size);
    }
    tjFree(jpeg);
    tjDestroy(encoder);
    return bytes;
}

std::vector<uint8_t> RgbaPng() {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kWidth;
    image.height = kHeight;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // This is a libpng macro that takes the addresses of `image` and `size` itself, hence no
    // ampersands. It does a full encode just to learn the size, so the picture is compressed
    // twice, outside the timed loop.
    if (!png_image_write_get_memory_size(image, size, 0, Picture().data(), 0, nullptr)) {
        return {};
    }
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, Picture().data(), 0, nullptr)) {
        return {};
    }
    // The second call stores the number of bytes actually written in `size`; trimming keeps unused
    // tail bytes out of the file.
    bytes.resize(size);
    return bytes;
}

// An image source over `bytes`, read from a file as the source reads every picture.
OH_ImageSourceNative *SourceOf(const std::vector<uint8_t> &bytes, const char *suffix) {
    std::string path = "/tmp/image_decode_bench_XXXXXX";
    path += suffix;
    // mkstemps replaces the six X characters in place, so it needs a writable buffer and the
    // length of what follows them: 4 for ".jpg".
    const int fd = mkstemps(path.data(), static_cast<int>(std::string(suffix).size()));
    if (fd < 0) {
        return nullptr;
    }
    // A short write counts as a failure, so a truncated picture is never handed to the image
    // source.
    const bool written = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    close(fd);
    OH_ImageSourceNative *source = nullptr;
    if (!written || OH_ImageSourceNative_CreateFromUri(path.data(), path.size(), &source) != IMAGE_SUCCESS) {
        source = nullptr;
    }
    // The name is removed whether or not the source was created, so runs leave no files behind in
    // /tmp.
    unlink(path.c_str());
    return source;
}

bool SourceDecode(OH_ImageSourceNative *source, OH_DecodingOptions *options) {
    OH_PixelmapNative *pixelmap = nullptr;
    if (OH_ImageSourceNative_CreatePixelmap(source, options, &pixelmap) != IMAGE_SUCCESS) {
        return false;
    }
    benchmark::DoNotOptimize(pixelmap);
    // The release is inside the timed span on purpose of symmetry: the peers also free their
    // pixels before their end time is taken.
    OH_PixelmapNative_Release(pixelmap);
    return true;
}

// Runs the image source's decode and the peer's in turn each iteration and reports their ratio.
template <typename Peer>
void RunAgainstPeer(benchmark::State &state, const std::vector<uint8_t> &bytes, const char *suffix, Peer &&peer) {
    // An empty vector is how both encoders signal failure.
    if (bytes.empty()) {
        state.SkipWithError("could not make the picture");
        return;
    }
    OH_ImageSourceNative *source = SourceOf(bytes, suffix);
    OH_DecodingOptions *options = nullptr;
    if (source == nullptr || OH_DecodingOptions_Create(&options) != IMAGE_SUCCESS ||
        OH_DecodingOptions_SetPixelFormat(options, PIXEL_FORMAT_RGBA_8888) != IMAGE_SUCCESS) {
        state.SkipWithError("could not open the image source");
        return;
    }
    double sourceSeconds = 0;
    double peerSeconds = 0;
    for (auto _ : state) {
        const auto start = Timer::now();
        const bool decoded = SourceDecode(source, options);
        const auto middle = Timer::now();
        const bool peerDecoded = peer(bytes);
        const auto end = Timer::now();
        // Both results are checked after the last clock read, so the checks are not timed.
        // Breaking out, rather than returning, still reaches the releases below.
        if (!decoded || !peerDecoded) {
            state.SkipWithError("a decode failed");
            break;
        }
        const double seconds = std::chrono::duration<double>(middle - start).count();
        sourceSeconds += seconds;
        peerSeconds += std::chrono::duration<double>(end - middle).count();
        // Only the image source's time becomes the iteration time; the peer shows up solely in the
        // counters.
        state.SetIterationTime(seconds);
    }
    // This is a ratio of sums, not a mean of ratios: totals of 300 ms and 200 ms give 1.5, and
    // values above 1 mean the image source is slower.
    state.counters["peer_ratio"] = sourceSeconds / peerSeconds;
    state.counters["peer_ms"] = 1e3 * peerSeconds / static_cast<double>(state.iterations());
    OH_DecodingOptions_Release(options);
    OH_ImageSourceNative_Release(source);
}

void BM_JpegImageSourceAgainstTurboJpeg(benchmark::State &state) {
    // The library may call this function several times while it settles on an iteration count; the
    // static keeps the encode to one run.
    static const std::vector<uint8_t> jpeg = BaselineJpeg();
    tjhandle decoder = tjInitDecompress();
    RunAgainstPeer(state, jpeg, ".jpg", [&](const std::vector<uint8_t> &bytes) {
        // Allocating here, not outside the lambda, puts the peer's allocation and release in its
        // time. The decoder handle is reused across iterations and is not timed.
        std::unique_ptr<uint8_t[]> pixels(new uint8_t[static_cast<size_t>(kWidth) * kHeight * 4]);
        const int failed = tjDecompress2(decoder, bytes.data(), static_cast<unsigned long>(bytes.size()), pixels.get(),
                                         kWidth, 0, kHeight, TJPF_RGBA, 0);
        benchmark::DoNotOptimize(pixels.get());
        return failed == 0;
    });
    tjDestroy(decoder);
}

void BM_PngImageSourceAgainstLibpng(benchmark::State &state) {
    static const std::vector<uint8_t> png = RgbaPng();
    RunAgainstPeer(state, png, ".png", [](const std::vector<uint8_t> &bytes) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
            return false;
        }
        // The header read fills in the dimensions and the file's own format. The format must be
        // overridden before PNG_IMAGE_SIZE and the final read, since both depend on it.
        image.format = PNG_FORMAT_RGBA;
        std::unique_ptr<uint8_t[]> pixels(new uint8_t[PNG_IMAGE_SIZE(image)]);
        const bool read = png_image_finish_read(&image, nullptr, pixels.get(), 0, nullptr) != 0;
        benchmark::DoNotOptimize(pixels.get());
        png_image_free(&image);
        return read;
    });
}

}  // namespace

// Manual time is required because RunAgainstPeer times the two decodes itself; the default clock
// would count the peer's decode as well.
BENCHMARK(BM_JpegImageSourceAgainstTurboJpeg)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngImageSourceAgainstLibpng)->UseManualTime()->Unit(benchmark::kMillisecond);
