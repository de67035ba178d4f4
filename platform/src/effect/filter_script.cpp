/*
 * Turns the script text set for a filter into JSON and picks single settings out of it. The text
 * is parsed anew on each call, so nothing is cached here.
 */
#include "filter_script.h"

#include <hilog/log.h>

#include <memory>
#include <string>

#include "registry.h"

namespace platform::effect {

Json::Value LoadFilterScript(std::string_view filterName) {
    const std::optional<std::string> text = FilterScript(filterName);
    if (!text) {
        return Json::Value();
    }
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value script;
    std::string errors;
    // A text such as "[1]" parses but is refused too, since callers look members up by name;
    // `errors` is then empty and the log says "not an object".
    if (!reader->parse(text->data(), text->data() + text->size(), &script, &errors) || !script.isObject()) {
        LogPlatform(LOG_ERROR, "script of filter %s ignored: %s", std::string(filterName).c_str(),
                    errors.empty() ? "not an object" : errors.c_str());
        return Json::Value();
    }
    return script;
}

std::optional<ImageEffect_DataType> ScriptedOutputType(std::string_view filterName, std::string_view key) {
    const Json::Value script = LoadFilterScript(filterName);
    if (!script.isObject()) {
        return std::nullopt;
    }
    const Json::Value &types = script["outputTypes"];
    if (!types.isObject()) {
        return std::nullopt;
    }
    // find() gives null for an absent key and takes the key by its bounds, so it needs no
    // terminating NUL.
    const Json::Value *type = types.find(key.data(), key.data() + key.size());
    if (type == nullptr || !type->isInt()) {
        return std::nullopt;
    }
    return static_cast<ImageEffect_DataType>(type->asInt());
}

}  // namespace platform::effect
