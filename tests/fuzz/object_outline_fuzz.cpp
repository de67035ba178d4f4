// The thickened model's outline on an arbitrary mask: the outline, the slab and stroke meshes and the
// texture of a small picture whose alpha is the input. The model must be built or refused, with no
// crash or sanitizer report; every face must index its own mesh.
#include <multimedia/image_framework/image/pixelmap_native.h>
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "relief/mesh/object_to_mesh_impl.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/fuzz_pixel_map.h"
#include "tests/unit/platform/mesa_driver_pin.h"

// Mesa's own allocations, kept mapped by PinMesaDriver so the leak report can name and set them aside.
extern "C" const char *__lsan_default_suppressions() { return kMesaLeakSuppressions; }
extern "C" const char *__asan_default_options() { return kMesaSanitizerOptions; }

namespace {

OH_PixelmapNative *Mask(fuzz_input::Reader &in, uint32_t width, uint32_t height) {
    std::vector<uint8_t> bytes(static_cast<size_t>(width) * height * 4);
    // Each input bit is one pixel: inside (opaque) or outside (clear).
    uint8_t bits = 0;
    for (size_t pixel = 0; pixel < static_cast<size_t>(width) * height; ++pixel) {
        if (pixel % 8 == 0) bits = in.Byte();
        const bool inside = (bits >> (pixel % 8)) & 1;
        uint8_t *p = &bytes[pixel * 4];
        p[0] = static_cast<uint8_t>(pixel * 7);
        p[1] = static_cast<uint8_t>(pixel * 13);
        p[2] = 200;
        p[3] = inside ? 255 : 0;
    }
    return fuzz_input::RgbaPixelMap(bytes, width, height);
}

template <typename Mesh>
void CheckFaces(const Mesh &mesh) {
    for (const auto &t : mesh.triangles) {
        for (const auto index : t) {
            if (static_cast<size_t>(index) >= mesh.vertices.size()) std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // The software rasteriser, as in the tests.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("GALLIUM_DRIVER", "llvmpipe", 0);
    PinMesaDriver();
    fuzz_input::Reader in(data, size);
    const uint32_t width = 1 + in.Byte() % 64;
    const uint32_t height = 1 + in.Byte() % 64;
    OH_PixelmapNative *pixelMap = Mask(in, width, height);
    if (pixelMap == nullptr) {
        return 0;
    }
    ObjectToMeshImpl model;
    if (model.GenerateMesh(pixelMap, width, height, 4 * width)) {
        CheckFaces(model.objectMesh);
        CheckFaces(model.strokeMesh);
    }
    OH_PixelmapNative_Release(pixelMap);
    return 0;
}
