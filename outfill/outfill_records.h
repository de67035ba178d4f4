// The records of the expansion module: requests, the two binary records exchanged with the "Outfill"
// filter by pointer, and the pixel-map resource.
#ifndef OUTFILL_OUTFILL_RECORDS_H
#define OUTFILL_OUTFILL_RECORDS_H

#include <multimedia/image_framework/image/pixelmap_native.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// A pixel map with its shape; the handle is released with the record.
struct PixelMapRes {
    OH_PixelmapNative *pixelMap = nullptr;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t rowStride = 0;
    int32_t pixelFormat = 0;

    PixelMapRes() = default;
    PixelMapRes(const PixelMapRes &) = delete;
    PixelMapRes &operator=(const PixelMapRes &) = delete;
    ~PixelMapRes();
};

struct PixelOptParam {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t pixelFormat = 0;
    uint32_t rowSize = 0;
};

// The positional arguments of an expansion, passed unchanged to the filter.
struct OutfillParams {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double rotate = 0;
    bool mirror = false;
};

// Result callbacks: the expansion's (result text, expanded picture or null) and the init info's (ok, text).
using ExpandResultCallback = std::function<void(const std::string &, std::shared_ptr<PixelMapRes>)>;
using InitInfoCallback = std::function<void(bool, const std::string &)>;

// Key "ExpandImageTask": the filter reads the parameters and the cancelled flag and writes the results.
struct ExpandTask {
    uint64_t taskId = 0;
    std::atomic<bool> isCancelled{false};  // read by the filter before and during a run
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double rotate = 0;
    bool mirror = false;
    int32_t reserved0 = 0;
    int32_t errorCode = 0;
    uint8_t *pixels = nullptr;  // from the filter's new[], released by the module with delete[]
    uint32_t resultWidth = 0;
    uint32_t resultHeight = 0;
    int32_t resultPixelFormat = PIXEL_FORMAT_RGBA_8888;
    int32_t resultRowStride = 0;
    int32_t reserved1 = 0;
    int32_t imageErrorCode = 0;
    uint64_t reserved2 = 0;
    ExpandResultCallback callback;  // 40 bytes from offset 112; the filter never touches it
    uint8_t callbackTail[sizeof(ExpandResultCallback) < 40 ? 40 - sizeof(ExpandResultCallback) : 1] = {};
    uint64_t reserved3 = 0;
};

// Key "GetInitExpandInfo": zeroed by the module, filled by the filter.
struct OutfillInfo {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double rotate = 0;
    bool mirror = false;
    int32_t errorCode = 0;
};

struct ComposeExpandTask {
    uint64_t taskId = 0;
    std::atomic<bool> isCancelled{false};
    InitInfoCallback callback;
};

// The binary contract with the filter. ExpandTask holds a std::function, which makes it non-standard-layout;
// its data members still sit at fixed offsets on this ABI.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(sizeof(ExpandTask) == 160);
static_assert(offsetof(ExpandTask, taskId) == 0);
static_assert(offsetof(ExpandTask, isCancelled) == 8 && sizeof(std::atomic<bool>) == 1);
static_assert(offsetof(ExpandTask, x) == 16);
static_assert(offsetof(ExpandTask, y) == 24);
static_assert(offsetof(ExpandTask, width) == 32);
static_assert(offsetof(ExpandTask, height) == 40);
static_assert(offsetof(ExpandTask, rotate) == 48);
static_assert(offsetof(ExpandTask, mirror) == 56);
static_assert(offsetof(ExpandTask, reserved0) == 60);
static_assert(offsetof(ExpandTask, errorCode) == 64);
static_assert(offsetof(ExpandTask, pixels) == 72);
static_assert(offsetof(ExpandTask, resultWidth) == 80);
static_assert(offsetof(ExpandTask, resultHeight) == 84);
static_assert(offsetof(ExpandTask, resultPixelFormat) == 88);
static_assert(offsetof(ExpandTask, resultRowStride) == 92);
static_assert(offsetof(ExpandTask, reserved1) == 96);
static_assert(offsetof(ExpandTask, imageErrorCode) == 100);
static_assert(offsetof(ExpandTask, callback) == 112);
#pragma GCC diagnostic pop

static_assert(sizeof(OutfillInfo) == 48);
static_assert(offsetof(OutfillInfo, x) == 0);
static_assert(offsetof(OutfillInfo, y) == 8);
static_assert(offsetof(OutfillInfo, width) == 16);
static_assert(offsetof(OutfillInfo, height) == 24);
static_assert(offsetof(OutfillInfo, rotate) == 32);
static_assert(offsetof(OutfillInfo, mirror) == 40);
static_assert(offsetof(OutfillInfo, errorCode) == 44);

#endif
