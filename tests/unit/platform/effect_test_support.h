// Pixel stores and small helpers for the image-effect tests, built without the pixel-map interfaces.
#ifndef TESTS_UNIT_PLATFORM_EFFECT_TEST_SUPPORT_H
#define TESTS_UNIT_PLATFORM_EFFECT_TEST_SUPPORT_H

#include <multimedia/image_effect/image_effect.h>

#include <cstring>
#include <memory>
#include <string>

#include "pixel/pixel_store.h"

namespace effect_test {

// Rows are packed at 4 bytes a pixel whatever format is passed: 3 by 2 gives a stride of 12 and 24
// bytes in all.
inline platform::PixelStoreRef MakeStore(int32_t width, int32_t height, int32_t format = platform::kFormatRgba8888) {
    auto store = std::make_shared<platform::PixelStore>();
    store->width = width;
    store->height = height;
    store->format = format;
    store->rowStride = static_cast<uint32_t>(width) * 4;
    store->byteCount = static_cast<size_t>(store->rowStride) * height;
    // The array form of make_unique zeroes the bytes, so a new store starts with every pixel 0.
    store->bytes = std::make_unique<uint8_t[]>(store->byteCount);
    return store;
}

// x and y must lie inside the store, as nothing is checked. With a width of 10, pixel (3, 2)
// starts at 2 * 40 + 3 * 4 = byte 92.
inline void SetPixel(platform::PixelStore &store, int32_t x, int32_t y, const uint8_t (&bytes)[4]) {
    std::memcpy(store.bytes.get() + static_cast<size_t>(y) * store.rowStride + static_cast<size_t>(x) * 4, bytes, 4);
}

inline ImageEffect_Any Int32(int32_t value) {
    ImageEffect_Any any{};
    any.dataType = EFFECT_DATA_TYPE_INT32;
    any.dataValue.int32Value = value;
    return any;
}

inline ImageEffect_Any Pointer(const void *value) {
    ImageEffect_Any any{};
    any.dataType = EFFECT_DATA_TYPE_PTR;
    // Just the address is stored, so the data behind it must live as long as the any is used.
    any.dataValue.ptrValue = const_cast<void *>(value);
    return any;
}

// One effect holding one filter, released at the end of the test.
struct OneFilterEffect {
    explicit OneFilterEffect(const char *filterName, const char *effectName = "test")
        : effect(OH_ImageEffect_Create(effectName)), filter(OH_ImageEffect_AddFilter(effect, filterName)) {}
    ~OneFilterEffect() { OH_ImageEffect_Release(effect); }
    // A copy would release the same effect twice.
    OneFilterEffect(const OneFilterEffect &) = delete;
    OneFilterEffect &operator=(const OneFilterEffect &) = delete;

    ImageEffect_ErrorCode Set(const char *key, const ImageEffect_Any &value) {
        return OH_EffectFilter_SetValue(filter, key, &value);
    }
    ImageEffect_ErrorCode SetText(const char *key, const char *text) { return Set(key, Pointer(text)); }
    ImageEffect_ErrorCode RunOn(const platform::PixelStoreRef &store) {
        // The map lives on this stack frame, so setting the input and starting the effect both
        // happen before it goes.
        OH_PixelmapNative map{store};
        ImageEffect_ErrorCode code = OH_ImageEffect_SetInputPixelmap(effect, &map);
        return code != EFFECT_SUCCESS ? code : OH_ImageEffect_Start(effect);
    }
    template <class T>
    const T *Block(const char *key) {
        ImageEffect_Any any{};
        // A failed read and a value that is not a pointer both give null; T is the caller's claim
        // and is not checked.
        if (OH_EffectFilter_GetValue(filter, key, &any) != EFFECT_SUCCESS || any.dataType != EFFECT_DATA_TYPE_PTR) {
            return nullptr;
        }
        return static_cast<const T *>(any.dataValue.ptrValue);
    }

    // effect must stay declared before filter: members are initialised in this order and the
    // filter is added to the effect.
    OH_ImageEffect *effect;
    OH_EffectFilter *filter;
};

}  // namespace effect_test

#endif
