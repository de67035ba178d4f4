// Pixel-map resources: creating, reading and deep-copying pixel maps, their colour spaces, and the names of
// the expansion error codes.
#ifndef OUTFILL_PIXELS_AI_EDITOR_BASE_H
#define OUTFILL_PIXELS_AI_EDITOR_BASE_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "outfill_records.h"

// Codes of the expansion results; the filter's own codes pass through beside them.
enum ExpandErrorCode : int32_t {
    EXPAND_SUCCESS = 0,
    ERR_OH_INNER_ERROR = 10000,
    ERR_NATIVE_INNER_ERROR = 10001,
    ERR_COMPOSE_DISCONNECT_ERROR = 10002,
    ERR_COMPOSE_RISK_ERROR = 10003,
    ERR_COMPOSE_SERVER_ERROR = 10004,
    ERR_COMPOSE_TIMEOUT_ERROR = 10005,
};

constexpr int32_t kOutfillInnerFailure = -100000;

// The name a result text carries for an error code ("UNKNOWN_ERROR" for codes without one).
std::string GenerateExpandOutputTypeStr(int32_t code);

class AiEditorBase {
public:
    // A new map of width x height in `format`, from `data` (tight rows, `length` bytes) or blank without it.
    static std::shared_ptr<PixelMapRes> CreatePixelMapRes(uint32_t width, uint32_t height, int32_t format,
                                                          const uint8_t *data, size_t length);
    // The map's bytes as stored, in a buffer 1.2 times the size; 0 or -100000.
    static int32_t ReadBufferFromOhPixelMap(OH_PixelmapNative *pixelMap, const PixelOptParam &param,
                                            std::unique_ptr<uint8_t[]> *outBuffer, size_t *outLength);
    // A deep copy with the source's shape, pixels and colour space; null on failure.
    static std::shared_ptr<PixelMapRes> CreatePixelMapResFromPixelMap(const PixelMapRes &src);
    // A new map made from the source's bytes, as a decoded picture would be.
    static std::shared_ptr<PixelMapRes> CreatePixelMapResFromPixelMapForDecode(const PixelMapRes &src);
    static bool CopyColorSpace(OH_PixelmapNative *src, OH_PixelmapNative *dst);
};

#endif
