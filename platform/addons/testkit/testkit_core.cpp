/*
 * Lets JavaScript tests steer and observe the platform library. Setters check their arguments here
 * and pass them to platform::testing; getters copy its state into new JavaScript objects. The
 * state lives behind that namespace, and this code keeps none of its own. Setters read all their
 * arguments before calling through, so a call that throws changes nothing. Returning nullptr goes
 * with a pending exception, while undefined reports success.
 */
#include <cstdlib>

#include "addon_args.h"
#include "platform/device_path.h"
#include "platform/testing.h"
#include "testkit_areas.h"

namespace testkit {
namespace {

namespace pt = platform::testing;

// Reaches beyond the settings made through this code: the pixel-map tools hook into the platform's
// reset to release the handles they hold.
napi_value Reset(napi_env env, napi_callback_info) {
    pt::Reset();
    return addon::Undefined(env);
}

napi_value Logs(napi_env env, napi_callback_info) {
    // Works on a local copy, so the array length and the loop agree even if more lines are logged
    // meanwhile. Reading does not clear the log; clearLogs does that.
    const std::vector<pt::LogLine> lines = pt::Logs();
    napi_value array = nullptr;
    napi_create_array_with_length(env, lines.size(), &array);
    for (size_t i = 0; i < lines.size(); ++i) {
        napi_value line = addon::MakeObject(env);
        // Numbers that may outgrow int32 go out as doubles, which hold integers exactly up to
        // 2^53. That covers seq here and domain below.
        addon::SetNamed(env, line, "seq", addon::MakeDouble(env, static_cast<double>(lines[i].seq)));
        addon::SetNamed(env, line, "level", addon::MakeInt32(env, lines[i].level));
        addon::SetNamed(env, line, "domain", addon::MakeDouble(env, lines[i].domain));
        addon::SetNamed(env, line, "tag", addon::MakeString(env, lines[i].tag));
        addon::SetNamed(env, line, "text", addon::MakeString(env, lines[i].text));
        napi_set_element(env, array, static_cast<uint32_t>(i), line);
    }
    return array;
}

napi_value ClearLogs(napi_env env, napi_callback_info) {
    pt::ClearLogs();
    return addon::Undefined(env);
}

napi_value SetLoggable(napi_env env, napi_callback_info info) {
    auto args = addon::Arguments(env, info, 2);
    // Arguments are read from left to right and the first bad one ends the call, so when both are
    // wrong the error names the tag.
    auto tag = addon::ReadString(env, args[0], "tag");
    if (!tag) return nullptr;
    auto level = addon::ReadInt32(env, args[1], "minLevel");
    if (!level) return nullptr;
    pt::SetLoggable(*tag, *level);
    return addon::Undefined(env);
}

napi_value RecordCalls(napi_env env, napi_callback_info info) {
    auto args = addon::Arguments(env, info, 1);
    auto on = addon::ReadBool(env, args[0], "on");
    if (!on) return nullptr;
    pt::RecordCalls(*on);
    return addon::Undefined(env);
}

// Built like Logs: a local copy turned into an array of plain objects, leaving the recorded calls
// in place until they are cleared.
napi_value Calls(napi_env env, napi_callback_info) {
    const std::vector<pt::CallRecord> calls = pt::Calls();
    napi_value array = nullptr;
    napi_create_array_with_length(env, calls.size(), &array);
    for (size_t i = 0; i < calls.size(); ++i) {
        napi_value call = addon::MakeObject(env);
        addon::SetNamed(env, call, "seq", addon::MakeDouble(env, static_cast<double>(calls[i].seq)));
        addon::SetNamed(env, call, "fn", addon::MakeString(env, calls[i].fn));
        addon::SetNamed(env, call, "args", addon::MakeString(env, calls[i].args));
        // Results pass through a double, so an integer beyond 2^53 in magnitude may arrive
        // rounded. Compare such values with that in mind.
        addon::SetNamed(env, call, "result", addon::MakeDouble(env, static_cast<double>(calls[i].result)));
        napi_set_element(env, array, static_cast<uint32_t>(i), call);
    }
    return array;
}

napi_value ClearCalls(napi_env env, napi_callback_info) {
    pt::ClearCalls();
    return addon::Undefined(env);
}

// Reads an optional non-negative count; false with the TypeError thrown when it does not fit.
bool ReadCount(napi_env env, napi_value options, const char *key, const char *name, int *out) {
    auto property = addon::Property(env, options, key);
    // An absent key leaves *out alone, so the default from FaultSpec stands.
    if (!property) {
        return true;
    }
    auto value = addon::ReadInt32(env, *property, name);
    if (!value) {
        return false;
    }
    // Zero is a valid count; only negative numbers are refused.
    if (*value < 0) {
        addon::ThrowExpected(env, "a count of 0 or more", name, *property);
        return false;
    }
    *out = *value;
    return true;
}

// Only the point is required. With options left out, a default-constructed FaultSpec is used, and
// each key that is given replaces one field of it.
napi_value InjectFault(napi_env env, napi_callback_info info) {
    auto args = addon::Arguments(env, info, 2);
    auto point = addon::ReadString(env, args[0], "point");
    if (!point) return nullptr;
    pt::FaultSpec spec;
    if (!addon::IsUndefined(env, args[1])) {
        if (!addon::ReadObject(env, args[1], "options")) return nullptr;
        // The || stops at the first failure, so `count` is not read while an exception from `skip`
        // is pending.
        if (!ReadCount(env, args[1], "skip", "options.skip", &spec.skip) ||
            !ReadCount(env, args[1], "count", "options.count", &spec.count)) {
            return nullptr;
        }
        // Read apart from the counts because an error code may be negative, which ReadCount would
        // refuse.
        if (auto code = addon::Property(env, args[1], "code")) {
            auto value = addon::ReadInt32(env, *code, "options.code");
            if (!value) return nullptr;
            spec.code = *value;
        }
    }
    pt::InjectFault(*point, spec);
    return addon::Undefined(env);
}

napi_value ClearFaults(napi_env env, napi_callback_info) {
    pt::ClearFaults();
    return addon::Undefined(env);
}

// The script travels as JSON text, so libplatform needs no Node-API to read it.
napi_value ScriptFilter(napi_env env, napi_callback_info info) {
    auto args = addon::Arguments(env, info, 2);
    auto name = addon::ReadString(env, args[0], "name");
    if (!name) return nullptr;
    napi_valuetype type = napi_undefined;
    napi_typeof(env, args[1], &type);
    // null and undefined both send std::nullopt in place of a script. An empty object is still a
    // script and travels as the text {}.
    if (type == napi_null || type == napi_undefined) {
        pt::ScriptFilter(*name, std::nullopt);
        return addon::Undefined(env);
    }
    // Functions have their own type in Node-API and are refused along with strings and numbers.
    // Arrays count as objects, so they pass and are serialized.
    if (type != napi_object) {
        addon::ThrowExpected(env, "an object or null", "script", args[1]);
        return nullptr;
    }
    napi_value global = nullptr;
    napi_value json = nullptr;
    napi_value stringify = nullptr;
    napi_value text = nullptr;
    napi_get_global(env, &global);
    napi_get_named_property(env, global, "JSON", &json);
    napi_get_named_property(env, json, "stringify", &stringify);
    // JSON is passed as the receiver, as in a normal JSON.stringify(script) call. A script that
    // contains a cycle or a BigInt ends up here.
    if (napi_call_function(env, json, stringify, 1, &args[1], &text) != napi_ok) {
        return nullptr;  // the exception from stringify propagates
    }
    // stringify can succeed without giving a string: an object whose toJSON returns undefined
    // yields undefined, which ReadString turns down.
    auto script = addon::ReadString(env, text, "script");
    if (!script) return nullptr;
    pt::ScriptFilter(*name, *script);
    return addon::Undefined(env);
}

napi_value SetDisplaySize(napi_env env, napi_callback_info info) {
    auto args = addon::Arguments(env, info, 2);
    auto width = addon::ReadInt32(env, args[0], "width");
    if (!width) return nullptr;
    // Both sides are read before the setter runs, so a bad height does not leave a new width in
    // force.
    auto height = addon::ReadInt32(env, args[1], "height");
    if (!height) return nullptr;
    pt::SetDisplaySize(*width, *height);
    return addon::Undefined(env);
}

napi_value DisplaySize(napi_env env, napi_callback_info) {
    int32_t width = 0;
    int32_t height = 0;
    pt::GetDisplaySize(&width, &height);
    napi_value size = addon::MakeObject(env);
    addon::SetNamed(env, size, "width", addon::MakeInt32(env, width));
    addon::SetNamed(env, size, "height", addon::MakeInt32(env, height));
    return size;
}

napi_value DeviceRoot(napi_env env, napi_callback_info) {
    // The environment is asked on each call and nothing is cached. An unset variable and an empty
    // one both come back as an empty string, so a script can't tell them apart; the null check is
    // needed because a string can't be built from a null pointer.
    const char *root = std::getenv("DEVICE_ROOT");
    return addon::MakeString(env, root == nullptr ? "" : root);
}

napi_value ResolveDevicePath(napi_env env, napi_callback_info info) {
    auto args = addon::Arguments(env, info, 1);
    auto path = addon::ReadString(env, args[0], "path");
    if (!path) return nullptr;
    // Carries the reason for a refusal out of the resolver, so the script gets an Error that names
    // both the path and the cause instead of an empty result.
    std::string whyNot;
    auto resolved = platform::ResolveDevicePath(*path, &whyNot);
    if (!resolved) {
        addon::ThrowError(env, "resolveDevicePath refused " + *path + ": " + whyNot);
        return nullptr;
    }
    return addon::MakeString(env, *resolved);
}

}  // namespace

// The functions above are local to this file, so a new one is reachable from JavaScript only once
// it is entered in this table.
void DefineCoreTools(napi_env env, napi_value exports) {
    addon::DefineMethods(env, exports,
                         {
                             {"reset", Reset},
                             {"logs", Logs},
                             {"clearLogs", ClearLogs},
                             {"setLoggable", SetLoggable},
                             {"recordCalls", RecordCalls},
                             {"calls", Calls},
                             {"clearCalls", ClearCalls},
                             {"injectFault", InjectFault},
                             {"clearFaults", ClearFaults},
                             {"scriptFilter", ScriptFilter},
                             {"setDisplaySize", SetDisplaySize},
                             {"displaySize", DisplaySize},
                             {"deviceRoot", DeviceRoot},
                             {"resolveDevicePath", ResolveDevicePath},
                         });
}

}  // namespace testkit
