// Recording doubles of the single-screen variable clock entries and of the road's per-device clock, for
// the linked-device tests: every call is recorded with what the device record held, and answers what the
// test scripted.
#ifndef AESTHETIC_CLOCK_VARIABLE_TESTS_VARIABLE_MULTI_DOUBLES_H
#define AESTHETIC_CLOCK_VARIABLE_TESTS_VARIABLE_MULTI_DOUBLES_H

#include <functional>
#include <string>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"

namespace multi_doubles {

struct Call {
    std::string entry;  // "general", "bySubject" or "clockForAll"
    Point device;
    Rect crop;
    bool customRatio = false;
    float subjectRatio = 0.0f;
    bool thinLinkage = false;
    int32_t wideTimeType = 0;
    bool hasSquareResult = false;
    std::vector<int32_t> clockTypes;  // the device's variable clocks after the clean-up
};

using Answer = std::function<AestheticTimeResult(const AestheticCompositionData &)>;

struct Script {
    std::vector<Call> calls;
    Answer general;
    Answer bySubject;
    Answer clockForAll;
};

Script &script();
void reset();

}  // namespace multi_doubles

#endif
