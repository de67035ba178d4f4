// Creation options and image-info records of the newer pixel-map interface.
#include <multimedia/image_framework/image/pixelmap_native.h>

#include <new>

#include "native_call.h"
#include "native_types.h"

using platform::NativeCall;

namespace {

// Writes one member chosen by a member pointer, so the exported setters differ just in the member
// they name. The value is not checked here: a width of 0 is stored with IMAGE_SUCCESS and refused
// later by OH_PixelmapNative_CreatePixelmap.
template <typename Record, typename Field, typename Value>
Image_ErrorCode Set(const char *fn, Record *record, Field Record::*field, Value value) {
    return NativeCall(fn, [&] {
        if (record == nullptr) {
            return IMAGE_BAD_PARAMETER;
        }
        record->*field = value;
        return IMAGE_SUCCESS;
    });
}

// The mirror of Set. Both pointers are tested before either is used, and on failure *value keeps
// what it held.
template <typename Record, typename Field, typename Value>
Image_ErrorCode Get(const char *fn, const Record *record, Field Record::*field, Value *value) {
    return NativeCall(fn, [&] {
        if (record == nullptr || value == nullptr) {
            return IMAGE_BAD_PARAMETER;
        }
        *value = record->*field;
        return IMAGE_SUCCESS;
    });
}

// The caller owns the new record and gives it back through the matching Release. *record is
// written only once the allocation has succeeded.
template <typename Record>
Image_ErrorCode Create(const char *fn, Record **record) {
    return NativeCall(fn, [&] {
        if (record == nullptr) {
            return IMAGE_BAD_PARAMETER;
        }
        // The nothrow form turns exhausted memory into IMAGE_ALLOC_FAILED. No initialiser is
        // passed, so members start with just what the record's own definition gives them.
        Record *made = new (std::nothrow) Record;
        if (made == nullptr) {
            return IMAGE_ALLOC_FAILED;
        }
        *record = made;
        return IMAGE_SUCCESS;
    });
}

// Takes the pointer by value, so the caller's variable still holds the old address afterwards and
// must not be passed in again. Null is reported as an error, unlike a plain delete.
template <typename Record>
Image_ErrorCode Release(const char *fn, Record *record) {
    return NativeCall(fn, [&] {
        if (record == nullptr) {
            return IMAGE_BAD_PARAMETER;
        }
        delete record;
        return IMAGE_SUCCESS;
    });
}

using Options = OH_Pixelmap_InitializationOptions;
using Info = OH_Pixelmap_ImageInfo;

}  // namespace

extern "C" {

// __func__ is read here and handed down, so the shared template reports the exported function's
// name and not its own.
Image_ErrorCode OH_PixelmapInitializationOptions_Create(Options **options) { return Create(__func__, options); }

Image_ErrorCode OH_PixelmapInitializationOptions_Release(Options *options) { return Release(__func__, options); }

Image_ErrorCode OH_PixelmapInitializationOptions_SetWidth(Options *options, uint32_t width) {
    return Set(__func__, options, &Options::width, width);
}

Image_ErrorCode OH_PixelmapInitializationOptions_SetHeight(Options *options, uint32_t height) {
    return Set(__func__, options, &Options::height, height);
}

Image_ErrorCode OH_PixelmapInitializationOptions_SetPixelFormat(Options *options, int32_t pixelFormat) {
    return Set(__func__, options, &Options::pixelFormat, pixelFormat);
}

// Describes the caller's data, while the pixel format describes the store to be made. Creation
// accepts the two when they are equal or are RGBA and BGRA in either order.
Image_ErrorCode OH_PixelmapInitializationOptions_SetSrcPixelFormat(Options *options, int32_t srcPixelFormat) {
    return Set(__func__, options, &Options::srcPixelFormat, srcPixelFormat);
}

Image_ErrorCode OH_PixelmapInitializationOptions_SetAlphaType(Options *options, int32_t alphaType) {
    return Set(__func__, options, &Options::alphaType, alphaType);
}

// The record is filled by OH_PixelmapNative_GetImageInfo. It is a snapshot, so after scaling the
// map it must be fetched again.
Image_ErrorCode OH_PixelmapImageInfo_Create(Info **info) { return Create(__func__, info); }

Image_ErrorCode OH_PixelmapImageInfo_Release(Info *info) { return Release(__func__, info); }

Image_ErrorCode OH_PixelmapImageInfo_GetWidth(Info *info, uint32_t *width) {
    return Get(__func__, info, &Info::width, width);
}

Image_ErrorCode OH_PixelmapImageInfo_GetHeight(Info *info, uint32_t *height) {
    return Get(__func__, info, &Info::height, height);
}

// In bytes, not pixels: a tight RGB565 row of 100 pixels gives 200, and for NV21 or NV12 it is the
// Y row.
Image_ErrorCode OH_PixelmapImageInfo_GetRowStride(Info *info, uint32_t *rowStride) {
    return Get(__func__, info, &Info::rowStride, rowStride);
}

Image_ErrorCode OH_PixelmapImageInfo_GetPixelFormat(Info *info, int32_t *pixelFormat) {
    return Get(__func__, info, &Info::pixelFormat, pixelFormat);
}

Image_ErrorCode OH_PixelmapImageInfo_GetAlphaType(Info *info, int32_t *alphaType) {
    return Get(__func__, info, &Info::alphaType, alphaType);
}

}  // extern "C"
