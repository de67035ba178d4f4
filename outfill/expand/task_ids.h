// Ids of expansion and compose tasks: whole seconds since the epoch, raised past the last id handed out, so
// two tasks made in one second never share a table key.
#ifndef OUTFILL_EXPAND_TASK_IDS_H
#define OUTFILL_EXPAND_TASK_IDS_H

#include <cstdint>

uint64_t NextTaskId();

#endif
