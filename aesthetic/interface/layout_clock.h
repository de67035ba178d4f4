// The clock step after the crop: which clock strategy runs for a layout, subject kind and clock design,
// the checks around it, and the per-layout clock functions the multi-layout and linked-layout clocks
// call.
#ifndef AESTHETIC_INTERFACE_LAYOUT_CLOCK_H
#define AESTHETIC_INTERFACE_LAYOUT_CLOCK_H

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/composition_layout.h"
#include "aesthetic/interface/records/composition_data.h"

// status 0, clock style 12 at (0, 0), everything else fresh.
AestheticTimeResult defaultClockResult();

// The clock step of a composition request into data->timeResult, for the layout and the kind its crop
// step chose. Exceptions reach the caller.
void doCompositionClockStep(CompositionLayout layout, CompositionKind kind, AestheticCompositionData *data);

// The plain clock of one layout into `result`; nothing unless compositionResult.status is 0. An exception
// sets result.status to -1.
void doAestheticTimeForThinRect(AestheticCompositionData *data, AestheticTimeResult &result);
void doAestheticTimeForSquareRect(AestheticCompositionData *data, AestheticTimeResult &result);
void doAestheticTimeForWideRect(AestheticCompositionData *data, AestheticTimeResult &result);

// The clock of the layout deviceInfo describes. Square layouts keep the first square result
// (squareTimeResult) and start every later one from it.
void dealAestheticClockForAll(AestheticCompositionData *data, AestheticTimeResult &result);

// Clock styles 10, 11 and 16 in timeResultList become the default clock result, for every device index
// both lists hold.
void clockTypeCheck(AestheticCompositionData *data);

#endif
