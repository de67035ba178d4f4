// Scripted filter outputs that a test set with testkit.scriptFilter(name, script).
#ifndef PLATFORM_SRC_EFFECT_FILTER_SCRIPT_H
#define PLATFORM_SRC_EFFECT_FILTER_SCRIPT_H

#include <json/json.h>
#include <multimedia/image_effect/image_effect_filter.h>

#include <optional>
#include <string_view>

namespace platform::effect {

// The filter's script as a JSON object; a null value when there is none. A script that does not parse
// is logged and treated as none.
Json::Value LoadFilterScript(std::string_view filterName);

// The type code a script puts on an output in place of the real one: {"outputTypes": {"KEY": code}}.
std::optional<ImageEffect_DataType> ScriptedOutputType(std::string_view filterName, std::string_view key);

}  // namespace platform::effect

#endif
