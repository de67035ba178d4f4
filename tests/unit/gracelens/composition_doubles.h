// Scripted doubles of every composition class and clock strategy the composition road calls, under
// their real names. Each call is recorded with the record's state at that moment; a test may give a
// member its own behaviour.
#ifndef TESTS_UNIT_GRACELENS_COMPOSITION_DOUBLES_H
#define TESTS_UNIT_GRACELENS_COMPOSITION_DOUBLES_H

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"

namespace doubles {

struct Call {
    std::string name;  // "Class::member"
    Point deviceInfo;
    Point pixelMapInfo;
    Rect cropRect;  // compositionResult.cropRect
    int32_t location = 0;
    bool isSegComposition = false;
    bool isSquareTimeResultReused = false;
    AestheticTimeResult timeResult;  // the record's own time result
    size_t humanRects = 0;
    int32_t hashValue = 0;
};

// Runs instead of the default. `result` is the strategy's result (null for composition classes).
using Behaviour = std::function<void(AestheticCompositionData *data, AestheticTimeResult *result)>;

void reset();
void script(const std::string &name, Behaviour behaviour);
// Successive calls of `name` return the results in turn; the last one repeats.
void scriptResults(const std::string &name, std::vector<AestheticTimeResult> results);
const std::vector<Call> &calls();
std::vector<std::string> callNames();
size_t count(const std::string &name);
// The last call of `name`; fails the test when there is none.
const Call &last(const std::string &name);

AestheticTimeResult clockResult(int32_t status, int32_t timeType, Point coordinate = Point{});

}  // namespace doubles

#endif
