/*
 * Gives tests control over the inference devices the platform reports and over holding inference.
 * Both functions check their JavaScript arguments first and then hand plain C++ values to
 * platform::testing, which keeps the state.
 */
#include "addon_args.h"
#include "platform/testing.h"
#include "testkit_areas.h"

namespace testkit {
namespace {

namespace pt = platform::testing;

// setInferenceDevices([{name, id}]): the NNRT device list the runtime describes until reset.
napi_value SetInferenceDevices(napi_env env, napi_callback_info info) {
    auto args = addon::Arguments(env, info, 1);
    bool isArray = false;
    napi_is_array(env, args[0], &isArray);
    if (!isArray) {
        addon::ThrowExpected(env, "an array of {name, id}", "devices", args[0]);
        return nullptr;
    }
    uint32_t length = 0;
    napi_get_array_length(env, args[0], &length);
    // Devices are collected here and handed over in one call after the loop. If the third of three
    // elements is bad, the first two are dropped with it and the earlier device list stays in
    // force.
    std::vector<pt::InferenceDevice> devices;
    for (uint32_t i = 0; i < length; ++i) {
        napi_value element = nullptr;
        napi_get_element(env, args[0], i, &element);
        if (!addon::ReadObject(env, element, "devices[i]")) return nullptr;
        auto name = addon::Property(env, element, "name");
        auto id = addon::Property(env, element, "id");
        // Checked before either value is converted, so an element that lacks a key is reported as
        // a whole rather than as a bad name or id.
        if (!name || !id) {
            addon::ThrowExpected(env, "an object with name and id", "devices[i]", element);
            return nullptr;
        }
        auto nameText = addon::ReadString(env, *name, "devices[i].name");
        if (!nameText) return nullptr;
        auto idValue = addon::ReadInt32(env, *id, "devices[i].id");
        if (!idValue) return nullptr;
        // Has to precede the cast to size_t below, where -1 would become the largest possible id.
        if (*idValue < 0) {
            addon::ThrowExpected(env, "an id of 0 or more", "devices[i].id", *id);
            return nullptr;
        }
        devices.push_back({*nameText, static_cast<size_t>(*idValue)});
    }
    // An empty array skips the loop and sets an empty list, which is how a test asks for no
    // devices. Duplicate names or ids are passed on as given.
    pt::SetInferenceDevices(devices);
    return addon::Undefined(env);
}

napi_value HoldInference(napi_env env, napi_callback_info info) {
    auto args = addon::Arguments(env, info, 1);
    auto on = addon::ReadBool(env, args[0], "on");
    if (!on) return nullptr;
    pt::HoldInference(*on);
    return addon::Undefined(env);
}

}  // namespace

void DefineInferenceTools(napi_env env, napi_value exports) {
    addon::DefineMethods(env, exports,
                         {
                             {"setInferenceDevices", SetInferenceDevices},
                             {"holdInference", HoldInference},
                         });
}

}  // namespace testkit
