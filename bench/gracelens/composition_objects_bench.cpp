// The execute step of animal composition requests (one whole dog with its head, two cats, and a person
// with a cat, with a 512 x 512 mask) on each screen shape. Target: at most 1 ms each (the sync request runs it on the
// JavaScript thread). Each iteration copies the request first, as the module parses a fresh one per call.
#include <benchmark/benchmark.h>
#include <hilog/log.h>

#include <cstdint>

#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/composition_request.h"
#include "aesthetic/interface/records/composition_data.h"
#include "platform/testing.h"

namespace {

// Times the composition step on fixed requests that combine three kinds of subject with four
// screen settings. Each registered function is a thin wrapper that passes its screen, fold flag
// and subjects to run(). That builds the request once through animalRequest(), then copies and
// executes it in the timed loop. Nothing is read from disk, and the same combination always gives
// the same input, so differences between the figures come from the subject, the screen or the
// flag.
enum class Subjects { Dog, TwoCats, PersonWithCat };

// All rectangles are in pixels of the 4000 x 3000 photo, given as left, top, width and height.
// Changing the photo size means rescaling them and the mask bounds below.
AestheticCompositionData animalRequest(Point screen, bool smallFold, Subjects subjects) {
    AestheticCompositionData data;
    data.deviceInfo = screen;
    data.pixelMapInfo = Point{4000, 3000, 0.0};
    // Both sizes are equal, so the request describes a photo that has not been scaled down from
    // its original.
    data.originPixelMapInfo = data.pixelMapInfo;
    data.isSmallFold = smallFold;
    data.metadata.imageType = 1;
    if (subjects == Subjects::TwoCats) {
        // The body and head lists run in parallel: each head lies inside the body at the same
        // index, for example x 1200 to 1500 within 1100 to 1700.
        data.metadata.animalMetadata.catRects = {Rect{1100, 1000, 600, 900}, Rect{2200, 1100, 500, 800}};
        data.metadata.animalMetadata.catHeadRects = {Rect{1200, 1000, 300, 300}, Rect{2300, 1100, 250, 250}};
    } else if (subjects == Subjects::PersonWithCat) {
        // Replaces the 1 set above, which stands for the two animal-only cases.
        data.metadata.imageType = 4;
        Face face;
        face.rect = Rect{1500, 1000, 200, 200};
        // The five points all lie inside the face rectangle, x 1500 to 1700 and y 1000 to 1200,
        // and the head rectangle below encloses that face in turn.
        face.points = {Point{1540, 1060, 0.0}, Point{1660, 1060, 0.0}, Point{1600, 1120, 0.0}, Point{1550, 1160, 0.0},
                       Point{1650, 1160, 0.0}};
        data.metadata.humanMetadata.faces = {face};
        data.metadata.humanMetadata.headRects = {Rect{1480, 950, 240, 260}};
        data.metadata.animalMetadata.catRects = {Rect{1850, 1100, 400, 600}};
        data.metadata.animalMetadata.catHeadRects = {Rect{1900, 1100, 200, 200}};
    } else {
        data.metadata.animalMetadata.dogRects = {Rect{1500, 900, 1500, 1200}};
        data.metadata.animalMetadata.dogHeadRects = {Rect{1700, 1000, 400, 400}};
    }
    // The segment is the same for all subjects and matches the dog's body rectangle, so with the
    // cats it does not follow their outlines.
    SegEffectResult &seg = data.metadata.segInfo;
    seg.status = 0;
    seg.segRect = Rect{1500, 900, 1500, 1200};
    // These bounds are segRect scaled to a 512-wide mask. Across, 1500 / 4000 * 512 = 192 and 3000
    // / 4000 * 512 = 384; down, 900 / 3000 * 512 = 153.6 and 2100 / 3000 * 512 = 358.4, both
    // rounded up. The end values are exclusive, and rows are stored one after another.
    for (int32_t y = 154; y < 359; ++y) {
        for (int32_t x = 192; x < 384; ++x) {
            seg.smallMask[static_cast<size_t>(y) * kMaskSide + static_cast<size_t>(x)] = 255;
        }
    }
    return data;
}

void run(benchmark::State &state, Point screen, bool smallFold, Subjects subjects = Subjects::Dog) {
    platform::testing::Reset();
    // Comes after Reset() so that the reset cannot undo the log level chosen for the timed loop.
    platform::testing::SetLoggable(AC_LOG_TAG, LOG_ERROR);
    const AestheticCompositionData request = animalRequest(screen, smallFold, subjects);
    for (auto _ : state) {
        // The call writes its result into the object it is given, so a fresh copy keeps one
        // iteration's output from becoming the next one's input. The copy is timed along with the
        // call.
        AestheticCompositionData data = request;
        getAestheticCompositionResultExecuteCB(data);
        benchmark::DoNotOptimize(data.compositionResult.cropRect);
    }
}

void BM_AnimalThin(benchmark::State &state) { run(state, Point{1080, 2340, 0.0}, false); }
void BM_AnimalSquare(benchmark::State &state) { run(state, Point{1000, 1000, 0.0}, false); }
// Same screen as BM_AnimalSquare; only the small-fold flag differs, so the pair shows what that
// flag costs.
void BM_AnimalSmallSquare(benchmark::State &state) { run(state, Point{1000, 1000, 0.0}, true); }
void BM_AnimalWide(benchmark::State &state) { run(state, Point{2720, 1260, 0.0}, false); }

void BM_TwoCatsThin(benchmark::State &state) { run(state, Point{1080, 2340, 0.0}, false, Subjects::TwoCats); }
void BM_TwoCatsSquare(benchmark::State &state) { run(state, Point{1000, 1000, 0.0}, false, Subjects::TwoCats); }
void BM_TwoCatsSmallSquare(benchmark::State &state) { run(state, Point{1000, 1000, 0.0}, true, Subjects::TwoCats); }
void BM_TwoCatsWide(benchmark::State &state) { run(state, Point{2720, 1260, 0.0}, false, Subjects::TwoCats); }
void BM_HybridThin(benchmark::State &state) { run(state, Point{1080, 2340, 0.0}, false, Subjects::PersonWithCat); }
void BM_HybridSquare(benchmark::State &state) { run(state, Point{1000, 1000, 0.0}, false, Subjects::PersonWithCat); }
void BM_HybridSmallSquare(benchmark::State &state) {
    run(state, Point{1000, 1000, 0.0}, true, Subjects::PersonWithCat);
}
void BM_HybridWide(benchmark::State &state) { run(state, Point{2720, 1260, 0.0}, false, Subjects::PersonWithCat); }

// Reported in microseconds, so the 1 ms target reads as 1000.
BENCHMARK(BM_AnimalThin)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimalSquare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimalSmallSquare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimalWide)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwoCatsThin)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwoCatsSquare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwoCatsSmallSquare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwoCatsWide)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HybridThin)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HybridSquare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HybridSmallSquare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HybridWide)->Unit(benchmark::kMicrosecond);

}  // namespace
