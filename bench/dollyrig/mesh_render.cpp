// The mesh renderer's frame (setCamera + Process: draw into the multisampled target, resolve, read back)
// at 1124 x 2244 with a 1024 x 1024 texture, against a bare frame on the same context: glClear and
// glReadPixels of a single-sampled RGBA8 framebuffer of the same size. Targets: a 256 x 256-vertex grid
// (130,050 triangles) within 40x the bare frame, a 1024 x 768-vertex grid (about 1.57 million triangles,
// the size of a flat 1024 x 768 depth map's mesh) within 150x. A two-triangle quad is shown for reference.
// The counter "x_bare_frame" is the ratio, measured in the same run.
#include <EGL/egl.h>
#include <GLES3/gl31.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "dollyrig/core/mesh_render_impl.h"

namespace {

using OHOS::Media::Camera::Mesh;
using OHOS::Media::Render::MeshRenderImpl;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1124;
constexpr int kHeight = 2244;
constexpr uint32_t kTextureSide = 1024;
constexpr float kFov = 53.130104F;

// A flat grid of columns x rows vertices at depth 1 that fills the frame from the origin, textured once.
void BuildGrid(Mesh &mesh, uint32_t columns, uint32_t rows) {
    const uint32_t triangles = 2 * (columns - 1) * (rows - 1);
    mesh.Create(columns * rows, triangles);
    const float halfHeight = 0.5F;
    const float halfWidth = halfHeight * kWidth / kHeight;
    for (uint32_t r = 0; r < rows; ++r) {
        for (uint32_t c = 0; c < columns; ++c) {
            const uint32_t v = r * columns + c;
            const float u = static_cast<float>(c) / static_cast<float>(columns - 1);
            const float t = static_cast<float>(r) / static_cast<float>(rows - 1);
            mesh.vertices[3 * v] = (2 * u - 1) * halfWidth;
            mesh.vertices[3 * v + 1] = (1 - 2 * t) * halfHeight;
            mesh.vertices[3 * v + 2] = 1.0F;
            mesh.texCoords[2 * v] = u;
            mesh.texCoords[2 * v + 1] = t;
        }
    }
    uint32_t *index = mesh.triangles;
    for (uint32_t r = 0; r + 1 < rows; ++r) {
        for (uint32_t c = 0; c + 1 < columns; ++c) {
            const uint32_t v = r * columns + c;
            *index++ = v;
            *index++ = v + columns;
            *index++ = v + 1;
            *index++ = v + 1;
            *index++ = v + columns;
            *index++ = v + columns + 1;
        }
    }
    mesh.vertexFloats = static_cast<int32_t>(3 * columns * rows);
    mesh.texCoordFloats = static_cast<int32_t>(2 * columns * rows);
    mesh.indexCount = static_cast<int32_t>(3 * triangles);
    mesh.zNear = 0.465F;
    mesh.texture.width = kTextureSide;
    mesh.texture.height = kTextureSide;
    mesh.texture.data = new uint8_t[static_cast<size_t>(kTextureSide) * kTextureSide * 4];
    std::mt19937 random(11);
    std::generate_n(mesh.texture.data, static_cast<size_t>(kTextureSide) * kTextureSide * 4,
                    [&random] { return static_cast<uint8_t>(random()); });
}

// One renderer and its context for the whole run; the meshes take turns in its vertex buffers.
struct Bench {
    Mesh quad;
    Mesh small;
    Mesh large;
    MeshRenderImpl renderer;
    const Mesh *loaded = nullptr;
    bool ready = false;
    GLuint bareFbo = 0;
    GLuint bareColour = 0;
    std::vector<unsigned char> bareData = std::vector<unsigned char>(static_cast<size_t>(kWidth) * kHeight * 4);
    double bareSeconds = 0;

    Bench() {
        BuildGrid(quad, 2, 2);
        BuildGrid(small, 256, 256);
        BuildGrid(large, 1024, 768);
        ready = renderer.Init(&quad, kWidth, kHeight, static_cast<float>(kWidth) / kHeight) == 0;
        loaded = &quad;
        if (!ready) {
            return;
        }
        glGenFramebuffers(1, &bareFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, bareFbo);
        glGenRenderbuffers(1, &bareColour);
        glBindRenderbuffer(GL_RENDERBUFFER, bareColour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, bareColour);
        ready = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // The median of a few bare frames is the unit of the ratios.
        std::vector<double> times;
        for (int i = 0; i < 15; ++i) {
            const Clock::time_point start = Clock::now();
            BareFrame();
            times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        }
        std::sort(times.begin(), times.end());
        bareSeconds = times[times.size() / 2];
    }

    void BareFrame() {
        glBindFramebuffer(GL_FRAMEBUFFER, bareFbo);
        glViewport(0, 0, kWidth, kHeight);
        glClear(GL_COLOR_BUFFER_BIT);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, bareData.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    void Load(Mesh &mesh) {
        if (loaded == &mesh) {
            return;
        }
        glDeleteBuffers(2, renderer.vbo);
        glDeleteBuffers(1, &renderer.ebo);
        renderer.meshModel = &mesh;
        renderer.OpenGL3DVertexFragInit();
        loaded = &mesh;
    }
};

// Never destroyed: the driver may be gone at exit.
Bench &State() {
    static Bench *bench = new Bench;
    return *bench;
}

void BM_BareFrame(benchmark::State &state) {
    Bench &bench = State();
    if (!bench.ready) {
        state.SkipWithError("no EGL context");
        return;
    }
    for (auto _ : state) {
        bench.BareFrame();
        benchmark::DoNotOptimize(bench.bareData.data());
    }
}
BENCHMARK(BM_BareFrame)->Unit(benchmark::kMillisecond);

void RenderFrames(benchmark::State &state, Mesh Bench::*mesh) {
    Bench &bench = State();
    if (!bench.ready) {
        state.SkipWithError("no EGL context");
        return;
    }
    bench.Load(bench.*mesh);
    float position[3] = {0.0F, 0.0F, -0.02F};
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        bench.renderer.setCamera(kFov, position, 0.0F, true);
        bench.renderer.Process();
        benchmark::DoNotOptimize(bench.renderer.renderData);
    }
    const double perFrame =
        std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
    state.counters["triangles"] = static_cast<double>((bench.*mesh).indexCount / 3);
    state.counters["x_bare_frame"] = perFrame / bench.bareSeconds;
}

void BM_RenderQuad(benchmark::State &state) { RenderFrames(state, &Bench::quad); }
BENCHMARK(BM_RenderQuad)->Unit(benchmark::kMillisecond);

void BM_RenderGrid256x256(benchmark::State &state) { RenderFrames(state, &Bench::small); }
BENCHMARK(BM_RenderGrid256x256)->Unit(benchmark::kMillisecond);

void BM_RenderGrid1024x768(benchmark::State &state) { RenderFrames(state, &Bench::large); }
BENCHMARK(BM_RenderGrid1024x768)->Unit(benchmark::kMillisecond);

}  // namespace
