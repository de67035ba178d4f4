// dealAestheticVariableClock on a 1000 x 2000 screen showing the whole 1100 x 2200 photo, one vertical
// clock of four 150 x 100 digits, and a subject at columns 60-219 from a chosen row to row 399: taken at
// once (row 115), after three height steps (row 130), after ten steps and a refusal (no subject), and a
// clock whose height step is 0 (hour digits 9 high over an empty mask), which runs to the 400-iteration
// cap. One calSingleClock of the same clock is the baseline: every iteration of the search scores once.
#include <benchmark/benchmark.h>
#include <hilog/log.h>

#include <cstdint>
#include <memory>

#include "aesthetic/clock_variable/aesthetic_variable_clock.h"
#include "aesthetic/clock_variable/tests/variable_clock_fixture.h"
#include "aesthetic/clock_variable/variable_clock_calculator.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "platform/testing.h"

namespace {

constexpr int32_t kNoSubject = -1;
constexpr int32_t kZeroStepHeight = 9;

std::unique_ptr<AestheticCompositionData> request(int32_t subjectTop, int32_t hourHeight) {
    auto data = variable_fixture::baseRequest(subjectTop);
    VariableClock &clock = data->variableTimeInfo.allVariableClockLayout.front();
    clock.hourConf0.size.height = hourHeight;
    return data;
}

// Info lines off, as on a device that does not record them.
void quietLogs() {
    platform::testing::Reset();
    platform::testing::SetLoggable(AC_LOG_TAG, LOG_ERROR);
}

void run(benchmark::State &state, int32_t subjectTop, int32_t hourHeight) {
    quietLogs();
    const auto original = request(subjectTop, hourHeight);
    for (auto _ : state) {
        state.PauseTiming();
        auto data = std::make_unique<AestheticCompositionData>(*original);  // the entry cleans its request
        state.ResumeTiming();
        AestheticTimeResult result = AestheticVariableClock().dealAestheticVariableClock(data.get());
        benchmark::DoNotOptimize(result);
    }
    platform::testing::Reset();
}

void BM_CalSingleClockBaseline(benchmark::State &state) {
    quietLogs();
    const auto data = request(115, 100);
    const VariableClock &clock = data->variableTimeInfo.allVariableClockLayout.front();
    const VariableClockCalculator calculator(
        data.get(), VariableTimeRectParameter(data->cropRect, data->pixelMapInfo, data->deviceInfo));
    for (auto _ : state) {
        VarClockEachPositionInfo info(clock);
        calculator.calSingleClock(clock, {Z_INDEX_ALL}, info, false);
        benchmark::DoNotOptimize(info);
    }
    platform::testing::Reset();
}

void BM_VariableClockTakenAtOnce(benchmark::State &state) { run(state, 115, 100); }
void BM_VariableClockThreeHeightSteps(benchmark::State &state) { run(state, 130, 100); }
void BM_VariableClockNoSubject(benchmark::State &state) { run(state, kNoSubject, 100); }
void BM_VariableClockIterationCap(benchmark::State &state) { run(state, kNoSubject, kZeroStepHeight); }

}  // namespace

BENCHMARK(BM_CalSingleClockBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VariableClockTakenAtOnce)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VariableClockThreeHeightSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VariableClockNoSubject)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VariableClockIterationCap)->Unit(benchmark::kMicrosecond);
