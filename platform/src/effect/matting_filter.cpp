// "MattingEFilter": step 0 writes the 512 x 512 small mask of the opaque pixels with the subject's class
// and score; step 1 grows a small mask to the full size, cuts the foreground out and finds its region.
#include <algorithm>
#include <cstring>
#include <mutex>

#include "effect_filter.h"
#include "filter_script.h"

namespace platform::effect {
namespace {

constexpr char kName[] = "MattingEFilter";
constexpr int32_t kMaskSide = 512;
// 262144 bytes, one per cell.
constexpr size_t kMaskBytes = static_cast<size_t>(kMaskSide) * kMaskSide;
// The comparison is strict: alpha 127 is background and 128 is subject.
constexpr uint8_t kSubjectAlpha = 127;  // above it a pixel is subject
constexpr uint8_t kSubjectCell = 127;   // above it a small-mask cell is subject
constexpr float kDefaultAccuracy = 0.9f;

// Works on buffers the caller owns: Accept stores their addresses, Run fills them, and Read gives
// only the scalar results. One mutex covers all three, and Run holds it to the end, so an address
// cannot change in the middle of a step.
class MattingFilter : public Filter {
public:
    const std::vector<KeySpec> &InputKeys() const override {
        static const std::vector<KeySpec> keys = {
            {"FILTER_CACHE_PATH", ValueKind::kText},   {"FILTER_INIT", ValueKind::kInt32Pointer},
            {"FILTER_FUNCTION_NO", ValueKind::kInt32}, {"FILTER_MASK", ValueKind::kBuffer},
            {"FILTER_THUMB_MASK", ValueKind::kBuffer}, {"FILTER_RESULT_IMAGE", ValueKind::kBuffer},
            {"FILTER_REGION", ValueKind::kBuffer},     {"FILTER_MIN_RATIO", ValueKind::kDouble},
            {"FILTER_MAX_RATIO", ValueKind::kDouble},
        };
        return keys;
    }

    // Cache path, init value and both ratios are accepted without effect. A buffer set again
    // replaces the earlier address.
    ImageEffect_ErrorCode Accept(std::string_view key, const InputValue &value) override {
        std::lock_guard<std::mutex> lock(mutex_);
        // Meaningful only in the buffer branches below; FILTER_FUNCTION_NO carries an integer
        // instead.
        void *pointer = value.any.dataValue.ptrValue;
        if (key == "FILTER_FUNCTION_NO") {
            function_ = value.any.dataValue.int32Value;
        } else if (key == "FILTER_MASK") {
            mask_ = static_cast<uint8_t *>(pointer);
        } else if (key == "FILTER_THUMB_MASK") {
            thumbMask_ = static_cast<const uint8_t *>(pointer);
        } else if (key == "FILTER_RESULT_IMAGE") {
            foreground_ = static_cast<uint8_t *>(pointer);
        } else if (key == "FILTER_REGION") {
            region_ = static_cast<int32_t *>(pointer);
        }
        return EFFECT_SUCCESS;
    }

    ImageEffect_ErrorCode Read(std::string_view key, ImageEffect_Any *out) override {
        std::lock_guard<std::mutex> lock(mutex_);
        if (key == "FILTER_PROCESS_FLAG" || key == "FILTER_CLASSIFICATION") {
            // Only step 0 produces these values, so running step 1 alone leaves them unavailable.
            if (!firstStepRan_) {
                return EFFECT_UNKNOWN;
            }
            out->dataType = EFFECT_DATA_TYPE_INT32;
            out->dataValue.int32Value = key == "FILTER_PROCESS_FLAG" ? processFlag_ : classification_;
            return EFFECT_SUCCESS;
        }
        if (key == "FILTER_ACCURACY") {
            if (!firstStepRan_) {
                return EFFECT_UNKNOWN;
            }
            out->dataType = EFFECT_DATA_TYPE_FLOAT;
            out->dataValue.floatValue = accuracy_;
            return EFFECT_SUCCESS;
        }
        return EFFECT_KEY_ERROR;
    }

    ImageEffect_ErrorCode Run(const PixelStore &input, PixelStore *) override {
        std::lock_guard<std::mutex> lock(mutex_);
        const Json::Value script = LoadFilterScript(kName);
        // `function_` starts at 0, so a run without FILTER_FUNCTION_NO is step 0. The value is
        // checked here rather than in Accept, so a number other than 0 or 1 is refused only when
        // the filter runs.
        if (function_ == 0) {
            return SmallMaskStep(input, script);
        }
        if (function_ == 1) {
            return FullMaskStep(input, script);
        }
        return EFFECT_ERROR_PARAM_INVALID;
    }

private:
    // `mask_` must have room for kMaskBytes, whatever the size of the image.
    ImageEffect_ErrorCode SmallMaskStep(const PixelStore &input, const Json::Value &script) {
        if (mask_ == nullptr) {
            return EFFECT_ERROR_PARAM_INVALID;
        }
        const Json::Value &scripted = script["smallMask"];
        if (scripted.isArray()) {
            // Cleared first so that a scripted array shorter than the mask leaves the remaining
            // cells as background; a longer one is cut at kMaskBytes.
            std::memset(mask_, 0, kMaskBytes);
            const Json::ArrayIndex count = std::min<Json::ArrayIndex>(scripted.size(), kMaskBytes);
            for (Json::ArrayIndex i = 0; i < count; ++i) {
                mask_[i] = static_cast<uint8_t>(scripted[i].asInt());
            }
        } else {
            for (int32_t row = 0; row < kMaskSide; ++row) {
                // Takes the nearest source row at or above the cell: for a height of 1024, row 300
                // reads y = 600. The last row stays inside the image, as 511 * height / 512 is
                // below height. The product is 64-bit so that tall images do not overflow it.
                const auto y = static_cast<int32_t>(static_cast<int64_t>(row) * input.height / kMaskSide);
                for (int32_t column = 0; column < kMaskSide; ++column) {
                    const auto x = static_cast<int32_t>(static_cast<int64_t>(column) * input.width / kMaskSide);
                    mask_[static_cast<size_t>(row) * kMaskSide + column] =
                        ReadRgba(input, x, y).a > kSubjectAlpha ? 255 : 0;
                }
            }
        }
        // A script may give any of the three results, even when the mask itself comes from the
        // pixels.
        processFlag_ = script.get("processFlag", 0).asInt();
        classification_ = script.get("classification", 0).asInt();
        accuracy_ = script.get("accuracy", kDefaultAccuracy).asFloat();
        firstStepRan_ = true;
        return EFFECT_SUCCESS;
    }

    // Needs all four buffers. Here `mask_` takes width * height * 4 bytes, not the 512 x 512 of
    // step 0, so FILTER_MASK must point to a buffer of that size before this step runs.
    ImageEffect_ErrorCode FullMaskStep(const PixelStore &input, const Json::Value &script) {
        if (thumbMask_ == nullptr || mask_ == nullptr || foreground_ == nullptr || region_ == nullptr) {
            return EFFECT_ERROR_PARAM_INVALID;
        }
        const int32_t width = input.width;
        const int32_t height = input.height;
        // Starts as an inverted box, so the first subject pixel sets all four sides and `right >
        // left` holds only if there was one.
        int32_t left = width;
        int32_t top = height;
        int32_t right = 0;
        int32_t bottom = 0;
        for (int32_t y = 0; y < height; ++y) {
            // The inverse of the step 0 mapping: for a height of 1024, y = 600 reads cell row 300.
            const auto cellRow = static_cast<size_t>(static_cast<int64_t>(y) * kMaskSide / height);
            for (int32_t x = 0; x < width; ++x) {
                const auto cellColumn = static_cast<size_t>(static_cast<int64_t>(x) * kMaskSide / width);
                const bool subject = thumbMask_[cellRow * kMaskSide + cellColumn] > kSubjectCell;
                // Output rows are packed without padding, whatever the input's rowStride.
                const size_t offset = (static_cast<size_t>(y) * width + x) * 4;
                if (!subject) {
                    std::memset(mask_ + offset, 0, 4);
                    std::memset(foreground_ + offset, 0, 4);
                    continue;
                }
                // All four bytes of a mask pixel get the same value, 255 for subject and 0 for
                // background.
                std::memset(mask_ + offset, 255, 4);
                const Rgba pixel = ReadRgba(input, x, y);
                // The foreground is written as RGBA even when the input is BGRA.
                const uint8_t rgba[4] = {pixel.r, pixel.g, pixel.b, pixel.a};
                std::memcpy(foreground_ + offset, rgba, 4);
                left = std::min(left, x);
                top = std::min(top, y);
                // Right and bottom are exclusive: a single subject pixel at (3, 5) gives the
                // region 3, 5, 4, 6.
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        }
        const Json::Value &scripted = script["region"];
        // A scripted region replaces the measured one, but mask and foreground still follow the
        // small mask. With neither a script nor a subject pixel, the caller's region buffer is not
        // written.
        if (scripted.isObject()) {
            const int32_t corners[4] = {scripted.get("left", 0).asInt(), scripted.get("top", 0).asInt(),
                                        scripted.get("right", 0).asInt(), scripted.get("bottom", 0).asInt()};
            std::memcpy(region_, corners, sizeof corners);
        } else if (right > left) {
            const int32_t corners[4] = {left, top, right, bottom};
            std::memcpy(region_, corners, sizeof corners);
        }
        return EFFECT_SUCCESS;
    }

    std::mutex mutex_;
    int32_t function_ = 0;
    // These four addresses are borrowed, never freed here, and remain set from one run to the
    // next.
    uint8_t *mask_ = nullptr;
    const uint8_t *thumbMask_ = nullptr;
    uint8_t *foreground_ = nullptr;
    int32_t *region_ = nullptr;
    // Never reset, so the results of the last completed step 0 stay readable.
    bool firstStepRan_ = false;
    int32_t processFlag_ = 0;
    int32_t classification_ = 0;
    float accuracy_ = kDefaultAccuracy;
};

[[maybe_unused]] const bool kRegistered = RegisterFilter(kName, [] { return std::make_unique<MattingFilter>(); });

}  // namespace
}  // namespace platform::effect
