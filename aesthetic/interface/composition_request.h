// The work of the composition requests on their record, without Node-API: the crop and clock of one
// screen, and those of every device of a multi-layout request.
#ifndef AESTHETIC_INTERFACE_COMPOSITION_REQUEST_H
#define AESTHETIC_INTERFACE_COMPOSITION_REQUEST_H

#include "aesthetic/interface/records/composition_data.h"

// One screen: layout, crop, clock and depth of field into compositionResult and timeResult. A screen or
// image size below 1 x 1, or an unusable lock-screen ratio, sets compositionResult.status to -1 and
// computes nothing.
void getAestheticCompositionResultExecuteCB(AestheticCompositionData &data) noexcept;

// Every device of deviceInfos: crops into compositionResultList, clocks into timeResultList.
void getAestheticCompositionResultForMultiExecuteCB(AestheticCompositionData &data) noexcept;

// Gives every device of deviceInfos an element in both result lists (the record's crop result and the
// default clock where none was computed), then runs clockTypeCheck.
void completeMultiLayoutResultLists(AestheticCompositionData &data);

#endif
