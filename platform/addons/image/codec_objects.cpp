/*
 * Ties C++ records to JavaScript objects and finds them again. Wrap creates the object, adds its
 * methods, attaches the record and tags the object; Unwrap checks the tag before it hands the
 * record back. The exported functions only fix the record type and its tag, so each pair must use
 * the same two.
 */
#include "codec_objects.h"

#include <memory>

#include "js_values.h"

namespace image {
namespace {

// Tags set on the objects this area makes, so no other wrapped object passes for one of them.
constexpr napi_type_tag kImageSourceTag = {0x6c69627061636b31ULL, 0x696d616765737263ULL};
// Shares its first half with the tag above; the second half tells the two kinds apart, as both
// halves must match.
constexpr napi_type_tag kImagePackerTag = {0x6c69627061636b31ULL, 0x696d6167657061cbULL};

// Runs when the JavaScript object is collected. The type parameter restores the record's type,
// which the void pointer has lost.
template <typename Record>
void DeleteRecord(napi_env, void *data, void *) {
    delete static_cast<Record *>(data);
}

// Takes the record over at once, so both error returns delete it; callers must not touch it after
// a failure.
template <typename Record>
napi_value Wrap(napi_env env, Record *record, const napi_type_tag &tag, const std::vector<addon::Method> &methods) {
    std::unique_ptr<Record> owned(record);
    napi_value object = nullptr;
    if (napi_create_object(env, &object) != napi_ok) {
        addon::ThrowError(env, "cannot create the JavaScript object");
        return nullptr;
    }
    addon::DefineMethods(env, object, methods);
    if (napi_wrap(env, object, owned.get(), DeleteRecord<Record>, nullptr, nullptr) != napi_ok) {
        addon::ThrowError(env, "cannot wrap the native record");
        return nullptr;
    }
    owned.release();  // the finaliser owns it now
    // Unwrap refuses the object until this tag is on it.
    napi_type_tag_object(env, object, &tag);
    return object;
}

// The tag is checked before the cast, because a void pointer carries no type to check. The result
// is borrowed: it lives as long as the JavaScript object, and a released record is still returned,
// so callers test `released` themselves.
template <typename Record>
Record *Unwrap(napi_env env, napi_value value, const napi_type_tag &tag) {
    napi_valuetype type = napi_undefined;
    if (value == nullptr || napi_typeof(env, value, &type) != napi_ok || type != napi_object) {
        return nullptr;
    }
    bool tagged = false;
    if (napi_check_object_type_tag(env, value, &tag, &tagged) != napi_ok || !tagged) {
        return nullptr;
    }
    void *data = nullptr;
    if (napi_unwrap(env, value, &data) != napi_ok) {
        return nullptr;
    }
    return static_cast<Record *>(data);
}

}  // namespace

napi_value WrapImageSource(napi_env env, ImageSourceRecord *record, const std::vector<addon::Method> &methods) {
    return Wrap(env, record, kImageSourceTag, methods);
}

napi_value WrapImagePacker(napi_env env, ImagePackerRecord *record, const std::vector<addon::Method> &methods) {
    return Wrap(env, record, kImagePackerTag, methods);
}

ImageSourceRecord *UnwrapImageSource(napi_env env, napi_value value) {
    return Unwrap<ImageSourceRecord>(env, value, kImageSourceTag);
}

ImagePackerRecord *UnwrapImagePacker(napi_env env, napi_value value) {
    return Unwrap<ImagePackerRecord>(env, value, kImagePackerTag);
}

// Copies the bytes, so later changes to the JavaScript buffer do not reach `bytes`. An empty
// buffer succeeds with an empty vector; on failure `bytes` keeps its old content.
bool ReadBufferBytes(napi_env env, napi_value value, std::vector<uint8_t> &bytes) {
    uint8_t *data = nullptr;
    size_t length = 0;
    if (!platform::JsBufferBytes(env, value, &data, &length)) {
        return false;
    }
    bytes.assign(data, data + length);
    return true;
}

}  // namespace image
