// "SaliencyDetector": with the model "aesthetic" candidate crop boxes as fractions of the picture, with
// the model "saliency" the salient point in pixels. Both come out of "FILTER_CENTERPOS" as an int32
// count followed by floats.
#include <algorithm>
#include <cstring>
#include <mutex>

#include "effect_filter.h"
#include "filter_script.h"

namespace platform::effect {
namespace {

constexpr char kName[] = "SaliencyDetector";
// Height-to-width ratios of the four screen shapes the aesthetic model proposes crops for, in its order.
constexpr double kCandidateAspects[] = {2.16, 1.12, 0.625, 1.6};

// kNone holds until a model is loaded, and Run refuses to work in that state.
enum class Model { kNone, kAesthetic, kSaliency };

class SaliencyDetectorFilter : public Filter {
public:
    const std::vector<KeySpec> &InputKeys() const override {
        static const std::vector<KeySpec> keys = {
            {"FILTER_CACHE_PATH", ValueKind::kText},
            {"FILTER_LOADMODEL", ValueKind::kText},
            {"FILTER_OUTPUT_WIDTH", ValueKind::kInt32},
            {"FILTER_OUTPUT_HEIGHT", ValueKind::kInt32},
        };
        return keys;
    }

    // Stores settings for the next Run; a result already computed is not changed. An unknown model
    // name is refused and leaves the earlier model in place, while the cache path is accepted
    // without being used.
    ImageEffect_ErrorCode Accept(std::string_view key, const InputValue &value) override {
        std::lock_guard<std::mutex> lock(mutex_);
        if (key == "FILTER_LOADMODEL") {
            if (value.text == "aesthetic") {
                model_ = Model::kAesthetic;
            } else if (value.text == "saliency") {
                model_ = Model::kSaliency;
            } else {
                return EFFECT_ERROR_PARAM_INVALID;
            }
        } else if (key == "FILTER_OUTPUT_WIDTH") {
            outputWidth_ = value.any.dataValue.int32Value;
        } else if (key == "FILTER_OUTPUT_HEIGHT") {
            outputHeight_ = value.any.dataValue.int32Value;
        }
        return EFFECT_SUCCESS;
    }

    ImageEffect_ErrorCode Read(std::string_view key, ImageEffect_Any *out) override {
        std::lock_guard<std::mutex> lock(mutex_);
        if (key != "FILTER_CENTERPOS") {
            return EFFECT_KEY_ERROR;
        }
        // Empty until the first Run that succeeds.
        if (block_.empty()) {
            return EFFECT_UNKNOWN;
        }
        out->dataType = EFFECT_DATA_TYPE_PTR;
        // Points into block_, so it holds until the next successful Run rebuilds the block.
        out->dataValue.ptrValue = block_.data();
        return EFFECT_SUCCESS;
    }

    // The first source that applies wins. For the aesthetic model the order is a scripted count
    // with floats, scripted boxes, one box for the output size, and last the four candidate
    // shapes.
    ImageEffect_ErrorCode Run(const PixelStore &input, PixelStore *) override {
        std::lock_guard<std::mutex> lock(mutex_);
        const Json::Value script = LoadFilterScript(kName);
        if (model_ == Model::kNone) {
            return EFFECT_UNKNOWN;
        }
        std::vector<float> floats;
        int32_t count = 0;
        if (model_ == Model::kSaliency) {
            const Json::Value &point = script["point"];
            const bool scripted = point.isObject();
            // In pixels, not fractions: without a scripted point, a 400 x 300 picture gives 200,
            // 150. A scripted point that lacks a coordinate gets 0 for it, not the centre.
            floats = {scripted ? point.get("x", 0.0).asFloat() : static_cast<float>(input.width) / 2.0f,
                      scripted ? point.get("y", 0.0).asFloat() : static_cast<float>(input.height) / 2.0f};
            count = 1;
        } else if (script["count"].isInt()) {
            count = script["count"].asInt();
            for (const Json::Value &value : script["floats"]) {
                floats.push_back(value.asFloat());
            }
        } else if (script["boxes"].isArray()) {
            for (const Json::Value &box : script["boxes"]) {
                for (const Json::Value &value : box) {
                    floats.push_back(value.asFloat());
                }
            }
            // The count is in points of two floats, so a box of two corners counts twice: three
            // boxes give 6.
            count = static_cast<int32_t>(script["boxes"].size() * 2);
        } else if (outputWidth_ > 0 && outputHeight_ > 0) {
            // The aspect is height over width, so an output of 1000 x 2000 asks for a box twice as
            // tall as wide.
            AppendCentredBox(input, static_cast<double>(outputHeight_) / outputWidth_, &floats);
            count = 2;
        } else {
            for (double aspect : kCandidateAspects) {
                AppendCentredBox(input, aspect, &floats);
            }
            // Four boxes with two corners each, 16 floats in all.
            count = 8;
        }
        // A scripted count may promise more floats than it lists; readers rely on the count, so the rest is 0.
        const size_t promised = count > 0 ? static_cast<size_t>(count) * 2 : 0;
        // The block holds at least four floats, so a saliency result is padded from two to four
        // and takes 4 + 16 = 20 bytes. A longer scripted list is kept whole, and a negative count
        // promises nothing.
        floats.resize(std::max({floats.size(), promised, size_t{4}}), 0.0f);
        block_.assign(sizeof(int32_t) + floats.size() * sizeof(float), 0);
        // The count fills bytes 0 to 3 and the floats follow from byte 4 without a gap.
        std::memcpy(block_.data(), &count, sizeof count);
        std::memcpy(block_.data() + sizeof(int32_t), floats.data(), floats.size() * sizeof(float));
        return EFFECT_SUCCESS;
    }

private:
    // The largest box of height / width `aspect` centred in the picture, as x1, y1, x2, y2 fractions.
    static void AppendCentredBox(const PixelStore &input, double aspect, std::vector<float> *floats) {
        const double width = input.width;
        const double height = input.height;
        // Tries the full width first and falls back to the full height if that box is too tall.
        // For 400 x 300 and aspect 1.6 the height would be 640, so the box becomes 187.5 x 300,
        // giving 0.265625, 0, 0.734375, 1. For aspect 0.625 the 400 x 250 box fits.
        double boxWidth = width;
        double boxHeight = width * aspect;
        if (boxHeight > height) {
            boxHeight = height;
            boxWidth = height / aspect;
        }
        floats->push_back(static_cast<float>((width - boxWidth) / 2.0 / width));
        floats->push_back(static_cast<float>((height - boxHeight) / 2.0 / height));
        floats->push_back(static_cast<float>((width + boxWidth) / 2.0 / width));
        floats->push_back(static_cast<float>((height + boxHeight) / 2.0 / height));
    }

    std::mutex mutex_;
    Model model_ = Model::kNone;
    // Both sizes must be above 0 before Run uses them; one alone has no effect.
    int32_t outputWidth_ = 0;
    int32_t outputHeight_ = 0;
    std::vector<uint8_t> block_;
};

// Registers the factory during static initialisation, before any lookup from main.
[[maybe_unused]] const bool kRegistered =
    RegisterFilter(kName, [] { return std::make_unique<SaliencyDetectorFilter>(); });

}  // namespace
}  // namespace platform::effect
