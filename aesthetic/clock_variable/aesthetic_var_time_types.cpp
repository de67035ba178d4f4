// Style numbers of the variable clock.
#include "aesthetic/clock_variable/aesthetic_var_time_types.h"

#include "aesthetic/interface/aesthetic_log.h"

// Sorts raw numbers into variable clock styles: the parser rejects unknown ones, while the
// conversion answers with a listed style for every input, so 500 gives no value in one and 450 in
// the other.
std::optional<AestheticVarTimeClockType> tryParseVariableClockType(int32_t type) {
    switch (type) {
        case VAR_TIME_VERTICAL:
        case VAR_TIME_HORIZONTAL:
        case VAR_TIME_LAYER_VERTICAL:
        case VAR_TIME_LAYER_MIRROR:
            return static_cast<AestheticVarTimeClockType>(type);
        default:
            AC_LOGW("Unknown time type of AestheticVarTimeClock");
            return std::nullopt;
    }
}

// 450 needs no case of its own, as the default already gives it.
int32_t varTimeTypeToTimeType(int32_t type) {
    switch (type) {
        case VAR_TIME_HORIZONTAL:
        case VAR_TIME_LAYER_VERTICAL:
        case VAR_TIME_LAYER_MIRROR:
            return type;
        default:
            return VAR_TIME_VERTICAL;
    }
}
