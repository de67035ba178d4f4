// What every refined clock of wide and square screens checks and measures first.
#ifndef AESTHETIC_CLOCK_REFINED_REFINED_REQUEST_CHECKS_H
#define AESTHETIC_CLOCK_REFINED_REFINED_REQUEST_CHECKS_H

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"

namespace refined_checks {

// The request carried time information, its crop has an area of at least one pixel and it offers clocks.
bool hasClockToPlace(const AestheticCompositionData *data);

// The balance of the subject mask in the chosen crop, from column 1 and row 1.
BalanceInfo compositionBalance(const AestheticCompositionData &data);

}  // namespace refined_checks

#endif
