// Bookkeeping shared by the queues and the free-task pool: one job, its completion state, its handle.
#ifndef PLATFORM_SRC_FFRT_TASK_STATE_H
#define PLATFORM_SRC_FFRT_TASK_STATE_H

#include <ffrt/type_def.h>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace platform::ffrt {

struct SerialQueue;

// Completion of one submitted job, shared by the runtime and the handle the caller holds.
struct TaskState {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    const SerialQueue *queue = nullptr;  // the queue that runs it, null for a free task

    void MarkFinished();
    void WaitFinished();
};

struct Job {
    ffrt_function_header_t *function = nullptr;
    std::shared_ptr<TaskState> state;  // null when nobody waits for it
};

// Calls exec and destroy, frees the storage and marks the job finished. Caller code that throws is logged.
void RunJob(Job &job) noexcept;

// The caller's side of a handle: a box holding one reference to the state.
ffrt_task_handle_t MakeHandle(const std::shared_ptr<TaskState> &state);
std::shared_ptr<TaskState> HandleState(ffrt_task_handle_t handle);

// The queue whose thread is the calling thread, null elsewhere.
const SerialQueue *CurrentQueue();

}  // namespace platform::ffrt

#endif
