// Test-only addon: typed arrays in and out over dollyrig's 3D core (image resizing, colour conversion,
// the OpenCV binding, the depth and inpainting networks), so node --test can check them with the test
// kit's logs, call log, faults and device roots. Never linked by a module.
//
//   resizeArea(src, rows, cols, channels, dstRows, dstCols)  -> {code, data}   (Uint8Array or Float32Array)
//   resizeHW(src, height, width, dstHeight, dstWidth)         -> {ok, data}     (Uint8Array)
//   resizeHWC3(src, height, width, dstHeight, dstWidth)       -> {ok, data}     (Float32Array, 3 channels)
//   cvtColor(src, rows, cols, channels, dst, dstChannels, code, dcn) writes dst in place (Uint8Arrays)
//   loadOpencv(), unloadOpencv(), opencvFlag()
//   depthInit() -> code; depthProcess(photo, rows, cols, channels) -> {code, rows, cols, data}; depthDestroy()
//   inpainterInit(fresh = true) -> code (false: again on the same inpainter)
//   inpaint(picture, mask, height, width, mode 'whole' | 'fine', budget, terminate = false)
//       -> {code, budget, data}
//   the mesh inpainter: see mesh_probe.h
#include <napi/native_api.h>

#include <atomic>
#include <string>
#include <vector>

#include "dollyrig/core/depth/depth_predictor.h"
#include "dollyrig/core/images/color_convert.h"
#include "dollyrig/core/images/image_resize.h"
#include "dollyrig/core/inpainting/rgb_inpainter.h"
#include "dollyrig/module/probe/mesh_probe.h"
#include "dollyrig/module/probe/probe_values.h"

namespace {

using namespace OHOS::Media::Camera;
using namespace dollyrig_probe;
using OHOS::Media::depth::DepthPredictor;

// The probe's networks live as long as the process and are never destroyed at exit, when libplatform's
// logs and registry may already be gone.
DepthPredictor *g_depth = nullptr;
// Replaced by inpainterInit when a fresh one is asked for; otherwise whichever of inpainterInit
// and inpaint runs first creates it.
RGBInpainter *g_inpainter = nullptr;

// T is the element type of both source and result; ResizeAreaJs chooses it from the typed array it
// receives. The channel count is shared too, so only rows and columns can change.
template <typename T>
napi_value ResizeAreaOf(napi_env env, const std::vector<napi_value> &args) {
    const uint32_t rows = ReadSize(env, args[1], "rows"), cols = ReadSize(env, args[2], "cols");
    const uint32_t channels = ReadSize(env, args[3], "channels");
    const uint32_t dstRows = ReadSize(env, args[4], "dstRows"), dstCols = ReadSize(env, args[5], "dstCols");
    // Widening rows first makes the whole product size_t: 70000 x 70000 x 1 asks for 4900000000
    // elements, where 32-bit arithmetic would wrap to a much smaller count on a 64-bit build.
    T *data = ReadArray<T>(env, args[0], "src", size_t{rows} * cols * channels);
    Mat<T> src;
    Mat<T> dst;
    // src is created over the array's data pointer, while dst is given none and needs storage of
    // its own for the result. A refused size is reported as code -1 with an empty array instead of
    // being thrown, so a test can tell it from a bad argument.
    if (src.Create(static_cast<int>(rows), static_cast<int>(cols), static_cast<int>(channels),
                   FormatFor(static_cast<int>(channels)), data) != 0 ||
        dst.Create(static_cast<int>(dstRows), static_cast<int>(dstCols), static_cast<int>(channels),
                   FormatFor(static_cast<int>(channels))) != 0) {
        return Result(env, {{"code", Int(env, -1)}, {"data", CopyOut<T>(env, nullptr, 0)}});
    }
    // Starting from zeros keeps the output repeatable: the data is returned whatever the code, and
    // values the resize did not write show up as 0 instead of leftover memory.
    std::fill(dst.data, dst.data + dst.ValueCount(), T{0});
    const int code = ResizeArea(src, dst);
    return Result(env, {{"code", Int(env, code)}, {"data", CopyOut(env, dst.data, dst.ValueCount())}});
}

napi_value ResizeAreaJs(napi_env env, napi_callback_info info) {
    return Guard(env, [&] {
        const auto args = Args(env, info, 6);
        // Only a Float32Array selects the float version; other types go to the byte version, whose
        // ReadArray asks for unsigned char data.
        return ReadTyped(env, args[0], "src").type == napi_float32_array ? ResizeAreaOf<float>(env, args)
                                                                         : ResizeAreaOf<unsigned char>(env, args);
    });
}

napi_value ResizeHWJs(napi_env env, napi_callback_info info) {
    return Guard(env, [&] {
        const auto args = Args(env, info, 5);
        const uint32_t h = ReadSize(env, args[1], "height"), w = ReadSize(env, args[2], "width");
        const uint32_t dh = ReadSize(env, args[3], "dstHeight"), dw = ReadSize(env, args[4], "dstWidth");
        RawMatHW<unsigned char> src{ReadArray<unsigned char>(env, args[0], "src", size_t{h} * w), h, w};
        std::vector<unsigned char> out(size_t{dh} * dw, 0);
        // data() of an empty vector may or may not be null, so a destination with a zero side is
        // passed as an explicit null to give the resize the same input each time.
        RawMatHW<unsigned char> dst{out.empty() ? nullptr : out.data(), dh, dw};
        const bool ok = ResizeHW(src, dst);
        // The full-size buffer is returned even when ok is false, so a test can also see whether a
        // refused resize wrote anything.
        return Result(env, {{"ok", Bool(env, ok)}, {"data", CopyOut(env, out.data(), out.size())}});
    });
}

napi_value ResizeHWC3Js(napi_env env, napi_callback_info info) {
    return Guard(env, [&] {
        const auto args = Args(env, info, 5);
        const uint32_t h = ReadSize(env, args[1], "height"), w = ReadSize(env, args[2], "width");
        const uint32_t dh = ReadSize(env, args[3], "dstHeight"), dw = ReadSize(env, args[4], "dstWidth");
        // Sizes count pixels, while the arrays hold three floats for each: a 4 x 6 source needs 72
        // floats and a 2 x 3 destination gives 18.
        RawMatHWC<float> src{ReadArray<float>(env, args[0], "src", size_t{h} * w * 3), h, w, 3};
        std::vector<float> out(size_t{dh} * dw * 3, 0.0f);
        RawMatHWC<float> dst{out.empty() ? nullptr : out.data(), dh, dw, 3};
        const bool ok = ResizeHWC3(src, dst);
        return Result(env, {{"ok", Bool(env, ok)}, {"data", CopyOut(env, out.data(), out.size())}});
    });
}

napi_value CvtColorJs(napi_env env, napi_callback_info info) {
    return Guard(env, [&]() -> napi_value {
        const auto args = Args(env, info, 8);
        const int rows = ReadInt(env, args[1], "rows"), cols = ReadInt(env, args[2], "cols");
        const int channels = ReadInt(env, args[3], "channels"), dstChannels = ReadInt(env, args[5], "dstChannels");
        // These sizes are signed, so zero and negative values are refused before the casts below,
        // where -1 would turn into an enormous element count.
        if (rows < 1 || cols < 1 || channels < 1 || dstChannels < 1) throw ProbeError{"Expected positive sizes"};
        const size_t pixels = static_cast<size_t>(rows) * static_cast<size_t>(cols);
        Mat<unsigned char> src, dst;
        // Both matrices share rows and columns but not channels, so each array is measured by its
        // own count: 2 x 3 pixels from 3 to 4 channels need 18 bytes in src and 24 in dst.
        src.Create(rows, cols, channels, FormatFor(channels),
                   ReadArray<unsigned char>(env, args[0], "src", pixels * static_cast<size_t>(channels)));
        dst.Create(rows, cols, dstChannels, FormatFor(dstChannels),
                   ReadArray<unsigned char>(env, args[4], "dst", pixels * static_cast<size_t>(dstChannels)));
        COLOR_CONVERT::cvtColor(src, dst, ReadInt(env, args[6], "code"), ReadInt(env, args[7], "dcn"));
        // The result is already in the caller's dst array, so there is nothing to hand back.
        napi_value undefined = nullptr;
        napi_get_undefined(env, &undefined);
        return undefined;
    });
}

napi_value LoadOpencvJs(napi_env env, napi_callback_info) {
    return Guard(env, [&] {
        COLOR_CONVERT::loadOpencvFunc();
        // The flag is read after the load and stands in for a status: the test gets the state the
        // call left behind, the same value opencvFlag reports.
        return Int(env, COLOR_CONVERT::getOpencvOpenFlag());
    });
}

napi_value UnloadOpencvJs(napi_env env, napi_callback_info) {
    return Guard(env, [&] {
        COLOR_CONVERT::unloadOpencvFunc();
        return Int(env, COLOR_CONVERT::getOpencvOpenFlag());
    });
}

napi_value OpencvFlagJs(napi_env env, napi_callback_info) {
    return Guard(env, [&] { return Int(env, COLOR_CONVERT::getOpencvOpenFlag()); });
}

napi_value DepthInitJs(napi_env env, napi_callback_info) {
    return Guard(env, [&] {
        // Later calls initialise the same predictor again; unlike inpainterInit, there is no way
        // to ask for a fresh one.
        if (g_depth == nullptr) g_depth = new DepthPredictor;
        return Int(env, g_depth->Initialize(nullptr, "./"));
    });
}

napi_value DepthProcessJs(napi_env env, napi_callback_info info) {
    return Guard(env, [&] {
        const auto args = Args(env, info, 4);
        const int rows = ReadInt(env, args[1], "rows"), cols = ReadInt(env, args[2], "cols");
        const int channels = ReadInt(env, args[3], "channels");
        if (rows < 1 || cols < 1 || channels < 1) throw ProbeError{"Expected positive sizes"};
        Mat<unsigned char> photo;
        photo.Create(rows, cols, channels, FormatFor(channels),
                     ReadArray<unsigned char>(
                         env, args[0], "photo",
                         static_cast<size_t>(rows) * static_cast<size_t>(cols) * static_cast<size_t>(channels)));
        Mat<float> depth;
        // Without an earlier depthInit there is no predictor, so the code is -1 and depth stays as
        // it was constructed. Sizes and data are returned for failures too.
        const int code = g_depth != nullptr ? g_depth->Process(photo, &depth) : -1;
        return Result(env, {{"code", Int(env, code)},
                            {"rows", Int(env, depth.rows)},
                            {"cols", Int(env, depth.cols)},
                            {"data", CopyOut(env, depth.data, depth.ValueCount())}});
    });
}

napi_value DepthDestroyJs(napi_env env, napi_callback_info) {
    return Guard(env, [&] {
        // The object and its pointer outlive this call: a later depthProcess still reaches the
        // same predictor, and a later depthInit initialises it again. Before the first depthInit
        // this does nothing.
        if (g_depth != nullptr) g_depth->Destroy();
        napi_value undefined = nullptr;
        napi_get_undefined(env, &undefined);
        return undefined;
    });
}

napi_value InpainterInitJs(napi_env env, napi_callback_info info) {
    return Guard(env, [&] {
        const auto args = Args(env, info, 1);
        // Passing false keeps the existing inpainter with whatever state it has, which lets a test
        // call Initialize twice on one object. With none yet, one is created either way, and
        // deleting a null pointer has no effect.
        if (ReadFlag(env, args[0], true) || g_inpainter == nullptr) {
            delete g_inpainter;
            g_inpainter = new RGBInpainter;
        }
        return Int(env, g_inpainter->Initialize());
    });
}

napi_value InpaintJs(napi_env env, napi_callback_info info) {
    return Guard(env, [&] {
        const auto args = Args(env, info, 7);
        const uint32_t h = ReadSize(env, args[2], "height"), w = ReadSize(env, args[3], "width");
        std::string mode;
        // The comparison is exact, so 'Whole' is refused just like a value that is not a string.
        if (napi_common::ReadUtf8(env, args[4], &mode) != napi_ok || (mode != "whole" && mode != "fine")) {
            throw ProbeError{"Expected 'whole' or 'fine' for mode"};
        }
        // Only the fine mode receives the budget; in whole mode the result carries the number that
        // was passed in.
        int budget = ReadInt(env, args[5], "budget");
        // The flag is fixed before the call and const, so a fine run sees the stop request from
        // its start or not at all; this probe cannot raise it midway.
        const std::atomic<bool> terminate{ReadFlag(env, args[6], false)};
        // The picture has three floats per pixel and the mask one byte: at height 2 and width 4
        // that is 24 floats and 8 bytes, with 24 floats of result.
        RawMatHWC<float> picture{ReadArray<float>(env, args[0], "picture", size_t{h} * w * 3), h, w, 3};
        RawMatHW<unsigned char> mask{ReadArray<unsigned char>(env, args[1], "mask", size_t{h} * w), h, w};
        std::vector<float> out(size_t{h} * w * 3, 0.0f);
        RawMatHWC<float> result{out.empty() ? nullptr : out.data(), h, w, 3};
        // Calling inpaint before inpainterInit is allowed: it creates an inpainter without
        // initialising it, so a test can check the code that state gives.
        if (g_inpainter == nullptr) g_inpainter = new RGBInpainter;
        const int code = mode == "whole" ? g_inpainter->ProcessFP32(picture, mask, result)
                                         : g_inpainter->FineProcessFP32(picture, mask, terminate, budget, result);
        return Result(
            env,
            {{"code", Int(env, code)}, {"budget", Int(env, budget)}, {"data", CopyOut(env, out.data(), out.size())}});
    });
}

napi_value Init(napi_env env, napi_value exports) {
    // The strings are the names the tests call, and the third slot is the callback. With
    // napi_default the properties are read-only and not enumerable, so a test cannot replace one
    // by assignment or find it with Object.keys.
    const napi_property_descriptor functions[] = {
        {"resizeArea", nullptr, ResizeAreaJs, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"resizeHW", nullptr, ResizeHWJs, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"resizeHWC3", nullptr, ResizeHWC3Js, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"cvtColor", nullptr, CvtColorJs, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"loadOpencv", nullptr, LoadOpencvJs, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"unloadOpencv", nullptr, UnloadOpencvJs, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"opencvFlag", nullptr, OpencvFlagJs, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"depthInit", nullptr, DepthInitJs, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"depthProcess", nullptr, DepthProcessJs, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"depthDestroy", nullptr, DepthDestroyJs, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"inpainterInit", nullptr, InpainterInitJs, nullptr, nullptr, nullptr, napi_default, nullptr},
        {"inpaint", nullptr, InpaintJs, nullptr, nullptr, nullptr, napi_default, nullptr},
    };
    // The count comes from the array itself, so a new function needs only its own entry above.
    napi_define_properties(env, exports, sizeof(functions) / sizeof(functions[0]), functions);
    // The mesh functions are added to the same exports object, so their names must not clash with
    // those above.
    dollyrig_probe::DefineMeshProbe(env, exports);
    return exports;
}

}  // namespace

NAPI_MODULE(dollyrig_core_probe, Init)
