// "InstanceDetector": boxes of people, dogs and cats. Without a script it finds nothing.
#include <cstring>
#include <mutex>

#include "effect_filter.h"
#include "filter_script.h"

namespace platform::effect {
namespace {

constexpr char kName[] = "InstanceDetector";
// One record: score in bytes 0 to 3, label in 12 to 15 and four int32 corners in 16 to 31. Bytes 4
// to 11 are not written and stay zero.
constexpr size_t kRecordBytes = 32;
constexpr size_t kScoreOffset = 0;
constexpr size_t kLabelOffset = 12;
constexpr size_t kCornersOffset = 16;

class InstanceDetectorFilter : public Filter {
public:
    const std::vector<KeySpec> &InputKeys() const override {
        static const std::vector<KeySpec> keys = {
            {"FILTER_CACHE_PATH", ValueKind::kText},
            {"FILTER_LOADMODEL", ValueKind::kText},
            {"FILTER_ROTATE", ValueKind::kInt32},
            {"FILTER_LABEL", ValueKind::kText},
        };
        return keys;
    }

    // FILTER_LOADMODEL is the one key whose value is checked.
    ImageEffect_ErrorCode Accept(std::string_view key, const InputValue &value) override {
        // The boxes come from the script, so rotation, labels and cache path change nothing here.
        if (key == "FILTER_LOADMODEL" && value.text != "instance") {
            return EFFECT_ERROR_PARAM_INVALID;
        }
        return EFFECT_SUCCESS;
    }

    // The pointer leads into `block_` and holds until the next Run or the release of the effect.
    ImageEffect_ErrorCode Read(std::string_view key, ImageEffect_Any *out) override {
        std::lock_guard<std::mutex> lock(mutex_);
        if (key != "FILTER_RECTARRAY") {
            return EFFECT_KEY_ERROR;
        }
        // Empty means no run yet. A run that found nothing still leaves a four-byte count of 0,
        // which reads successfully.
        if (block_.empty()) {
            return EFFECT_UNKNOWN;
        }
        out->dataType = EFFECT_DATA_TYPE_PTR;
        out->dataValue.ptrValue = block_.data();
        return EFFECT_SUCCESS;
    }

    ImageEffect_ErrorCode Run(const PixelStore &, PixelStore *) override {
        std::lock_guard<std::mutex> lock(mutex_);
        const Json::Value script = LoadFilterScript(kName);
        const Json::Value &detections = script["detections"];
        // Without a script, `detections` is a null value and the count becomes 0.
        const int32_t count = detections.isArray() ? static_cast<int32_t>(detections.size()) : 0;
        // The count comes first, then the records: two detections take 4 + 2 * 32 = 68 bytes, and
        // the second record starts at byte 36.
        block_.assign(sizeof(int32_t) + kRecordBytes * static_cast<size_t>(count), 0);
        std::memcpy(block_.data(), &count, sizeof count);
        for (int32_t i = 0; i < count; ++i) {
            const Json::Value &detection = detections[i];
            uint8_t *record = block_.data() + sizeof(int32_t) + kRecordBytes * static_cast<size_t>(i);
            // Absent fields get defaults: full score 1.0, label 0 and corners at 0.
            const float score = detection.get("score", 1.0).asFloat();
            const int32_t label = detection.get("label", 0).asInt();
            // The order left, top, right, bottom is part of the layout readers rely on.
            const int32_t corners[4] = {detection.get("left", 0).asInt(), detection.get("top", 0).asInt(),
                                        detection.get("right", 0).asInt(), detection.get("bottom", 0).asInt()};
            std::memcpy(record + kScoreOffset, &score, sizeof score);
            std::memcpy(record + kLabelOffset, &label, sizeof label);
            std::memcpy(record + kCornersOffset, corners, sizeof corners);
        }
        return EFFECT_SUCCESS;
    }

private:
    std::mutex mutex_;
    std::vector<uint8_t> block_;
};

[[maybe_unused]] const bool kRegistered =
    RegisterFilter(kName, [] { return std::make_unique<InstanceDetectorFilter>(); });

}  // namespace
}  // namespace platform::effect
