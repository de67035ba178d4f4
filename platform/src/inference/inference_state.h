// Test-visible state of the inference stand-in: the NNRT device list and the prediction hold.
#ifndef PLATFORM_SRC_INFERENCE_INFERENCE_STATE_H
#define PLATFORM_SRC_INFERENCE_INFERENCE_STATE_H

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace platform::inference {

std::vector<std::pair<std::string, size_t>> NnrtDevices();
// Blocks while the test kit holds predictions.
void WaitWhileHeld();

}  // namespace platform::inference

#endif
