// The filters behind OH_EffectFilter: each registers a factory under its platform name, declares the
// keys it accepts, and runs on a pixel store. The framework checks handles, value types, formats,
// faults and the call log; a filter sees only checked values.
#ifndef PLATFORM_SRC_EFFECT_EFFECT_FILTER_H
#define PLATFORM_SRC_EFFECT_EFFECT_FILTER_H

#include <multimedia/image_effect/image_effect_filter.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pixel/pixel_store.h"

namespace platform::effect {

// How a key's value is typed and summarised in the call log.
enum class ValueKind {
    kInt32,         // EFFECT_DATA_TYPE_INT32
    kFloat,         // EFFECT_DATA_TYPE_FLOAT
    kDouble,        // EFFECT_DATA_TYPE_DOUBLE
    kBool,          // EFFECT_DATA_TYPE_BOOL
    kText,          // PTR to a NUL-terminated text, copied at once
    kInt32Pointer,  // PTR to one int32, read at once
    kBuffer,        // PTR to caller memory kept for the next run
};

struct KeySpec {
    std::string_view key;
    ValueKind kind;
};

// One checked value: the record as sent and, for kText, the copied text (empty for a null pointer).
struct InputValue {
    ImageEffect_Any any{};
    std::string text;
};

class Filter {
public:
    virtual ~Filter() = default;

    // Keys this filter accepts; any other key is refused with EFFECT_KEY_ERROR.
    virtual const std::vector<KeySpec> &InputKeys() const = 0;

    // Takes a value whose type matches its key. Returns an ImageEffect_ErrorCode.
    virtual ImageEffect_ErrorCode Accept(std::string_view key, const InputValue &value) = 0;

    // Fills `out` with an output. EFFECT_KEY_ERROR for a key the filter never outputs, EFFECT_UNKNOWN
    // for one it has not produced yet.
    virtual ImageEffect_ErrorCode Read(std::string_view key, ImageEffect_Any *out) = 0;

    // Runs on `input` (RGBA_8888 or BGRA_8888). `output` is the map given to Render, null for Start.
    virtual ImageEffect_ErrorCode Run(const PixelStore &input, PixelStore *output) = 0;
};

using FilterFactory = std::function<std::unique_ptr<Filter>()>;

// Registers a filter under its platform name; meant for a namespace-scope initialiser in the filter's
// own source file. A second registration of a name replaces the first.
bool RegisterFilter(std::string name, FilterFactory factory);

// A new instance of the named filter, or null when no filter has that name.
std::unique_ptr<Filter> CreateFilter(std::string_view name);

// Pixel (x, y) of a 4-byte store as R, G, B, A whatever the byte order.
struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};
Rgba ReadRgba(const PixelStore &store, int32_t x, int32_t y);

}  // namespace platform::effect

#endif
