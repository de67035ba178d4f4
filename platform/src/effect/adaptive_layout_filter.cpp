// "AdaptiveLayoutEFilter": takes the layout parameters as JSON text, computes when "START" is set to
// "go", and gives the points text under "GET_ABERRATION_POINTS". The stand-in's points place every
// image of "metaData" unscaled and unaberrated, copying its size and uri; a script replaces the text.
#include <json/json.h>

#include <memory>
#include <mutex>
#include <sstream>
#include <string>

#include "effect_filter.h"
#include "filter_script.h"

namespace platform::effect {
namespace {

constexpr char kName[] = "AdaptiveLayoutEFilter";
constexpr char kParamsKey[] = "SET_ADAPTIVE_LAYOUT_PARAMS";
constexpr char kStartKey[] = "START";
constexpr char kPointsKey[] = "GET_ABERRATION_POINTS";

// The default points of a parameter text; "" when it does not parse.
std::string DefaultPoints(const std::string &params) {
    Json::CharReaderBuilder reader;
    Json::Value root;
    std::string errors;
    std::istringstream input(params);
    if (!Json::parseFromStream(reader, input, &root, &errors)) return "";
    const Json::Value none;
    const Json::Value &metaData = root.isObject() ? root["metaData"] : none;
    Json::Value imagePoints(Json::arrayValue);
    Json::ArrayIndex count = 0;
    if (metaData.isArray()) {
        count = metaData.size();
        for (Json::ArrayIndex i = 0; i < count; ++i) {
            const Json::Value &entry = metaData[i];
            const bool fields = entry.isObject();
            Json::Value point(Json::objectValue);
            point["isAberration"] = 0;
            point["lines"] = Json::Value(Json::arrayValue);
            point["ori_h"] = fields ? entry["height"] : none;
            point["ori_w"] = fields ? entry["width"] : none;
            point["photo_idx"] = i;
            point["scale"] = 1;
            point["uri"] = fields ? entry["uri"] : none;
            imagePoints.append(point);
        }
    }
    Json::Value points(Json::objectValue);
    points["finalScore"] = 0;
    points["frameStruct"] = Json::Value(Json::arrayValue);
    points["imagePointVector"] = imagePoints;
    points["images"] = count;
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, points);
}

class AdaptiveLayoutFilter : public Filter {
public:
    const std::vector<KeySpec> &InputKeys() const override {
        static const std::vector<KeySpec> keys = {
            {kParamsKey, ValueKind::kText},
            {kStartKey, ValueKind::kText},
        };
        return keys;
    }

    ImageEffect_ErrorCode Accept(std::string_view key, const InputValue &value) override {
        std::lock_guard<std::mutex> lock(mutex_);
        if (key == kParamsKey) {
            params_ = value.text;
            hasParams_ = true;
            return EFFECT_SUCCESS;
        }
        if (value.text != "go") return EFFECT_ERROR_PARAM_INVALID;
        const Json::Value script = LoadFilterScript(kName);
        if (script["points"].isString()) {
            points_ = script["points"].asString();
        } else {
            points_ = hasParams_ ? DefaultPoints(params_) : "";
        }
        computed_ = true;
        return EFFECT_SUCCESS;
    }

    // The text stays the filter's until the next "START" or the effect's release; null before any.
    ImageEffect_ErrorCode Read(std::string_view key, ImageEffect_Any *out) override {
        std::lock_guard<std::mutex> lock(mutex_);
        if (key != kPointsKey) return EFFECT_KEY_ERROR;
        out->dataType = EFFECT_DATA_TYPE_PTR;
        out->dataValue.ptrValue = computed_ ? const_cast<char *>(points_.c_str()) : nullptr;
        return EFFECT_SUCCESS;
    }

    // The layout is computed by "START", not by a run on pixels.
    ImageEffect_ErrorCode Run(const PixelStore &, PixelStore *) override { return EFFECT_SUCCESS; }

private:
    std::mutex mutex_;
    std::string params_;
    bool hasParams_ = false;
    std::string points_;
    bool computed_ = false;
};

[[maybe_unused]] const bool kRegistered =
    RegisterFilter(kName, [] { return std::make_unique<AdaptiveLayoutFilter>(); });

}  // namespace
}  // namespace platform::effect
