/*
 * Keeps one process-wide state, under a single mutex, with the device list and a switch that holds
 * predictions. A prediction passing through WaitWhileHeld blocks while the switch is on; a test
 * turns it on, waits until enough predictions are blocked, then turns it off.
 */
#include "inference_state.h"

#include <condition_variable>
#include <mutex>

#include "platform/testing.h"
#include "registry.h"

namespace platform::inference {
namespace {

const std::vector<std::pair<std::string, size_t>> kDefaultDevices = {{"NPU_standin", 1}};

struct State {
    std::mutex mutex;
    std::condition_variable released;
    std::vector<std::pair<std::string, size_t>> devices = kDefaultDevices;
    bool held = false;
    int waiting = 0;
};

void SetHeld(State &state, bool on) {
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        state.held = on;
    }
    // Notified after the lock is released, so woken threads can take it at once.
    state.released.notify_all();
}

// Never destroyed: a held prediction may still wait while the process exits.
State &Shared() {
    static State *state = [] {
        auto *created = new State;
        // The devices are reset in their own scope because SetHeld locks the same mutex, which is
        // not recursive.
        AddResetHook([created] {
            {
                std::lock_guard<std::mutex> lock(created->mutex);
                created->devices = kDefaultDevices;
            }
            SetHeld(*created, false);
        });
        return created;
    }();
    return *state;
}

}  // namespace

std::vector<std::pair<std::string, size_t>> NnrtDevices() {
    State &state = Shared();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.devices;
}

void WaitWhileHeld() {
    State &state = Shared();
    std::unique_lock<std::mutex> lock(state.mutex);
    ++state.waiting;
    // The one condition variable serves both sides: this wakes WaitForHeldPredictions to recount.
    state.released.notify_all();
    state.released.wait(lock, [&] { return !state.held; });
    --state.waiting;
}

}  // namespace platform::inference

namespace platform::testing {

void SetInferenceDevices(const std::vector<InferenceDevice> &devices) {
    auto &state = inference::Shared();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.devices.clear();
    for (const InferenceDevice &device : devices) state.devices.emplace_back(device.name, device.id);
}

void HoldInference(bool on) { inference::SetHeld(inference::Shared(), on); }

// Returns false if fewer than count predictions are blocked when the time runs out.
bool WaitForHeldPredictions(int count, int timeoutMs) {
    auto &state = inference::Shared();
    std::unique_lock<std::mutex> lock(state.mutex);
    return state.released.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return state.waiting >= count; });
}

}  // namespace platform::testing
