#include <cstdint>

#include "aesthetic/interface/js_data_convert.h"

void JsDataConvert::RGBA2BGRA(const uint8_t *source, uint8_t *target, int64_t pixelCount) {
    if (source == nullptr || target == nullptr) {
        return;
    }
    for (int64_t i = 0; i < pixelCount; ++i) {
        const uint8_t red = source[4 * i];
        const uint8_t blue = source[4 * i + 2];
        target[4 * i] = blue;
        target[4 * i + 1] = source[4 * i + 1];
        target[4 * i + 2] = red;
        target[4 * i + 3] = source[4 * i + 3];
    }
}
