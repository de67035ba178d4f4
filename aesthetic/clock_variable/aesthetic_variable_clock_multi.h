// Variable and forced poster clocks of every device of a multi-layout request.
#ifndef AESTHETIC_CLOCK_VARIABLE_AESTHETIC_VARIABLE_CLOCK_MULTI_H
#define AESTHETIC_CLOCK_VARIABLE_AESTHETIC_VARIABLE_CLOCK_MULTI_H

#include "aesthetic/interface/records/composition_data.h"

class AestheticVariableClockMulti {
public:
    // Fills timeResultList from the variable time requests of all devices.
    void dealAestheticVariableMultiAll(AestheticCompositionData *data);
    // The forced poster choice for all devices; fills timeResultList.
    void dealAestheticForceChose(AestheticCompositionData *data);
};

#endif
