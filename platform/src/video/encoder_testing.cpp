/*
 * Keeps the process-wide test options and the pictures recorded from encoders, behind one mutex.
 * An encoder gets a number from BeginCapture and passes it to CapturePicture with its pictures;
 * tests read copies of the result. A reset clears the list and raises the generation, so numbers
 * given out earlier no longer match.
 */
#include "video/encoder_testing.h"

#include <mutex>
#include <vector>

#include "registry.h"

namespace platform {
namespace {

struct EncoderTestState {
    std::mutex mutex;
    testing::EncoderOptions options;
    std::vector<testing::EncoderCapture> captures;
    uint64_t generation = 0;  // captures opened before a reset are dropped
};

EncoderTestState &State() {
    // Built on first use, which also registers the reset hook once. The object is not deleted, so
    // a thread still running at exit can use it.
    static EncoderTestState *state = [] {
        auto *made = new EncoderTestState;
        AddResetHook([made] {
            std::lock_guard<std::mutex> lock(made->mutex);
            made->options = testing::EncoderOptions{};
            made->captures.clear();
            ++made->generation;
        });
        return made;
    }();
    return *state;
}

constexpr int64_t kGenerationShift = 32;

}  // namespace

namespace video {

int64_t BeginCapture(const std::string &mime, int32_t width, int32_t height, int32_t pixelFormat) {
    EncoderTestState &state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.options.capture) {
        return -1;
    }
    state.captures.push_back({mime, width, height, pixelFormat, {}});
    // Generation in the high 32 bits, list index in the low 32: generation 2 with index 3 gives
    // 8589934595. The result is not negative in practice, which leaves -1 free to mean no capture.
    return static_cast<int64_t>((state.generation << kGenerationShift) | (state.captures.size() - 1));
}

void CapturePicture(int64_t capture, const uint8_t *tight, size_t size) {
    if (capture < 0) {
        return;
    }
    EncoderTestState &state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    const uint64_t generation = static_cast<uint64_t>(capture) >> kGenerationShift;
    const size_t index = static_cast<size_t>(capture & 0xffffffff);
    // Without the generation check, a codec that outlives a reset would add its pictures to a
    // newer capture with the same index.
    if (generation != state.generation || index >= state.captures.size()) {
        return;
    }
    state.captures[index].pictures.emplace_back(tight, tight + size);
}

}  // namespace video

namespace testing {

void SetEncoderOptions(const EncoderOptions &options) {
    EncoderTestState &state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.options = options;
}

EncoderOptions GetEncoderOptions() {
    EncoderTestState &state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.options;
}

std::vector<EncoderCapture> EncoderCaptures() {
    EncoderTestState &state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.captures;
}

}  // namespace testing
}  // namespace platform
