// The clock walks on an arbitrary subject mask and clock request: the grid bound first, as every caller
// checks it, then the thin walk over every style of the request. Bytes go into the record's fields:
// sizes, units, the time area, the crop, the styles and their parts, the heads and bodies.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "aesthetic/clock_core/clock_walk_bound.h"
#include "aesthetic/clock_core/time_clock_calculation.h"
#include "aesthetic/interface/records/composition_data.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

// Mostly sizes of a phone's grid, sometimes any 32-bit value.
int32_t Field(fuzz_input::Reader &in) {
    const uint8_t pick = in.Byte();
    return (pick & 0xE0) == 0xE0 ? in.Int32() : static_cast<int32_t>(in.Word() % 4096) - 64;
}

Rect RectOf(fuzz_input::Reader &in) { return Rect{Field(in), Field(in), Field(in), Field(in)}; }

ClockLayout LayoutOf(fuzz_input::Reader &in) {
    ClockLayout layout;
    layout.isShow = (in.Byte() & 1) != 0;
    layout.offset = Point{Field(in), Field(in), 0.0};
    layout.size.width = Field(in);
    layout.size.height = Field(in);
    return layout;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_input::Reader in(data, size);
    AestheticCompositionData request;
    request.deviceInfo = Point{Field(in), Field(in), 0.0};
    request.pixelMapInfo = Point{Field(in), Field(in), 0.0};
    request.compositionResult.cropRect = RectOf(in);
    request.deviceType = in.Byte() % 8;
    AestheticTimeInfo &time = request.timeInfo;
    time.areaRect = RectOf(in);
    time.unitWidth = Field(in);
    time.unitHeight = Field(in);
    time.hasComponents = (in.Byte() & 1) != 0;
    time.isSignAndVisible = (in.Byte() & 1) != 0;
    const size_t styles = in.Byte() % 10;
    for (size_t i = 0; i < styles; ++i) {
        Clock clock;
        clock.clockType.clockType = 10 + in.Byte() % 10;
        clock.clockType.sizeInfo = Point{Field(in) % 16, Field(in) % 16, 0.0};
        for (ClockLayout *part : {&clock.hourConf0, &clock.hourConf1, &clock.minuteConf0, &clock.minuteConf1,
                                  &clock.dateConf, &clock.weekConf, &clock.lunarConf}) {
            *part = LayoutOf(in);
        }
        time.clocks.push_back(clock);
    }
    const size_t people = in.Byte() % 4;
    for (size_t i = 0; i < people; ++i) {
        request.metadata.humanMetadata.headRects.push_back(RectOf(in));
        request.metadata.humanMetadata.humanRects.push_back(RectOf(in));
    }
    SegEffectResult &seg = request.metadata.segInfo;
    seg.status = (in.Byte() & 1) != 0 ? 0 : -1;
    seg.segRect = RectOf(in);
    // The rest of the input is the mask, repeated over its cells.
    const std::vector<uint8_t> cells = in.Rest();
    for (size_t i = 0; i < seg.smallMask.size() && !cells.empty(); ++i) {
        seg.smallMask[i] = cells[i % cells.size()];
    }
    if (!clock_walk::walkWithinBound(time, request.backupAllClockLayout, "clock_walk_fuzz")) {
        return 0;
    }
    TimeClockCalculation calculation(time, request.compositionResult.cropRect, request.deviceInfo,
                                     request.pixelMapInfo);
    const AllClockPositionInfo info = calculation.calAllClockInfo(seg, BalanceInfo(), &request);
    for (const auto &entry : info.allInfo) {
        if (entry.second.allPositionInfo.size() > 7) {
            std::abort();  // the seven preferred cells at most
        }
    }
    return 0;
}
