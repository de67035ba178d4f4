// Tagged values of the image-effect framework as the adapters send them.
#ifndef AESTHETIC_INTERFACE_EFFECT_VALUE_H
#define AESTHETIC_INTERFACE_EFFECT_VALUE_H

#include <multimedia/image_effect/image_effect_filter.h>

#include <cstdint>

// Each function zeroes a tagged value, then sets the type tag together with the matching union
// member, because a reader chooses the member by the tag. The pointer form drops const and stores
// just the address, so the pointee must outlive the value's use.
inline ImageEffect_Any EffectPointerValue(const void *pointer) {
    ImageEffect_Any value{};
    value.dataType = EFFECT_DATA_TYPE_PTR;
    value.dataValue.ptrValue = const_cast<void *>(pointer);
    return value;
}

inline ImageEffect_Any EffectInt32Value(int32_t number) {
    ImageEffect_Any value{};
    value.dataType = EFFECT_DATA_TYPE_INT32;
    value.dataValue.int32Value = number;
    return value;
}

inline ImageEffect_Any EffectDoubleValue(double number) {
    ImageEffect_Any value{};
    value.dataType = EFFECT_DATA_TYPE_DOUBLE;
    value.dataValue.doubleValue = number;
    return value;
}

#endif
