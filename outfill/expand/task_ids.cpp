/*
 * Takes the clock's second as the id and, under a lock, moves it past the previous id when needed.
 */
#include "expand/task_ids.h"

#include <chrono>
#include <mutex>

uint64_t NextTaskId() {
    static std::mutex mutex;
    static uint64_t last = 0;
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    uint64_t id = static_cast<uint64_t>(micros) / 1000000;
    std::lock_guard<std::mutex> lock(mutex);
    // With last at 100, a clock of 100 or 98 gives 101.
    if (id <= last) {
        id = last + 1;
    }
    last = id;
    return id;
}
