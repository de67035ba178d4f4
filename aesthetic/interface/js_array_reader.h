// Walking JavaScript arrays for the array parsers of JsDataConvert.
#ifndef AESTHETIC_INTERFACE_JS_ARRAY_READER_H
#define AESTHETIC_INTERFACE_JS_ARRAY_READER_H

#include <napi/native_api.h>

#include <cstdint>
#include <vector>

#include "common/napi/napi_read.h"

// True with the length when `value` is an array.
inline bool readJsArrayLength(napi_env env, napi_value value, uint32_t &length) {
    bool isArray = false;
    return napi_common::IsArray(env, value, &isArray) == napi_ok && isArray &&
           napi_common::ReadArrayLength(env, value, &length) == napi_ok;
}

// Reads each of the `length` elements into a fresh default element and appends it when both the fetch
// and `parse(element, item)` succeed; a failed element is skipped.
template <class T, class Parse>
void appendParsedElements(napi_env env, napi_value array, uint32_t length, std::vector<T> &out, Parse &&parse) {
    for (uint32_t i = 0; i < length; ++i) {
        napi_value element = nullptr;
        if (napi_common::ReadElement(env, array, i, &element) != napi_ok) {
            continue;
        }
        T item{};
        if (parse(element, item)) {
            out.push_back(std::move(item));
        }
    }
}

// The common form: false for a value that is not an array, else true whatever the elements held.
template <class T, class Parse>
bool parseJsArray(napi_env env, napi_value value, std::vector<T> &out, Parse &&parse) {
    uint32_t length = 0;
    if (!readJsArrayLength(env, value, length)) {
        return false;
    }
    appendParsedElements(env, value, length, out, parse);
    return true;
}

#endif
