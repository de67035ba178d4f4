// Scripted stand-ins of the mesh-poster strategy tests: the refined plain clocks of wide and square screens
// and the linkage clock record their calls and write what the test set.
#ifndef AESTHETIC_CLOCK_STRATEGIES_TESTS_MESH_POSTER_DOUBLES_H
#define AESTHETIC_CLOCK_STRATEGIES_TESTS_MESH_POSTER_DOUBLES_H

#include <cstdint>
#include <string>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/clock_request.h"

namespace poster_doubles {

struct RefinedCall {
    std::string name;
    std::vector<int32_t> clockStyles;  // the request's clock list when it ran
    AestheticTimeResult given;         // the result it was handed
};

struct Script {
    std::vector<RefinedCall> refinedCalls;
    AestheticTimeResult refinedAnswer;  // written by every refined double
    Point linkageCell;
    int32_t linkageStyle = 11;
};

Script &script();
void reset();

}  // namespace poster_doubles

#endif
