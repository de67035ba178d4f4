/*
 * Lets JavaScript create surfaces and inspect them, and build components and fire events at them.
 * Strings tie the calls together: createSurface returns the id that surface looks up, and
 * fireXComponent addresses a component by the id given to xcomponentExports. Between those last
 * two, native code has to register its callbacks on the component, or the event has nothing to
 * reach. Surfaces and components are held by platform::testing, not here.
 */
#include <cstring>

#include "ace/xcomponent/native_interface_xcomponent.h"
#include "addon_args.h"
#include "platform/testing_window.h"
#include "testkit_areas.h"

namespace testkit {
namespace {

namespace pt = platform::testing;

// Returns string literals, so nothing needs freeing. A code outside 0 to 5 becomes "UNKNOWN", and
// Surface reports the number beside the name, so code 9 still shows as 9.
const char *OpName(int32_t code) {
    switch (code) {
        case 0:
            return "SET_BUFFER_GEOMETRY";
        case 1:
            return "GET_BUFFER_GEOMETRY";
        case 2:
            return "GET_FORMAT";
        case 3:
            return "SET_FORMAT";
        case 4:
            return "GET_USAGE";
        case 5:
            return "SET_USAGE";
        default:
            return "UNKNOWN";
    }
}

napi_value CreateSurface(napi_env env, napi_callback_info) { return addon::MakeString(env, pt::CreateSurface()); }

// surface(id) → {width, height, format, usage, stride, flushes, frame: Uint8Array, ops: [{op, code, values}]}
napi_value Surface(napi_env env, napi_callback_info info) {
    auto args = addon::Arguments(env, info, 1);
    auto id = addon::ReadString(env, args[0], "id");
    if (!id) return nullptr;
    const auto state = pt::Surface(*id);
    // An unknown id yields an empty state, which has to be caught before the fields below are
    // dereferenced.
    if (!state) {
        addon::ThrowError(env, "surface: no surface " + *id);
        return nullptr;
    }
    napi_value result = addon::MakeObject(env);
    addon::SetNamed(env, result, "width", addon::MakeInt32(env, state->width));
    addon::SetNamed(env, result, "height", addon::MakeInt32(env, state->height));
    addon::SetNamed(env, result, "format", addon::MakeInt32(env, state->format));
    // A double holds whole numbers exactly up to 2^53, far beyond the int32 range of the
    // neighbouring fields.
    addon::SetNamed(env, result, "usage", addon::MakeDouble(env, static_cast<double>(state->usage)));
    addon::SetNamed(env, result, "stride", addon::MakeInt32(env, state->stride));
    addon::SetNamed(env, result, "flushes", addon::MakeInt32(env, state->flushes));
    void *data = nullptr;
    napi_value buffer = nullptr;
    napi_create_arraybuffer(env, state->frame.size(), &data, &buffer);
    // An empty frame skips the copy, since memcpy must not get a null pointer, and ends up as a
    // Uint8Array of length 0.
    if (!state->frame.empty()) {
        std::memcpy(data, state->frame.data(), state->frame.size());
    }
    napi_value frame = nullptr;
    napi_create_typedarray(env, napi_uint8_array, state->frame.size(), buffer, 0, &frame);
    addon::SetNamed(env, result, "frame", frame);
    napi_value ops = nullptr;
    napi_create_array_with_length(env, state->ops.size(), &ops);
    for (size_t i = 0; i < state->ops.size(); ++i) {
        napi_value op = addon::MakeObject(env);
        addon::SetNamed(env, op, "op", addon::MakeString(env, OpName(state->ops[i].code)));
        addon::SetNamed(env, op, "code", addon::MakeInt32(env, state->ops[i].code));
        napi_value values = nullptr;
        napi_create_array_with_length(env, state->ops[i].values.size(), &values);
        for (size_t v = 0; v < state->ops[i].values.size(); ++v) {
            napi_set_element(env, values, static_cast<uint32_t>(v),
                             addon::MakeDouble(env, static_cast<double>(state->ops[i].values[v])));
        }
        addon::SetNamed(env, op, "values", values);
        napi_set_element(env, ops, static_cast<uint32_t>(i), op);
    }
    addon::SetNamed(env, result, "ops", ops);
    return result;
}

// Leaves *out empty when the property is absent, so a caller can tell "not given" from an explicit
// 0.
bool ReadSide(napi_env env, napi_value options, const char *key, const char *name, std::optional<uint64_t> *out) {
    auto property = addon::Property(env, options, key);
    if (!property) {
        return true;
    }
    auto value = addon::ReadInt32(env, *property, name);
    if (!value) {
        return false;
    }
    // Has to come before the cast: -1 as uint64_t would turn into 18446744073709551615.
    if (*value < 0) {
        addon::ThrowExpected(env, "a size of 0 or more", name, *property);
        return false;
    }
    *out = static_cast<uint64_t>(*value);
    return true;
}

// xcomponentExports({id, width, height}) → exports carrying a wrapped component, for load(name, {exports}).
napi_value XComponentExports(napi_env env, napi_callback_info info) {
    auto args = addon::Arguments(env, info, 1);
    if (!addon::ReadObject(env, args[0], "options")) return nullptr;
    auto idValue = addon::Property(env, args[0], "id");
    // A missing id is reported as undefined where a string was expected, in the same form as a
    // value of the wrong type.
    if (!idValue) {
        addon::ThrowExpected(env, "a string", "options.id", addon::Undefined(env));
        return nullptr;
    }
    auto id = addon::ReadString(env, *idValue, "options.id");
    if (!id) return nullptr;
    std::optional<uint64_t> width;
    std::optional<uint64_t> height;
    if (!ReadSide(env, args[0], "width", "options.width", &width) ||
        !ReadSide(env, args[0], "height", "options.height", &height)) {
        return nullptr;
    }
    // Sides that were not given become 0 here, whereas FireXComponent passes them on as empty. A
    // null component is reported as an id of the wrong length; the limit matches
    // OH_XCOMPONENT_ID_LEN_MAX.
    OH_NativeXComponent *component = pt::CreateXComponent(*id, width.value_or(0), height.value_or(0));
    if (component == nullptr) {
        addon::ThrowExpected(env, "an id of 1 to 128 characters", "options.id", *idValue);
        return nullptr;
    }
    napi_value holder = addon::MakeObject(env);
    // Wrapped without a finalizer, so garbage collection of the holder does not free the
    // component.
    if (napi_wrap(env, holder, component, nullptr, nullptr, nullptr) != napi_ok) {
        addon::ThrowError(env, "xcomponentExports: the component could not be wrapped");
        return nullptr;
    }
    napi_value exports = addon::MakeObject(env);
    // A module's init function finds the holder under this property name and gets the component
    // pointer back with napi_unwrap.
    addon::SetNamed(env, exports, OH_NATIVE_XCOMPONENT_OBJ, holder);
    return exports;
}

// fireXComponent(id, 'created' | 'changed' | 'destroyed' | 'touch', {width, height, toolType, tiltX, tiltY}?)
napi_value FireXComponent(napi_env env, napi_callback_info info) {
    auto args = addon::Arguments(env, info, 3);
    auto id = addon::ReadString(env, args[0], "id");
    if (!id) return nullptr;
    auto name = addon::ReadString(env, args[1], "event");
    if (!name) return nullptr;
    pt::XComponentEvent event;
    event.name = *name;
    // Without a third argument the event carries just its name, and the other fields keep their
    // defaults.
    if (!addon::IsUndefined(env, args[2])) {
        if (!addon::ReadObject(env, args[2], "args")) return nullptr;
        if (!ReadSide(env, args[2], "width", "args.width", &event.width) ||
            !ReadSide(env, args[2], "height", "args.height", &event.height)) {
            return nullptr;
        }
        if (auto tool = addon::Property(env, args[2], "toolType")) {
            auto value = addon::ReadInt32(env, *tool, "args.toolType");
            if (!value) return nullptr;
            event.toolType = *value;
        }
        // Each pair joins a property name to the address of its event field, so the loop writes
        // straight into event although the pairs themselves are copies.
        for (auto [key, target] : {std::pair{"tiltX", &event.tiltX}, std::pair{"tiltY", &event.tiltY}}) {
            if (auto tilt = addon::Property(env, args[2], key)) {
                double value = 0;
                // N-API reports a non-number through the status alone and throws nothing, so the
                // exception has to be raised here.
                if (napi_get_value_double(env, *tilt, &value) != napi_ok) {
                    addon::ThrowExpected(env, "a number", key, *tilt);
                    return nullptr;
                }
                *target = static_cast<float>(value);
            }
        }
    }
    // The event name is not checked earlier in this function, so this one failure covers an
    // unknown id as well as a name that has no callback.
    if (!pt::FireXComponent(*id, event)) {
        addon::ThrowError(env, "fireXComponent: no component " + *id + " with a callback for " + *name);
        return nullptr;
    }
    return addon::Undefined(env);
}

}  // namespace

// The functions above have internal linkage, so JavaScript can reach them only through the exports
// object filled here.
void DefineWindowTools(napi_env env, napi_value exports) {
    addon::DefineMethods(env, exports,
                         {{"createSurface", CreateSurface},
                          {"surface", Surface},
                          {"xcomponentExports", XComponentExports},
                          {"fireXComponent", FireXComponent}});
}

}  // namespace testkit
