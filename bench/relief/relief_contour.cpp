// The contour relief of imageTo3dMesh, which runs on the JavaScript thread.
// - ComputeSDF of a 1024 x 1024 disc mask against OpenCV's exact distance transform (cvDistTransform,
//   L2 with the precise mask, one thread, once for each sign), bound at run time from Debian's
//   libopencv_imgproc.so.406: the target is at most 1.5 times OpenCV's time.
// - FindContours of a 512 x 512 mask with 2,000 five-pixel "Λ" shapes (walks that never close and
//   would take W·H steps each) against the same mask with 2,000 five-pixel blobs: at most 2 times.
// - Export3dMesh of the 1024 x 1024 disc at xyStep 4 and 1, with the flat mesh's FindPoint calls and
//   its triangulation timed alone beside it.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "relief/triangulation/contours_handler.h"
#include "relief/triangulation/image_to_mesh.h"
#include "relief/triangulation/triangulator.h"

namespace {

using kzo::mlw::ContoursHandler;
using kzo::mlw::ImageToMeshImpl;
using kzo::mlw::Vector2;
using kzo::mlw::Vector3;

// Times the stages that turn a mask into a relief mesh, on synthetic pictures built in memory: the
// signed distance field, contour tracing, the whole export, and two of the export's inner steps
// alone. The disc from DiscMask feeds both distance benchmarks and, with its values swapped, the
// export and the flat mesh. CaptureFlatMesh runs the contour steps once, untimed, and hands its
// points and edges to the last two benchmarks, which replay them. Inputs are built before each
// timing loop, so only the work under test is measured.
constexpr uint32_t kDiscSide = 1024;

// Row-major mask with a disc centred on pixel (512, 512). The test is strict: (911, 512) lies 399
// away and gets the inside value, while (912, 512) lies exactly 400 away and gets the outside
// value.
std::vector<uint8_t> DiscMask(uint8_t inside, uint8_t outside) {
    std::vector<uint8_t> mask(size_t{kDiscSide} * kDiscSide, outside);
    for (uint32_t y = 0; y < kDiscSide; ++y) {
        for (uint32_t x = 0; x < kDiscSide; ++x) {
            if (std::hypot(x - 512.0, y - 512.0) < 400.0) {
                mask[size_t{y} * kDiscSide + x] = inside;
            }
        }
    }
    return mask;
}

void BM_ComputeSDF(benchmark::State &state) {
    const std::vector<uint8_t> mask = DiscMask(255, 0);
    ContoursHandler handler;
    for (auto _ : state) {
        benchmark::DoNotOptimize(handler.ComputeSDF(mask, kDiscSide, kDiscSide));
    }
}
BENCHMARK(BM_ComputeSDF)->Unit(benchmark::kMillisecond);

// OpenCV's C interface, bound by name: the matrix header is filled by cvInitMatHeader in room we own.
struct OpenCv {
    using InitMatHeader = void *(*)(void *, int, int, int, void *, int);
    using DistTransform = void (*)(const void *, void *, int, int, const float *, void *, int);
    using SetNumThreads = void (*)(int);
    InitMatHeader initMatHeader = nullptr;
    DistTransform distTransform = nullptr;
    bool loaded = false;

    // If either library is missing, loaded stays false and the function pointers stay null, so
    // callers must test loaded first. The library handles are not closed, which keeps the pointers
    // valid.
    OpenCv() {
        void *core = dlopen("libopencv_core.so.406", RTLD_NOW);
        void *imgproc = dlopen("libopencv_imgproc.so.406", RTLD_NOW);
        if (core == nullptr || imgproc == nullptr) {
            return;
        }
        initMatHeader = reinterpret_cast<InitMatHeader>(dlsym(core, "cvInitMatHeader"));
        distTransform = reinterpret_cast<DistTransform>(dlsym(imgproc, "cvDistTransform"));
        auto setThreads = reinterpret_cast<SetNumThreads>(dlsym(core, "cvSetNumThreads"));
        // One missing symbol counts as not loaded, so the thread limit is set only when the
        // comparison can run.
        loaded = initMatHeader != nullptr && distTransform != nullptr && setThreads != nullptr;
        if (loaded) {
            setThreads(1);
        }
    }
};

void BM_OpenCvDistTransformBothSigns(benchmark::State &state) {
    // Static, so the libraries are opened once even though the framework may call this function
    // several times while it settles the iteration count.
    static OpenCv cv;
    if (!cv.loaded) {
        state.SkipWithError("libopencv_imgproc.so.406 not found");
        return;
    }
    constexpr int k8UC1 = 0;
    constexpr int k32FC1 = 5;
    constexpr int kDistL2 = 2;
    constexpr int kMaskPrecise = 0;
    std::vector<uint8_t> inside = DiscMask(255, 0);
    std::vector<uint8_t> outside = DiscMask(0, 255);
    std::vector<float> toBackground(size_t{kDiscSide} * kDiscSide);
    std::vector<float> toForeground(size_t{kDiscSide} * kDiscSide);
    // Room for four matrix headers. Each row is 256 bytes, a multiple of 16, so every header keeps
    // the array's 16-byte alignment.
    alignas(16) unsigned char headers[4][256] = {};
    const int side = static_cast<int>(kDiscSide);
    // The last argument is the row stride in bytes: 1024 for the byte masks, 4096 for the float
    // results. The headers point into the vectors, which must therefore not be resized while the
    // headers are in use.
    cv.initMatHeader(headers[0], side, side, k8UC1, inside.data(), side);
    cv.initMatHeader(headers[1], side, side, k8UC1, outside.data(), side);
    cv.initMatHeader(headers[2], side, side, k32FC1, toBackground.data(), side * 4);
    cv.initMatHeader(headers[3], side, side, k32FC1, toForeground.data(), side * 4);
    std::vector<float> sdf(size_t{kDiscSide} * kDiscSide);
    for (auto _ : state) {
        cv.distTransform(headers[0], headers[2], kDistL2, kMaskPrecise, nullptr, nullptr, 0);
        cv.distTransform(headers[1], headers[3], kDistL2, kMaskPrecise, nullptr, nullptr, 0);
        for (size_t i = 0; i < sdf.size(); ++i) {
            // Each transform gives nonzero pixels their distance to the nearest zero pixel, so the
            // two are joined into one field, positive in the disc and negative outside. The centre
            // gets +400 and pixel (912, 512) gets -1. The join is timed, since it belongs to the
            // cost of a signed field.
            sdf[i] = inside[i] != 0 ? toBackground[i] : -toForeground[i];
        }
        benchmark::DoNotOptimize(sdf.data());
    }
}
BENCHMARK(BM_OpenCvDistTransformBothSigns)->Unit(benchmark::kMillisecond);

// 2,000 shapes of five pixels on a 40 x 50 lattice of 12-pixel cells.
std::vector<uint8_t> ShapesMask(bool lambda) {
    constexpr uint32_t kSide = 512;
    std::vector<uint8_t> mask(size_t{kSide} * kSide, 0);
    int placed = 0;
    for (uint32_t cy = 0; cy + 12 <= kSide && placed < 2000; cy += 12) {
        for (uint32_t cx = 0; cx + 12 <= kSide && placed < 2000; cx += 12, ++placed) {
            // Offsets are {x, y}. The lambda's pixels touch only at their corners, while the blob
            // is a plus sign joined along edges. Both set five pixels, so the masks differ in
            // shape and not in the amount of foreground.
            const int lambdaShape[5][2] = {{0, 2}, {1, 1}, {2, 0}, {3, 1}, {4, 2}};
            const int blob[5][2] = {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}};
            // Both arrays need the same type, int[5][2], or the conditional would yield a pointer
            // that the range loop can't walk.
            for (const auto &p : lambda ? lambdaShape : blob) {
                // The offset of 4 keeps shapes off the cell borders. A lambda covers columns 4 to
                // 8 of its cell and the next starts at 16, leaving seven empty columns, so
                // neighbours never merge.
                mask[size_t{cy + 4 + p[1]} * kSide + cx + 4 + p[0]] = 255;
            }
        }
    }
    return mask;
}

void BM_FindContours(benchmark::State &state) {
    const bool lambda = state.range(0) != 0;
    const std::vector<uint8_t> mask = ShapesMask(lambda);
    ContoursHandler handler;
    std::vector<std::vector<Vector2>> contours;
    std::vector<kzo::mlw::Hierarchy> hierarchy;
    for (auto _ : state) {
        handler.FindContours(mask, 512, 512, contours, hierarchy);
        benchmark::DoNotOptimize(contours.data());
    }
    state.SetLabel(lambda ? "2000 lambdas" : "2000 blobs");
}
BENCHMARK(BM_FindContours)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

std::vector<uint8_t> DiscPicture() { return DiscMask(0, 255); }

// Returns the mesher it was given, so a call can be chained. The export and the flat mesh share
// these settings, which keeps their timings comparable; only the step varies.
ImageToMeshImpl &Configure(ImageToMeshImpl &mesher, uint32_t step) {
    mesher.SetXYStep(step);
    mesher.SetZStep(1);
    mesher.SetThickness(8.0f);
    mesher.SetExpand(1.0f, 1.0f, 1.0f);
    mesher.SetSmoothStep(1);
    return mesher;
}

void BM_Export3dMesh(benchmark::State &state) {
    const auto step = static_cast<uint32_t>(state.range(0));
    const std::vector<uint8_t> picture = DiscPicture();
    size_t vertexCount = 0;
    for (auto _ : state) {
        // A new mesher and empty outputs in each iteration, so construction is part of the
        // measured time and nothing carries over.
        ImageToMeshImpl mesher(picture, kDiscSide, kDiscSide, 1);
        std::vector<float> vertices, normals;
        std::vector<uint32_t> indices;
        Vector3 size;
        Configure(mesher, step).Export3dMesh(vertices, normals, indices, 1.0f, size);
        vertexCount = vertices.size() / 3;
    }
    state.counters["vertices"] = static_cast<double>(vertexCount);
}
BENCHMARK(BM_Export3dMesh)->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond);

// The flat mesh of one export, kept to time its FindPoint calls and its triangulation alone.
struct FlatMesh {
    std::vector<Vector2> points;  // in the order FindPoint first saw them
    // Same order as points, because the edges refer to vertices by index.
    std::vector<kzo::mlw::Vertex<float>> vertices;
    std::vector<kzo::mlw::Edge> edges;
};

FlatMesh CaptureFlatMesh(uint32_t step) {
    ImageToMeshImpl mesher(DiscPicture(), kDiscSide, kDiscSide, 1);
    Configure(mesher, step);
    ContoursHandler handler;
    std::vector<uint8_t> binary(size_t{kDiscSide} * kDiscSide);
    handler.Threshold(mesher.imageData, binary, kDiscSide, kDiscSide, 127, true);
    handler.DilateImage(binary, kDiscSide, kDiscSide, 1.0f);
    std::vector<std::vector<Vector2>> contours;
    std::vector<kzo::mlw::Hierarchy> hierarchy;
    handler.FindContours(binary, kDiscSide, kDiscSide, contours, hierarchy);
    const std::vector<float> sdf = handler.ComputeSDF(binary, kDiscSide, kDiscSide);
    for (uint32_t y = 0; y < kDiscSide; y += step) {
        for (uint32_t x = 0; x < kDiscSide; x += step) {
            // Samples must lie deeper inside than half a step plus one pixel: more than 3 at step
            // 4, more than 1.5 at step 1. This keeps grid points away from the outline.
            if (sdf[size_t{y} * kDiscSide + x] > static_cast<float>(step) * 0.5f + 1.0f) {
                mesher.FindPoint(static_cast<float>(x), static_cast<float>(y));
            }
        }
    }
    FlatMesh flat;
    for (size_t i = 0; i < contours.size(); ++i) {
        // Fewer than three points enclose no area.
        if (contours[i].size() < 3) {
            continue;
        }
        kzo::mlw::ComponentVertexInfo info;
        mesher.ProcessContour(info, contours[i]);
        for (const auto &ring : info.rings) {
            // The modulo closes the ring: with four entries the edges run 0-1, 1-2, 2-3 and 3-0.
            // An empty ring adds none.
            for (size_t k = 1; k <= ring.size(); ++k) {
                flat.edges.emplace_back(ring[k - 1], ring[k % ring.size()]);
            }
        }
    }
    // Read after both the grid samples and the contours have gone through the mesher, so that the
    // ring indices have their points in the copy.
    flat.points = mesher.planarVertices;
    for (const Vector2 &p : flat.points) {
        flat.vertices.push_back({p.x, p.y});
    }
    return flat;
}

void BM_FlatMeshFindPoint(benchmark::State &state) {
    const FlatMesh flat = CaptureFlatMesh(static_cast<uint32_t>(state.range(0)));
    for (auto _ : state) {
        // A new mesher each time, so that points found in the previous iteration can't turn
        // insertions into lookups.
        ImageToMeshImpl mesher({0}, kDiscSide, kDiscSide, 1);
        for (const Vector2 &p : flat.points) {
            benchmark::DoNotOptimize(mesher.FindPoint(p.x, p.y));
        }
    }
}
BENCHMARK(BM_FlatMeshFindPoint)->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FlatMeshTriangulation(benchmark::State &state) {
    const FlatMesh flat = CaptureFlatMesh(static_cast<uint32_t>(state.range(0)));
    for (auto _ : state) {
        // Only the triangulator's own work is timed here, on the same captured vertices and edges
        // in every iteration.
        kzo::mlw::Triangulator<float> triangulator;
        benchmark::DoNotOptimize(triangulator.StartTriangulation(flat.vertices, flat.edges));
    }
}
BENCHMARK(BM_FlatMeshTriangulation)->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
