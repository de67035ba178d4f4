// "Outfill": the image-expansion filter. Start keeps the picture and reports where it sits on the canvas;
// "DoOutfill" paints a canvas of the task's size with the picture at the task's position and edge
// replication around it, on the calling thread; "CancelOutfill" (any thread) stops a running expansion.
// The module exchanges two records by pointer, read and written here at their fixed offsets.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "effect_filter.h"
#include "filter_script.h"
#include "registry.h"

namespace platform::effect {
namespace {

constexpr char kName[] = "Outfill";
// Largest canvas side Expand accepts, which also bounds its allocation: 8192 x 8192 pixels at 4
// bytes each is 268,435,456 bytes.
constexpr int32_t kMaxSide = 8192;
constexpr int32_t kParamMismatch = -5;
// Stored as the image error, with the task error left at 0, when an expansion is cancelled.
constexpr int32_t kRunTimeout = -11;
constexpr int32_t kCancelPollMs = 5;
constexpr int32_t kRowsPerCancelCheck = 64;

// The init-info record: doubles x, y, width, height, rotate at 0..32, bool mirror at 40, int32 error at 44.
namespace info_offset {
constexpr size_t kX = 0, kY = 8, kWidth = 16, kHeight = 24, kRotate = 32, kMirror = 40, kError = 44;
}
// The task record: cancelled flag at 8, five doubles from 16, flag at 56; results from 64.
namespace task_offset {
constexpr size_t kCancelled = 8, kX = 16, kY = 24, kWidth = 32, kHeight = 40, kMirror = 56;
constexpr size_t kError = 64, kPixels = 72, kResultWidth = 80, kResultHeight = 84, kFormat = 88, kStride = 92;
constexpr size_t kImageError = 100;
}  // namespace task_offset

// Goes through memcpy because the record is plain bytes here, so no typed pointer, and no
// alignment, has to be assumed. T must match the field's stored type exactly, as its size decides
// how many bytes are read.
template <class T>
T Load(const uint8_t *base, size_t offset) {
    T value;
    std::memcpy(&value, base + offset, sizeof value);
    return value;
}

template <class T>
void Store(uint8_t *base, size_t offset, T value) {
    std::memcpy(base + offset, &value, sizeof value);
}

// Not changed once CopyAsRgba has returned it, so Expand can read it without the lock while Run
// puts another in its place.
struct Picture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgba;  // tight rows
};

struct Info {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double rotate = 0;
    bool mirror = false;
    int32_t errorCode = 0;
};

// Makes a private copy, so nothing kept after a start points into the input's memory. Each pixel
// is taken as 4 bytes; formats other than BGRA are copied as they are.
std::shared_ptr<Picture> CopyAsRgba(const PixelStore &input) {
    auto picture = std::make_shared<Picture>();
    picture->width = input.width;
    picture->height = input.height;
    const size_t rowBytes = static_cast<size_t>(input.width) * 4;
    picture->rgba.resize(rowBytes * static_cast<size_t>(input.height));
    for (int32_t y = 0; y < input.height; ++y) {
        // Source rows are rowStride bytes apart, which may include padding, while the copy's rows
        // follow each other directly.
        const uint8_t *from = input.bytes.get() + static_cast<size_t>(y) * input.rowStride;
        uint8_t *to = picture->rgba.data() + static_cast<size_t>(y) * rowBytes;
        std::memcpy(to, from, rowBytes);
        if (input.format == kFormatBgra8888) {
            // Exchanges the first and third byte of each pixel: 10, 20, 30, 255 in BGRA order
            // becomes 30, 20, 10, 255 in RGBA order.
            for (size_t i = 0; i < rowBytes; i += 4) {
                std::swap(to[i], to[i + 2]);
            }
        }
    }
    return picture;
}

class OutfillFilter : public Filter {
public:
    const std::vector<KeySpec> &InputKeys() const override {
        static const std::vector<KeySpec> keys = {
            {"GetInitExpandInfo", ValueKind::kBuffer},
            {"ExpandImageTask", ValueKind::kBuffer},
        };
        return keys;
    }

    // Keeps only the address, so the record must stay alive for as long as a read, a start or an
    // expansion may use it. With two input keys declared, whatever is not the info record is taken
    // as the task.
    ImageEffect_ErrorCode Accept(std::string_view key, const InputValue &value) override {
        std::lock_guard<std::mutex> lock(mutex_);
        auto *pointer = static_cast<uint8_t *>(value.any.dataValue.ptrValue);
        if (key == "GetInitExpandInfo") {
            info_ = pointer;
        } else {
            task_ = pointer;
        }
        return EFFECT_SUCCESS;
    }

    // "DoOutfill" and "CancelOutfill" are answered before the lock is taken. Expand locks mutex_
    // itself, and a std::mutex must not be locked twice by one thread; cancelling touches just the
    // atomic flag.
    ImageEffect_ErrorCode Read(std::string_view key, ImageEffect_Any *out) override {
        if (key == "DoOutfill") {
            uint8_t *task = Expand();
            if (task == nullptr) {
                return EFFECT_ERROR_PARAM_INVALID;
            }
            // Success means that a task was set, not that it was painted: rejected and cancelled
            // runs also return the record, with the outcome in its error fields.
            out->dataType = EFFECT_DATA_TYPE_PTR;
            out->dataValue.ptrValue = task;
            return EFFECT_SUCCESS;
        }
        if (key == "CancelOutfill") {
            cancel_.store(true);
            out->dataType = EFFECT_DATA_TYPE_UNKNOWN;
            return EFFECT_SUCCESS;
        }
        std::lock_guard<std::mutex> lock(mutex_);
        if (key == "GetInitExpandInfo") {
            // CurrentInfo dereferences picture_ and WriteInfo writes through info_, so both a
            // record and an earlier start are needed.
            if (info_ == nullptr || picture_ == nullptr) {
                return EFFECT_UNKNOWN;
            }
            // Reading does not advance starts_, so repeated reads report the entry of the latest
            // start. The script is loaded afresh each time.
            WriteInfo(CurrentInfo(LoadFilterScript(kName)));
            out->dataType = EFFECT_DATA_TYPE_PTR;
            out->dataValue.ptrValue = info_;
            return EFFECT_SUCCESS;
        }
        if (key == "UserComment") {
            out->dataType = EFFECT_DATA_TYPE_PTR;
            // Points into comment_ itself, so the text holds until the next completed expansion
            // assigns a new one.
            out->dataValue.ptrValue = const_cast<char *>(comment_.c_str());
            return EFFECT_SUCCESS;
        }
        return EFFECT_KEY_ERROR;
    }

    ImageEffect_ErrorCode Run(const PixelStore &input, PixelStore *) override {
        // The copy is made before locking, so a large picture does not hold up the other calls.
        std::shared_ptr<Picture> picture = CopyAsRgba(input);
        std::lock_guard<std::mutex> lock(mutex_);
        picture_ = std::move(picture);
        const Json::Value script = LoadFilterScript(kName);
        const std::string scriptText = FilterScript(kName).value_or("");
        // A changed script starts its "initInfo" list from the beginning again.
        if (scriptText != lastScript_) {
            lastScript_ = scriptText;
            starts_ = 0;
        }
        // Must come before CurrentInfo, which takes starts_ - 1 as the list index.
        ++starts_;
        // A record set before the start is filled at once; one set later is filled when
        // "GetInitExpandInfo" is read.
        if (info_ != nullptr) {
            WriteInfo(CurrentInfo(script));
        }
        return EFFECT_SUCCESS;
    }

private:
    // The scripted "initInfo" (an object for every start, or one entry per start and the default after them),
    // over the default: the whole picture at the origin.
    Info CurrentInfo(const Json::Value &script) const {
        Info info;
        info.width = picture_->width;
        info.height = picture_->height;
        Json::Value scripted = script["initInfo"];
        if (scripted.isArray()) {
            // With a list of two entries, starts 1 and 2 take entries 0 and 1. Start 3 gets a null
            // value, which is not an object, so the default stands.
            const auto index = static_cast<Json::ArrayIndex>(starts_ - 1);
            scripted = index < scripted.size() ? scripted[index] : Json::Value();
        }
        // Each key left out keeps its default: {"x": 10} on a 400 x 300 picture gives x 10, y 0,
        // width 400 and height 300.
        if (scripted.isObject()) {
            info.x = scripted.get("x", info.x).asDouble();
            info.y = scripted.get("y", info.y).asDouble();
            info.width = scripted.get("width", info.width).asDouble();
            info.height = scripted.get("height", info.height).asDouble();
            info.rotate = scripted.get("rotate", info.rotate).asDouble();
            info.mirror = scripted.get("mirror", info.mirror).asBool();
            info.errorCode = scripted.get("errorCode", info.errorCode).asInt();
        }
        return info;
    }

    // The caller holds mutex_ and has checked that info_ is not null.
    void WriteInfo(const Info &info) {
        Store(info_, info_offset::kX, info.x);
        Store(info_, info_offset::kY, info.y);
        Store(info_, info_offset::kWidth, info.width);
        Store(info_, info_offset::kHeight, info.height);
        Store(info_, info_offset::kRotate, info.rotate);
        Store(info_, info_offset::kMirror, info.mirror);
        Store(info_, info_offset::kError, info.errorCode);
    }

    // The flag lies in the exchanged record and may be set from outside during a run, so it is
    // loaded atomically at each check.
    static bool TaskCancelled(const uint8_t *task) {
        return __atomic_load_n(task + task_offset::kCancelled, __ATOMIC_ACQUIRE) != 0;
    }

    // Writes the full set of result fields for every outcome, so a record used again keeps nothing
    // from its previous run. Failures pass null pixels and zero sizes, which also makes the stride
    // 0.
    static void WriteResult(uint8_t *task, int32_t error, int32_t imageError, uint8_t *pixels, int32_t width,
                            int32_t height) {
        Store(task, task_offset::kError, error);
        Store(task, task_offset::kImageError, imageError);
        Store(task, task_offset::kPixels, pixels);
        Store(task, task_offset::kResultWidth, static_cast<uint32_t>(width));
        Store(task, task_offset::kResultHeight, static_cast<uint32_t>(height));
        Store(task, task_offset::kFormat, int32_t{kFormatRgba8888});
        Store(task, task_offset::kStride, width * 4);
    }

    // Sleeps the scripted delay in short steps; false when cancelled meanwhile.
    bool Delay(int64_t delayMs, const uint8_t *task) {
        // The end is fixed once on the steady clock, so oversleeping in single steps does not add
        // up and changes of the system time have no effect. A delay of 0 returns true without
        // looking at the cancel flags.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs);
        while (std::chrono::steady_clock::now() < end) {
            if (cancel_.load() || TaskCancelled(task)) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(kCancelPollMs));
        }
        return true;
    }

    // Runs the expansion of the task last set; the task pointer, or null without one.
    uint8_t *Expand() {
        uint8_t *task = nullptr;
        std::shared_ptr<Picture> picture;
        Json::Value script;
        {
            // Takes what the run needs under the lock and paints without it, so other calls are
            // not blocked meanwhile. The shared pointer keeps this picture alive if a new start
            // replaces picture_.
            std::lock_guard<std::mutex> lock(mutex_);
            task = task_;
            picture = picture_;
            script = LoadFilterScript(kName);
            // Clears a cancel left over from an earlier run. The flag inside the task record is
            // not reset and still stops this one.
            cancel_.store(false);
        }
        if (task == nullptr) {
            return nullptr;
        }
        auto cancelled = [&] { return cancel_.load() || TaskCancelled(task); };
        // The flags are checked first because Delay does not look at them when there is nothing to
        // wait for.
        if (cancelled() || !Delay(script.get("delayMs", 0).asInt64(), task)) {
            WriteResult(task, 0, kRunTimeout, nullptr, 0, 0);
            return task;
        }
        // The record holds doubles, and llround takes halves away from zero: 99.5 becomes 100,
        // while 0.4 becomes 0 and is rejected below.
        const auto width = static_cast<int64_t>(std::llround(Load<double>(task, task_offset::kWidth)));
        const auto height = static_cast<int64_t>(std::llround(Load<double>(task, task_offset::kHeight)));
        const int32_t expandError = script.get("expandErrorCode", 0).asInt();
        // The sizes are checked before anything is allocated from them. A scripted error fails
        // even a valid task and takes precedence over kParamMismatch.
        if (picture == nullptr || width < 1 || height < 1 || width > kMaxSide || height > kMaxSide ||
            expandError != 0) {
            WriteResult(task, expandError != 0 ? expandError : kParamMismatch, 0, nullptr, 0, 0);
            return task;
        }
        // Either may be negative; the picture then begins outside the canvas and its first columns
        // or rows are cut off.
        const auto left = static_cast<int64_t>(std::llround(Load<double>(task, task_offset::kX)));
        const auto top = static_cast<int64_t>(std::llround(Load<double>(task, task_offset::kY)));
        const bool mirror = Load<bool>(task, task_offset::kMirror);
        const size_t rowBytes = static_cast<size_t>(width) * 4;
        std::unique_ptr<uint8_t[]> pixels(new uint8_t[rowBytes * static_cast<size_t>(height)]);
        // The source column of each canvas column is worked out once and reused for every row.
        std::vector<int64_t> columns(static_cast<size_t>(width));
        for (int64_t x = 0; x < width; ++x) {
            // Clamping repeats the edge columns outside the picture. A picture 4 wide at left 2 on
            // a canvas 8 wide gives 0, 0, 0, 1, 2, 3, 3, 3, and mirrored 3, 3, 3, 2, 1, 0, 0, 0.
            const int64_t source = std::clamp<int64_t>(x - left, 0, picture->width - 1);
            columns[static_cast<size_t>(x)] = mirror ? picture->width - 1 - source : source;
        }
        for (int64_t y = 0; y < height; ++y) {
            // Checked at rows 0, 64, 128 and so on. A cancelled run reports no pixels, and the
            // partly painted buffer is freed on return.
            if (y % kRowsPerCancelCheck == 0 && cancelled()) {
                WriteResult(task, 0, kRunTimeout, nullptr, 0, 0);
                return task;
            }
            // Rows repeat at the top and bottom in the same way; mirroring affects columns alone.
            const int64_t sourceRow = std::clamp<int64_t>(y - top, 0, picture->height - 1);
            const uint8_t *from = picture->rgba.data() + static_cast<size_t>(sourceRow) * picture->width * 4;
            uint8_t *to = pixels.get() + static_cast<size_t>(y) * rowBytes;
            for (int64_t x = 0; x < width; ++x) {
                std::memcpy(to + x * 4, from + columns[static_cast<size_t>(x)] * 4, 4);
            }
        }
        // A scripted image error is reported beside the pixels and does not hold them back.
        const int32_t imageError = script.get("imageErrorCode", 0).asInt();
        // release() hands the new[] buffer over to the record; from here on the filter no longer
        // frees it.
        WriteResult(task, 0, imageError, pixels.release(), static_cast<int32_t>(width), static_cast<int32_t>(height));
        // Locked again because "UserComment" reads comment_. Runs that fail or are cancelled
        // return earlier and leave the previous comment. The default for a 400 x 300 canvas is
        // {"height":300,"width":400}.
        std::lock_guard<std::mutex> lock(mutex_);
        comment_ = script.isMember("userComment")
                       ? script["userComment"].asString()
                       : "{\"height\":" + std::to_string(height) + ",\"width\":" + std::to_string(width) + "}";
        return task;
    }

    // Guards the members below except cancel_, which is atomic so that a cancel never waits for
    // the lock.
    std::mutex mutex_;
    std::atomic<bool> cancel_{false};
    uint8_t *info_ = nullptr;
    uint8_t *task_ = nullptr;
    std::shared_ptr<Picture> picture_;
    std::string comment_ = "{}";
    std::string lastScript_;
    int64_t starts_ = 0;
};

// The initialiser is what matters: it registers the factory during static initialisation, and each
// call of the factory makes a separate filter with its own state.
[[maybe_unused]] const bool kRegistered = RegisterFilter(kName, [] { return std::make_unique<OutfillFilter>(); });

}  // namespace
}  // namespace platform::effect
