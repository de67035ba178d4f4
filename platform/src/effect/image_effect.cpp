// The C entry points of the image-effect framework: handles, checks, faults and the call log.
#include <hilog/log.h>
#include <multimedia/image_effect/image_effect.h>

#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "effect_filter.h"
#include "filter_script.h"
#include "registry.h"

// Owned by the effect it was added to; callers hold only a borrowed pointer. The name serves the
// call log and the lookup of scripted output types.
struct OH_EffectFilter {
    std::string name;
    std::unique_ptr<platform::effect::Filter> impl;
};

// Filters run in the order of the vector. They are held by unique_ptr so that handles already
// given out stay valid when the vector grows.
struct OH_ImageEffect {
    std::string name;
    std::vector<std::unique_ptr<OH_EffectFilter>> filters;
    // Refers to the pixel store itself, not to the pixelmap handle it came from.
    platform::PixelStoreRef input;
};

namespace {

using platform::effect::InputValue;
using platform::effect::KeySpec;
using platform::effect::ValueKind;

const char *const kCreate = "OH_ImageEffect_Create";
const char *const kAddFilter = "OH_ImageEffect_AddFilter";
const char *const kSetInput = "OH_ImageEffect_SetInputPixelmap";
const char *const kStart = "OH_ImageEffect_Start";
const char *const kRelease = "OH_ImageEffect_Release";
const char *const kSetValue = "OH_EffectFilter_SetValue";
const char *const kGetValue = "OH_EffectFilter_GetValue";
const char *const kRender = "OH_EffectFilter_Render";

// Handle-returning calls log 0 for a handle and -1 for null.
constexpr int64_t kNullHandle = -1;

// Building a std::string from a null pointer is undefined, so null gets a visible placeholder.
std::string Text(const char *text) { return text == nullptr ? "(null)" : text; }

// Gives width before height, such as "640x480"; a missing pixelmap and one without a store both
// read "null".
std::string SizeOf(const OH_PixelmapNative *pixelmap) {
    if (pixelmap == nullptr || pixelmap->store == nullptr) {
        return "null";
    }
    return std::to_string(pixelmap->store->width) + "x" + std::to_string(pixelmap->store->height);
}

std::string Number(const char *format, double value) {
    // The longest "%.17g" result has 24 characters, so 64 bytes hold both formats in use.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// The value part of a call-log line, by the key's kind when the filter declares the key.
std::string Summary(const ImageEffect_Any &any, const KeySpec *spec) {
    // Goes by the type the caller sent, not the one the key expects, so a mistyped value is still
    // logged as it arrived.
    switch (any.dataType) {
        case EFFECT_DATA_TYPE_INT32:
            return std::to_string(any.dataValue.int32Value);
        case EFFECT_DATA_TYPE_FLOAT:
            // Nine significant digits identify a float and seventeen a double: 0.1f is logged as
            // 0.100000001, and the double 0.1 as 0.10000000000000001.
            return Number("%.9g", any.dataValue.floatValue);
        case EFFECT_DATA_TYPE_DOUBLE:
            return Number("%.17g", any.dataValue.doubleValue);
        case EFFECT_DATA_TYPE_CHAR:
            return std::to_string(static_cast<int>(any.dataValue.charValue));
        case EFFECT_DATA_TYPE_LONG:
            return std::to_string(any.dataValue.longValue);
        case EFFECT_DATA_TYPE_BOOL:
            return any.dataValue.boolValue ? "1" : "0";
        case EFFECT_DATA_TYPE_PTR:
            if (any.dataValue.ptrValue == nullptr) {
                return "null";
            }
            // A pointer is followed only when the declared kind tells what it points to.
            if (spec != nullptr && spec->kind == ValueKind::kText) {
                return static_cast<const char *>(any.dataValue.ptrValue);
            }
            if (spec != nullptr && spec->kind == ValueKind::kInt32Pointer) {
                return std::to_string(*static_cast<const int32_t *>(any.dataValue.ptrValue));
            }
            // Buffers, undeclared keys and outputs end here; neither their contents nor their
            // address enters the log.
            return "ptr";
        default:
            return "?";
    }
}

ImageEffect_DataType ExpectedType(ValueKind kind) {
    switch (kind) {
        case ValueKind::kInt32:
            return EFFECT_DATA_TYPE_INT32;
        case ValueKind::kFloat:
            return EFFECT_DATA_TYPE_FLOAT;
        case ValueKind::kDouble:
            return EFFECT_DATA_TYPE_DOUBLE;
        case ValueKind::kBool:
            return EFFECT_DATA_TYPE_BOOL;
        // Text, int32 pointers and buffers all travel as PTR; only the key's kind tells them
        // apart.
        default:
            return EFFECT_DATA_TYPE_PTR;
    }
}

// The result points into the filter's own list, so InputKeys() must return one that outlives the
// call. Null means the filter does not declare the key.
const KeySpec *FindKey(const platform::effect::Filter &filter, std::string_view key) {
    for (const KeySpec &spec : filter.InputKeys()) {
        if (spec.key == key) {
            return &spec;
        }
    }
    return nullptr;
}

// Accepts null for every argument, so a refused call can be logged too. With all of them null the
// line reads "filter=null key=(null) type=-1 value=null".
std::string ValueLine(const OH_EffectFilter *filter, const char *key, const ImageEffect_Any *any, const KeySpec *spec) {
    std::string line = "filter=" + (filter == nullptr ? std::string("null") : filter->name) + " key=" + Text(key);
    if (any == nullptr) {
        return line + " type=-1 value=null";
    }
    return line + " type=" + std::to_string(static_cast<int>(any->dataType)) + " value=" + Summary(*any, spec);
}

// The fault armed for `fn` or for `fn:<key>`; both counters advance so occurrences stay per point.
std::optional<int> KeyFault(const char *fn, const char *key) {
    // Both points are asked before either result is looked at; a short-circuit would leave the
    // second counter behind.
    std::optional<int> keyed = platform::FaultHit(std::string(fn) + ":" + key, EFFECT_UNKNOWN);
    std::optional<int> plain = platform::FaultHit(fn, EFFECT_UNKNOWN);
    // The fault for the single key wins when both are armed.
    return keyed ? keyed : plain;
}

// Filters read four bytes per pixel through ReadRgba, so a store without bytes or in another
// format must be stopped here.
bool Readable(const platform::PixelStoreRef &store) {
    return store != nullptr && store->bytes != nullptr &&
           (store->format == platform::kFormatRgba8888 || store->format == platform::kFormatBgra8888);
}

// Logging and returning the same code in one place keeps the call log in step with what the caller
// gets.
ImageEffect_ErrorCode Finish(const char *fn, std::string args, ImageEffect_ErrorCode code) {
    platform::RecordCall(fn, std::move(args), code);
    return code;
}

// Exceptions must not cross the C boundary, so the body's result is replaced by `onException` when
// it throws. This includes errors from JsonCpp: a script whose "label" is the text "dog" makes
// asInt() throw, and the caller receives EFFECT_UNKNOWN. The rest of the body is skipped, along
// with any call-log line it had still to write.
template <class Body>
auto Guarded(Body body, decltype(body()) onException) noexcept -> decltype(body()) {
    try {
        return body();
    } catch (...) {
        platform::LogPlatform(LOG_ERROR, "image effect call failed by an exception");
        return onException;
    }
}

}  // namespace

extern "C" {

// The caller owns the returned effect and ends it with OH_ImageEffect_Release.
OH_ImageEffect *OH_ImageEffect_Create(const char *name) {
    return Guarded(
        [&]() -> OH_ImageEffect * {
            const std::string args = "name=" + Text(name);
            // FaultHit stands first in the condition so that a call with a null name still counts
            // as an occurrence.
            if (platform::FaultHit(kCreate, 0) || name == nullptr) {
                platform::RecordCall(kCreate, args, kNullHandle);
                return nullptr;
            }
            auto *effect = new OH_ImageEffect;
            effect->name = name;
            platform::RecordCall(kCreate, args, 0);
            return effect;
        },
        nullptr);
}

OH_EffectFilter *OH_ImageEffect_AddFilter(OH_ImageEffect *imageEffect, const char *filterName) {
    return Guarded(
        [&]() -> OH_EffectFilter * {
            const std::string args = "filter=" + Text(filterName);
            if (platform::FaultHit(kAddFilter, 0) || imageEffect == nullptr || filterName == nullptr) {
                platform::RecordCall(kAddFilter, args, kNullHandle);
                return nullptr;
            }
            // Every call makes a new instance, so adding one name twice gives two filters with
            // separate state.
            std::unique_ptr<platform::effect::Filter> impl = platform::effect::CreateFilter(filterName);
            if (impl == nullptr) {
                platform::RecordCall(kAddFilter, args, kNullHandle);
                return nullptr;
            }
            imageEffect->filters.push_back(
                std::make_unique<OH_EffectFilter>(OH_EffectFilter{filterName, std::move(impl)}));
            platform::RecordCall(kAddFilter, args, 0);
            // Borrowed: the handle dies with the effect and must not be freed by the caller.
            return imageEffect->filters.back().get();
        },
        nullptr);
}

ImageEffect_ErrorCode OH_ImageEffect_SetInputPixelmap(OH_ImageEffect *imageEffect, OH_PixelmapNative *pixelmap) {
    return Guarded(
        [&] {
            std::string args = "size=" + SizeOf(pixelmap);
            if (pixelmap != nullptr && pixelmap->store != nullptr) {
                args += " format=" + std::to_string(pixelmap->store->format);
            }
            if (auto code = platform::FaultHit(kSetInput, EFFECT_UNKNOWN)) {
                return Finish(kSetInput, args, static_cast<ImageEffect_ErrorCode>(*code));
            }
            if (imageEffect == nullptr || pixelmap == nullptr || pixelmap->store == nullptr) {
                return Finish(kSetInput, args, EFFECT_ERROR_PARAM_INVALID);
            }
            // Replaces any earlier input. The format is not checked at this point; a store that is
            // neither RGBA_8888 nor BGRA_8888 is accepted here and refused by
            // OH_ImageEffect_Start.
            imageEffect->input = pixelmap->store;
            return Finish(kSetInput, args, EFFECT_SUCCESS);
        },
        EFFECT_UNKNOWN);
}

// Needs an input set beforehand. An effect without filters succeeds once its input is readable.
ImageEffect_ErrorCode OH_ImageEffect_Start(OH_ImageEffect *imageEffect) {
    return Guarded(
        [&] {
            std::string args = "effect=" + (imageEffect == nullptr ? std::string("null") : imageEffect->name);
            if (auto code = platform::FaultHit(kStart, EFFECT_UNKNOWN)) {
                return Finish(kStart, args, static_cast<ImageEffect_ErrorCode>(*code));
            }
            if (imageEffect == nullptr || !Readable(imageEffect->input)) {
                return Finish(kStart, args, EFFECT_ERROR_PARAM_INVALID);
            }
            // A local reference keeps the store in use for the whole loop.
            const platform::PixelStoreRef input = imageEffect->input;
            for (const auto &filter : imageEffect->filters) {
                // Each filter gets the same input and no output map, so filters are not chained;
                // results are fetched through OH_EffectFilter_GetValue or land in buffers the
                // caller supplied.
                const ImageEffect_ErrorCode code = filter->impl->Run(*input, nullptr);
                if (code != EFFECT_SUCCESS) {
                    // The first failure ends the run: later filters are not started, and what
                    // earlier ones produced stays.
                    return Finish(kStart, args, code);
                }
            }
            return Finish(kStart, args, EFFECT_SUCCESS);
        },
        EFFECT_UNKNOWN);
}

ImageEffect_ErrorCode OH_ImageEffect_Release(OH_ImageEffect *imageEffect) {
    return Guarded(
        [&] {
            if (imageEffect == nullptr) {
                return Finish(kRelease, "effect=null", EFFECT_ERROR_PARAM_INVALID);
            }
            // The name is copied out before the delete because the log line is written after it.
            std::string args = "effect=" + imageEffect->name;
            // Destroys the filters as well, which ends every filter handle and every output
            // pointer into a filter's memory.
            delete imageEffect;
            return Finish(kRelease, args, EFFECT_SUCCESS);
        },
        EFFECT_UNKNOWN);
}

// Checks run in a fixed order: null arguments, armed faults, unknown key, then type. An undeclared
// key thus gives EFFECT_KEY_ERROR, while a declared key with the wrong type, such as
// FILTER_FUNCTION_NO sent as a double, gives EFFECT_ERROR_PARAM_INVALID.
ImageEffect_ErrorCode OH_EffectFilter_SetValue(OH_EffectFilter *filter, const char *key, const ImageEffect_Any *value) {
    return Guarded(
        [&] {
            if (filter == nullptr || key == nullptr || value == nullptr) {
                return Finish(kSetValue, ValueLine(filter, key, value, nullptr), EFFECT_ERROR_PARAM_INVALID);
            }
            // Looked up before the fault check because the log line needs the kind to show a text
            // value.
            const KeySpec *spec = FindKey(*filter->impl, key);
            const std::string args = ValueLine(filter, key, value, spec);
            if (auto code = KeyFault(kSetValue, key)) {
                return Finish(kSetValue, args, static_cast<ImageEffect_ErrorCode>(*code));
            }
            if (spec == nullptr) {
                return Finish(kSetValue, args, EFFECT_KEY_ERROR);
            }
            const bool pointerKind = ExpectedType(spec->kind) == EFFECT_DATA_TYPE_PTR;
            // The type is compared first, so ptrValue counts only for a value that really is a
            // pointer.
            if (value->dataType != ExpectedType(spec->kind) || (pointerKind && value->dataValue.ptrValue == nullptr)) {
                return Finish(kSetValue, args, EFFECT_ERROR_PARAM_INVALID);
            }
            InputValue input{*value, {}};
            if (spec->kind == ValueKind::kText) {
                // The copy frees the caller to reuse the text after the call. A kBuffer pointer is
                // passed on as it is and must stay valid until the filter has run.
                input.text = static_cast<const char *>(value->dataValue.ptrValue);
            }
            return Finish(kSetValue, args, filter->impl->Accept(spec->key, input));
        },
        EFFECT_UNKNOWN);
}

// Failures are logged with filter and key alone, because the record has not been filled by then.
ImageEffect_ErrorCode OH_EffectFilter_GetValue(OH_EffectFilter *filter, const char *key, ImageEffect_Any *value) {
    return Guarded(
        [&] {
            const std::string head =
                "filter=" + (filter == nullptr ? std::string("null") : filter->name) + " key=" + Text(key);
            if (filter == nullptr || key == nullptr || value == nullptr) {
                return Finish(kGetValue, head, EFFECT_ERROR_PARAM_INVALID);
            }
            if (auto code = KeyFault(kGetValue, key)) {
                return Finish(kGetValue, head, static_cast<ImageEffect_ErrorCode>(*code));
            }
            // Filled locally so that the caller's record stays untouched when Read fails.
            ImageEffect_Any out{};
            const ImageEffect_ErrorCode code = filter->impl->Read(key, &out);
            if (code != EFFECT_SUCCESS) {
                return Finish(kGetValue, head, code);
            }
            if (auto type = platform::effect::ScriptedOutputType(filter->name, key)) {
                // Only the type tag changes; the value keeps what the filter wrote.
                out.dataType = *type;
            }
            *value = out;
            // No KeySpec is passed because outputs are not declared in InputKeys(); a pointer
            // output is logged as "ptr".
            return Finish(kGetValue, ValueLine(filter, key, value, nullptr), EFFECT_SUCCESS);
        },
        EFFECT_UNKNOWN);
}

// Runs this one filter directly on the given pixelmap; the input set on its effect plays no part.
ImageEffect_ErrorCode OH_EffectFilter_Render(OH_EffectFilter *filter, OH_PixelmapNative *inputPixelmap,
                                             OH_PixelmapNative *outputPixelmap) {
    return Guarded(
        [&] {
            const std::string args = "filter=" + (filter == nullptr ? std::string("null") : filter->name) +
                                     " in=" + SizeOf(inputPixelmap) +
                                     " out=" + (outputPixelmap == inputPixelmap ? "in" : SizeOf(outputPixelmap));
            if (auto code = platform::FaultHit(kRender, EFFECT_UNKNOWN)) {
                return Finish(kRender, args, static_cast<ImageEffect_ErrorCode>(*code));
            }
            if (filter == nullptr || inputPixelmap == nullptr || !Readable(inputPixelmap->store)) {
                return Finish(kRender, args, EFFECT_ERROR_PARAM_INVALID);
            }
            const platform::PixelStoreRef input = inputPixelmap->store;
            // A missing output is allowed and reaches the filter as null, as it does in
            // OH_ImageEffect_Start.
            const platform::PixelStoreRef output = outputPixelmap == nullptr ? nullptr : outputPixelmap->store;
            return Finish(kRender, args, filter->impl->Run(*input, output.get()));
        },
        EFFECT_UNKNOWN);
}

}  // extern "C"
