// The two halves of the multi-layout execute step: the crop of every device, then its clock.
#ifndef AESTHETIC_INTERFACE_MULTI_LAYOUT_STEPS_H
#define AESTHETIC_INTERFACE_MULTI_LAYOUT_STEPS_H

#include <cstdint>
#include <utility>
#include <vector>

#include "aesthetic/interface/records/composition_data.h"

// One crop result and one subject position per device, in device order: the caller's per-device crops
// of a variable clock request, the caller's one crop, or the composition class of each device's layout.
// False when the request cannot go on to its clocks (the error is logged).
bool composeEveryDevice(AestheticCompositionData &data);

// The clocks of every device into timeResultList: the forced poster choice, the variable clocks, or the
// fixed clocks device by device in resolution order.
void placeEveryDeviceClock(AestheticCompositionData &data);

// (device index, size) pairs in the order the fixed clocks are computed: by resolution, largest first,
// or smallest first when metadata.deviceType is 1; equal resolutions keep the device order.
std::vector<std::pair<int32_t, Point>> devicesByResolution(const std::vector<Point> &devices, int32_t deviceType);

#endif
