// Style numbers and layer selectors of the variable clock, and the per-digit measures of one placement.
#ifndef AESTHETIC_CLOCK_VARIABLE_AESTHETIC_VAR_TIME_TYPES_H
#define AESTHETIC_CLOCK_VARIABLE_AESTHETIC_VAR_TIME_TYPES_H

#include <cstdint>
#include <optional>

// The style of a variable clock; the same number is its clockType in the request.
enum AestheticVarTimeClockType : int32_t {
    VAR_TIME_VERTICAL = 450,        // hours above minutes
    VAR_TIME_HORIZONTAL = 460,      // one row with a separator
    VAR_TIME_LAYER_VERTICAL = 470,  // as 450, for a subject balanced at the left middle
    VAR_TIME_LAYER_MIRROR = 471,    // minutes above hours, for a subject balanced at the right middle
};

// Which digits a measure covers: overlap on one pair, head and body coverage on the other.
enum ZIndex : int32_t {
    Z_INDEX_NONE = 0,     // every maximum is 0
    Z_INDEX_ALL = 1,      // all four digits for both measures
    Z_INDEX_MINUTES = 2,  // overlap on the minutes, coverage on the hours
    Z_INDEX_HOURS = 3,    // overlap on the hours, coverage on the minutes
};

// The four variable styles map to themselves; any other number logs a warning and gives no value.
std::optional<AestheticVarTimeClockType> tryParseVariableClockType(int32_t type);

// The clock style written into results: 460, 470 and 471 unchanged, every other value 450.
int32_t varTimeTypeToTimeType(int32_t type);

// Per digit: mask overlap, largest covered share of a head, largest covered share of a body.
struct VarClockIouOverLapInfo {
    float overlapH0 = 0.0f;
    float overlapH1 = 0.0f;
    float overlapM0 = 0.0f;
    float overlapM1 = 0.0f;
    float iouH0 = 0.0f;
    float iouH1 = 0.0f;
    float iouM0 = 0.0f;
    float iouM1 = 0.0f;
    float bodyIouH0 = 0.0f;
    float bodyIouH1 = 0.0f;
    float bodyIouM0 = 0.0f;
    float bodyIouM1 = 0.0f;
};

#endif
