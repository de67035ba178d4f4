// The outfill engine against plain baselines measured in the same run. Each benchmark reports
// "anchor_ratio": its time over the baseline's, the two interleaved so machine load affects both.
//   print:  vsnprintf_truncated_s against glibc's vsnprintf on the same format and arguments;
//   queue:  KvtTaskManager::Submit to job start, and 10,000 empty jobs, against a std::mutex +
//           std::condition_variable hand-off to a parked std::thread;
//   copy:   CreatePixelMapResFromPixelMap of a 4096 x 3072 RGBA map against a memcpy of its bytes.
#include <benchmark/benchmark.h>
#include <platform/testing.h>

#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "logging/kvt_log.h"
#include "pixels/ai_editor_base.h"
#include "securec.h"
#include "tasks/kvt_task_manager.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Runs `anchor` and `body` alternately once per iteration and reports body time / anchor time.
template <typename Anchor, typename Body>
void RunAgainst(benchmark::State &state, Anchor &&anchor, Body &&body) {
    double bodySeconds = 0;
    double anchorSeconds = 0;
    for (auto _ : state) {
        // The anchor runs first, and one clock read serves as its end and the body's start, so no
        // untimed gap lies between them.
        const auto anchorStart = Clock::now();
        anchor();
        const auto start = Clock::now();
        body();
        const auto end = Clock::now();
        anchorSeconds += Seconds(anchorStart, start);
        bodySeconds += Seconds(start, end);
        // Only the body's time is reported as the iteration time; the anchor is visible through
        // the ratio alone.
        state.SetIterationTime(Seconds(start, end));
    }
    // The guard gives 0 instead of a division by zero when the anchor was too quick for the clock.
    state.counters["anchor_ratio"] = anchorSeconds > 0 ? bodySeconds / anchorSeconds : 0;
}

// ---- print ----

int Secure(char *buffer, size_t size, const char *format, ...) {
    va_list args;
    va_start(args, format);
    const int result = vsnprintf_truncated_s(buffer, size, format, args);
    va_end(args);
    return result;
}

int Glibc(char *buffer, size_t size, const char *format, ...) {
    va_list args;
    va_start(args, format);
    const int result = std::vsnprintf(buffer, size, format, args);
    va_end(args);
    return result;
}

// One print is too short to time alone. With 1,000 in a batch, the microseconds reported per
// iteration read directly as nanoseconds per print.
constexpr int kPrintsPerIteration = 1000;

void BM_PrintTaskLine(benchmark::State &state) {
    char buffer[2048];
    const unsigned long long id = 1767160800ull;
    const char *format = "[OutfillEffect] CreateExpandTask SUCCESS, taskID = %llu.";
    RunAgainst(
        state,
        [&] {
            // Adding `i` changes the digits from print to print, and the sum stays unsigned long
            // long, as %llu requires. The body below uses the same values.
            for (int i = 0; i < kPrintsPerIteration; ++i) benchmark::DoNotOptimize(Glibc(buffer, 2047, format, id + i));
        },
        [&] {
            for (int i = 0; i < kPrintsPerIteration; ++i)
                benchmark::DoNotOptimize(Secure(buffer, 2047, format, id + i));
        });
}

void BM_PrintMixedLine(benchmark::State &state) {
    char buffer[2048];
    // The format mixes a string, width with precision, and a pointer. For the argument 7, %5.3d
    // pads to three digits and then to five columns: two spaces and 007.
    const char *format = "[AiEditorBase] %s width = %d, index = %5.3d, map = %p";
    const void *pointer = buffer;
    RunAgainst(
        state,
        [&] {
            for (int i = 0; i < kPrintsPerIteration; ++i)
                benchmark::DoNotOptimize(Glibc(buffer, 2047, format, "ReadBufferFromOhPixelMap", i, 7, pointer));
        },
        [&] {
            for (int i = 0; i < kPrintsPerIteration; ++i)
                benchmark::DoNotOptimize(Secure(buffer, 2047, format, "ReadBufferFromOhPixelMap", i, 7, pointer));
        });
}

// ---- queues ----

// The module's debug and info lines: off, as on a device that logs errors only, so the capture of
// the platform's log is not what is measured.
void QuietModuleLines() { platform::testing::SetLoggable(KVT_LOG_TAG, 6); }

// The baseline queue: one parked thread fed through a mutex and a condition variable.
class PlainQueue {
public:
    // The thread starts serving at once, so it must be the last member: members are initialised in
    // declaration order, and Serve uses the mutex, the condition variable, the deque and the flag.
    PlainQueue() : thread_([this] { Serve(); }) {}
    ~PlainQueue() {
        {
            // Setting the flag under the mutex prevents a lost wake-up, where the worker has
            // tested the condition but is not yet waiting. The join then keeps the members alive
            // until Serve has returned.
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        ready_.notify_one();
        thread_.join();
    }
    void Submit(std::function<void()> fn) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            jobs_.push_back(std::move(fn));
        }
        // Notifying after the lock is released spares the woken worker from blocking on a mutex
        // the submitter still holds.
        ready_.notify_one();
    }

private:
    void Serve() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                // The predicate covers spurious wake-ups and jobs queued before the wait began.
                ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                // Past the wait, an empty deque can only mean stopping. Jobs still queued at
                // destruction are therefore run before the thread exits.
                if (jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // The job runs outside the lock, so submitters are not held up and a job may itself
            // call Submit without deadlocking.
            job();
        }
    }
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

template <typename SubmitFn>
void SubmitAndWaitForStart(SubmitFn &&submit) {
    std::promise<void> started;
    std::future<void> future = started.get_future();
    // The promise is captured by reference because std::function needs a copyable callable and a
    // promise can only be moved. The wait ends when the job sets it, so the caller measures
    // submission, wake-up and job start.
    submit([&started] { started.set_value(); });
    future.wait();
}

void BM_SubmitToJobStart(benchmark::State &state) {
    QuietModuleLines();
    PlainQueue plain;
    auto manager = std::make_shared<KvtTaskManager>("BenchQueue", KVT_TASK_MANAGER_SERIAL_QUEUE);
    // A submission is made only after the previous job has started, so this measures hand-off
    // latency and not throughput.
    RunAgainst(
        state, [&] { SubmitAndWaitForStart([&](std::function<void()> fn) { plain.Submit(std::move(fn)); }); },
        [&] { SubmitAndWaitForStart([&](std::function<void()> fn) { manager->Submit(std::move(fn)); }); });
}

constexpr int kEmptyJobs = 10000;

void BM_TenThousandEmptyJobs(benchmark::State &state) {
    QuietModuleLines();
    PlainQueue plain;
    auto manager = std::make_shared<KvtTaskManager>("BenchQueue", KVT_TASK_MANAGER_SERIAL_QUEUE);
    RunAgainst(
        state,
        [&] {
            for (int i = 0; i < kEmptyJobs; ++i) plain.Submit([] {});
            // PlainQueue has no wait call, so one more job marks the end: a single thread takes
            // jobs in order, and its start proves the 10,000 before it have finished.
            SubmitAndWaitForStart([&](std::function<void()> fn) { plain.Submit(std::move(fn)); });
        },
        [&] {
            for (int i = 0; i < kEmptyJobs; ++i) manager->Submit([] {});
            manager->Wait();
        });
}

// ---- pixel-map copy ----

constexpr uint32_t kWidth = 4096;
constexpr uint32_t kHeight = 3072;
// The braces widen the product to size_t; the result is 4096 x 3072 x 4 = 50,331,648 bytes.
constexpr size_t kBytes = size_t{kWidth} * kHeight * 4;

void BM_CopyPixelMap(benchmark::State &state) {
    QuietModuleLines();
    std::vector<uint8_t> pixels(kBytes);
    // The pattern steps by 31 modulo 256, giving 7, 38, 69 and so on; as 31 is odd, it passes
    // through all 256 byte values before repeating.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 31 + 7);
    std::shared_ptr<PixelMapRes> source =
        AiEditorBase::CreatePixelMapRes(kWidth, kHeight, PIXEL_FORMAT_RGBA_8888, pixels.data(), pixels.size());
    if (source == nullptr) {
        state.SkipWithError("no source map");
        return;
    }
    // The destination is allocated and zeroed before timing, so the anchor is a bare copy into
    // memory already in use, while the body also pays for creating its map.
    std::vector<uint8_t> anchorDst(kBytes);
    bool copied = true;
    RunAgainst(
        state,
        [&] {
            std::memcpy(anchorDst.data(), pixels.data(), kBytes);
            // Nothing reads the destination, so this barrier keeps the compiler from dropping the
            // memcpy.
            benchmark::ClobberMemory();
        },
        [&] { copied = copied && AiEditorBase::CreatePixelMapResFromPixelMap(*source) != nullptr; });
    if (!copied) state.SkipWithError("the copy failed");
}

// RunAgainst sets the iteration time itself, so these benchmarks need manual time; otherwise the
// anchor would be counted too.
BENCHMARK(BM_PrintTaskLine)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrintMixedLine)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubmitToJobStart)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TenThousandEmptyJobs)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyPixelMap)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
