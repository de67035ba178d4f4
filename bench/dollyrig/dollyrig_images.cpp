// dollyrig's image hot paths against Debian's OpenCV on the same buffers, in the same run, both on one
// thread. Targets: ResizeArea<unsigned char> 4000 x 3000 x 3 -> 1024 x 768 within 1.5x of cvResize(..., 3);
// cvtColor code 5 on 4000 x 3000 within 1.5x of cvCvtColor code 5; DepthPredictor::Process on a
// 4000 x 3000 photo with the stand-in model within 100 ms.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <stdlib.h>

#include <random>
#include <vector>

#include "dollyrig/core/depth/depth_predictor.h"
#include "dollyrig/core/images/color_convert.h"
#include "dollyrig/core/images/image_resize.h"

namespace {

using namespace OHOS::Media::Camera;

constexpr int kRows = 3000;
constexpr int kCols = 4000;

// The binding's OpenCV, loaded once from the repository's device/ folder, limited to one thread.
bool OpencvReady() {
    // The static runs this once per process, so a failed load is remembered too and both OpenCV
    // benchmarks are skipped.
    static const bool ready = [] {
        // The final 0 keeps a DEVICE_ROOT already set in the environment.
        setenv("DEVICE_ROOT", DOLLYRIG_BENCH_DEVICE_ROOT, 0);
        COLOR_CONVERT::loadOpencvFunc();
        if (COLOR_CONVERT::getOpencvOpenFlag() != 1) return false;
        // RTLD_NOLOAD gives a handle only if the library is already in the process, so the thread
        // limit reaches the copy the binding loaded and never pulls in a second one.
        void *core = dlopen("libopencv_core.so.406", RTLD_NOW | RTLD_NOLOAD);
        auto setThreads = core == nullptr ? nullptr : reinterpret_cast<void (*)(int)>(dlsym(core, "cvSetNumThreads"));
        if (setThreads != nullptr) setThreads(1);
        // Without the thread limit the comparison would be uneven, so OpenCV counts as not ready.
        return setThreads != nullptr;
    }();
    return ready;
}

Mat<unsigned char> RandomImage(int rows, int cols, int channels) {
    Mat<unsigned char> image;
    image.Create(rows, cols, channels, channels == 4 ? FORMAT_BGRA : FORMAT_BGR);
    // The fixed seed gives both sides of a comparison the same pixels, on every run.
    std::mt19937 random(7);
    // Drawn as int because the standard does not allow a char type for this distribution.
    std::uniform_int_distribution<int> byte(0, 255);
    for (size_t i = 0; i < image.ValueCount(); ++i) image.data[i] = static_cast<unsigned char>(byte(random));
    return image;
}

// An OpenCV header over a Mat's bytes, released at scope end.
struct CvView {
    _IplImage *header = nullptr;
    // The data pointer is captured here, so the Mat must already be created, must not be
    // reallocated while the view lives, and must outlive it.
    explicit CvView(Mat<unsigned char> &mat) {
        header = COLOR_CONVERT::opencvCreateImageHeader({mat.cols, mat.rows}, CV_DEPTH_8U, mat.channels);
        // The last argument is the row step in bytes, for rows without padding: 4000 columns of 3
        // channels give 12000.
        if (header != nullptr) COLOR_CONVERT::opencvSetData(header, mat.data, mat.cols * mat.channels);
    }
    ~CvView() { COLOR_CONVERT::opencvReleaseImageHeader(&header); }
    // A copy would release the same header twice.
    CvView(const CvView &) = delete;
    CvView &operator=(const CvView &) = delete;
};

void BM_ResizeAreaBytes(benchmark::State &state) {
    Mat<unsigned char> src = RandomImage(kRows, kCols, 3);
    Mat<unsigned char> dst;
    // Rows come first, so this is 1024 wide and 768 high. Both axes shrink by 3.90625, so output
    // pixels cover fractions of source pixels. Creating it before the loop keeps this allocation
    // out of the timing.
    dst.Create(768, 1024, 3, FORMAT_BGR);
    for (auto _ : state) {
        ResizeArea(src, dst);
        benchmark::DoNotOptimize(dst.data);
    }
}
BENCHMARK(BM_ResizeAreaBytes)->Unit(benchmark::kMillisecond);

void BM_OpencvResizeArea(benchmark::State &state) {
    // Checked before the images are built, so a skipped run does not fill 36 million random bytes.
    if (!OpencvReady()) {
        state.SkipWithError("OpenCV 4.6 is not linked under device/");
        return;
    }
    Mat<unsigned char> src = RandomImage(kRows, kCols, 3);
    Mat<unsigned char> dst;
    dst.Create(768, 1024, 3, FORMAT_BGR);
    CvView in(src), out(dst);
    for (auto _ : state) {
        COLOR_CONVERT::opencvResize(in.header, out.header, CV_INTER_AREA);
        benchmark::DoNotOptimize(dst.data);
    }
}
BENCHMARK(BM_OpencvResizeArea)->Unit(benchmark::kMillisecond);

void BM_CvtColorSwapRedBlue(benchmark::State &state) {
    Mat<unsigned char> src = RandomImage(kRows, kCols, 4);
    Mat<unsigned char> dst;
    // Same size and channel count as the source, as only the channel order changes.
    dst.Create(kRows, kCols, 4, FORMAT_RGBA);
    for (auto _ : state) {
        COLOR_CONVERT::cvtColor(src, dst, COLOR_CONVERT::CODE_BGRA2RGBA);
        benchmark::DoNotOptimize(dst.data);
    }
}
BENCHMARK(BM_CvtColorSwapRedBlue)->Unit(benchmark::kMillisecond);

void BM_OpencvCvtColorSwapRedBlue(benchmark::State &state) {
    if (!OpencvReady()) {
        state.SkipWithError("OpenCV 4.6 is not linked under device/");
        return;
    }
    Mat<unsigned char> src = RandomImage(kRows, kCols, 4);
    Mat<unsigned char> dst;
    dst.Create(kRows, kCols, 4, FORMAT_RGBA);
    // Declared after the Mats, so the headers are released before the pixels they point to.
    CvView in(src), out(dst);
    for (auto _ : state) {
        COLOR_CONVERT::opencvCvtColor(in.header, out.header, COLOR_CONVERT::CODE_BGRA2RGBA);
        benchmark::DoNotOptimize(dst.data);
    }
}
BENCHMARK(BM_OpencvCvtColorSwapRedBlue)->Unit(benchmark::kMillisecond);

void BM_DepthPredictorProcess(benchmark::State &state) {
    // Repeated from OpencvReady, which does not run when a filter selects this benchmark alone.
    setenv("DEVICE_ROOT", DOLLYRIG_BENCH_DEVICE_ROOT, 0);
    OHOS::Media::depth::DepthPredictor predictor;
    // Done once outside the loop, so the time for building the model is not measured.
    if (predictor.Initialize(nullptr, "./") != 0) {
        state.SkipWithError("the depth model under device/ did not build");
        return;
    }
    Mat<unsigned char> photo = RandomImage(kRows, kCols, 3);
    for (auto _ : state) {
        // A fresh Mat each time, so its setup and release are part of the measured time.
        Mat<float> depth;
        if (predictor.Process(photo, &depth) != 0) {
            state.SkipWithError("prediction failed");
            // SkipWithError does not leave the loop by itself.
            break;
        }
        benchmark::DoNotOptimize(depth.data);
    }
}
BENCHMARK(BM_DepthPredictorProcess)->Unit(benchmark::kMillisecond);

}  // namespace
