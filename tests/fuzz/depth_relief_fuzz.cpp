// The depth relief on an arbitrary height field with its configuration: rectangles in and out of the
// picture, camera values and triangle targets as the request's parser lets them through (finite, the
// sizes and the target at least 1). The request must finish, whatever it answers, with no crash or
// sanitizer report; its files go to a folder of this process.
#include <multimedia/image_framework/image/pixelmap_native.h>
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "relief/mesh/depth_mesh_request.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/fuzz_pixel_map.h"

namespace {

const std::string &OutputDir() {
    static const std::string dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "depth-relief-fuzz-XXXXXX").string();
        return mkdtemp(pattern.data()) != nullptr ? pattern + "/" : std::string("/tmp/");
    }();
    return dir;
}

OH_PixelmapNative *HeightField(fuzz_input::Reader &in, uint32_t width, uint32_t height) {
    std::vector<uint8_t> bytes(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < bytes.size(); i += 4) {
        bytes[i] = bytes[i + 1] = bytes[i + 2] = in.Byte();
        bytes[i + 3] = 255;
    }
    return fuzz_input::RgbaPixelMap(bytes, width, height);
}

// A finite value spread over about -16..16, with a few large ones.
float Value(fuzz_input::Reader &in) {
    const int8_t raw = static_cast<int8_t>(in.Byte());
    return (raw & 1) != 0 ? static_cast<float>(raw) * 1e6f : static_cast<float>(raw) / 8.0f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_input::Reader in(data, size);
    const uint32_t width = 1 + in.Byte() % 48;
    const uint32_t height = 1 + in.Byte() % 48;
    DepthImageTo3dConfig config;
    const size_t entries = 1 + in.Byte() % 2;
    for (size_t i = 0; i < entries; ++i) {
        DepthImageTo3dConfigInfo info;
        info.x = static_cast<int8_t>(in.Byte());
        info.y = static_cast<int8_t>(in.Byte());
        info.width = 1 + in.Byte() % 64;
        info.height = 1 + in.Byte() % 64;
        info.zNear = Value(in);
        info.zFar = Value(in);
        info.zPos = Value(in);
        info.verticalFov = Value(in);
        info.meshTriangleNum = 1 + in.Word();
        info.meshSaveDir = OutputDir();
        info.meshFileName = "f" + std::to_string(i);
        config.push_back(info);
    }
    OH_PixelmapNative *pixelMap = HeightField(in, width, height);
    if (pixelMap == nullptr) {
        return 0;
    }
    DepthImageTo3dResult result;
    DepthImageToMesh::ProcessInner(pixelMap, config, result);
    OH_PixelmapNative_Release(pixelMap);
    return 0;
}
