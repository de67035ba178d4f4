// The variable clock whose digits, spacing and layering adapt.
#ifndef AESTHETIC_CLOCK_VARIABLE_AESTHETIC_VARIABLE_CLOCK_H
#define AESTHETIC_CLOCK_VARIABLE_AESTHETIC_VARIABLE_CLOCK_H

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticVariableClock {
public:
    // The chosen variable clock; the caller takes it only when its status is 0.
    AestheticTimeResult dealAestheticVariableClock(AestheticCompositionData *data);
};

#endif
