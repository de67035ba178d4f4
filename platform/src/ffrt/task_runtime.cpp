// Free tasks on a fixed pool of four threads, job storage and task handles.
#include <ffrt/task.h>
#include <hilog/log.h>

#include <cstdlib>
#include <deque>
#include <thread>
#include <vector>

#include "ffrt/task_state.h"
#include "registry.h"

namespace platform::ffrt {

// The flag changes under the mutex, so a waiter cannot test it, miss the notification and then
// sleep for good. Several waiters may share one state, hence notify_all.
void TaskState::MarkFinished() {
    std::lock_guard<std::mutex> lock(mutex);
    finished = true;
    done.notify_all();
}

// Returns at once if the job has already finished, since nothing here sets the flag back to false.
// The predicate also absorbs spurious wakeups.
void TaskState::WaitFinished() {
    std::unique_lock<std::mutex> lock(mutex);
    done.wait(lock, [this] { return finished; });
}

// The state is marked last, so a waiter wakes only once the closure is destroyed and its storage
// freed. exec and destroy have separate try blocks: destroy still runs after exec throws, and no
// exception reaches the noexcept boundary, which would end the process.
void RunJob(Job &job) noexcept {
    ffrt_function_header_t *function = job.function;
    try {
        if (function->exec != nullptr) {
            function->exec(function);
        }
    } catch (...) {
        LogPlatform(LOG_ERROR, "ffrt job ended by an exception");
    }
    try {
        if (function->destroy != nullptr) {
            function->destroy(function);
        }
    } catch (...) {
        LogPlatform(LOG_ERROR, "ffrt job's destroy ended by an exception");
    }
    // Matches the calloc in ffrt_alloc_auto_managed_function_storage_base, so submitted headers
    // must come from there.
    std::free(function);
    if (job.state != nullptr) {
        job.state->MarkFinished();
    }
}

// Gives null when the box cannot be allocated. The caller releases the box with
// ffrt_task_handle_destroy.
ffrt_task_handle_t MakeHandle(const std::shared_ptr<TaskState> &state) {
    return new (std::nothrow) std::shared_ptr<TaskState>(state);
}

// Returns a counted copy, so the state outlives the handle if that is destroyed during a wait.
std::shared_ptr<TaskState> HandleState(ffrt_task_handle_t handle) {
    return handle == nullptr ? nullptr : *static_cast<std::shared_ptr<TaskState> *>(handle);
}

namespace {

constexpr int kPoolThreads = 4;

// The pool is never destroyed: queues and tasks that modules end at exit still find it.
class Pool {
public:
    static Pool &Instance() {
        static Pool *pool = new Pool;
        return *pool;
    }

    void Submit(Job job) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Threads start with the first job. The check runs under the mutex, so two first
        // submitters cannot both start a set.
        if (threads_.empty()) {
            for (int i = 0; i < kPoolThreads; ++i) {
                // Detached entries are no longer joinable; they stay in the vector only to make it
                // non-empty.
                threads_.emplace_back([this] { Serve(); }).detach();
            }
        }
        jobs_.push_back(std::move(job));
        ready_.notify_one();
    }

private:
    void Serve() {
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                ready_.wait(lock, [this] { return !jobs_.empty(); });
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // Runs outside the lock, so a job can submit more jobs and other threads can take
            // theirs meanwhile.
            RunJob(job);
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Job> jobs_;
    std::vector<std::thread> threads_;
};

bool HasDependencies(const ffrt_deps_t *deps) { return deps != nullptr && deps->len > 0; }

// Refused jobs are destroyed unrun so their closures are not leaked.
void Refuse(ffrt_function_header_t *f) {
    LogPlatform(LOG_ERROR, "ffrt_submit_base: dependency lists are not supported, task refused");
    // With exec null, RunJob goes straight to destroy and free.
    f->exec = nullptr;
    Job job{f, nullptr};
    RunJob(job);
}

// Takes over f on both paths, as each ends in RunJob. A dependency list of length 0 counts as
// none.
ffrt_task_handle_t SubmitFree(ffrt_function_header_t *f, const ffrt_deps_t *in, const ffrt_deps_t *out, bool handle) {
    if (f == nullptr) {
        return nullptr;
    }
    if (HasDependencies(in) || HasDependencies(out)) {
        Refuse(f);
        return nullptr;
    }
    Job job{f, handle ? std::make_shared<TaskState>() : nullptr};
    // Must come before the move below, which empties job.state.
    ffrt_task_handle_t result = handle ? MakeHandle(job.state) : nullptr;
    Pool::Instance().Submit(std::move(job));
    return result;
}

}  // namespace
}  // namespace platform::ffrt

extern "C" {

void *ffrt_alloc_auto_managed_function_storage_base(ffrt_function_kind_t) {
    // Zeroed, so an exec or destroy that was never set reads as null and RunJob skips it.
    return std::calloc(1, ffrt_auto_managed_function_storage_size);
}

void ffrt_submit_base(ffrt_function_header_t *f, const ffrt_deps_t *in_deps, const ffrt_deps_t *out_deps,
                      const ffrt_task_attr_t *) {
    platform::ffrt::SubmitFree(f, in_deps, out_deps, false);
}

ffrt_task_handle_t ffrt_submit_h_base(ffrt_function_header_t *f, const ffrt_deps_t *in_deps,
                                      const ffrt_deps_t *out_deps, const ffrt_task_attr_t *) {
    return platform::ffrt::SubmitFree(f, in_deps, out_deps, true);
}

// Waits for the task items one after another; other kinds of dependence and null handles are
// passed over.
void ffrt_wait_deps(const ffrt_deps_t *deps) {
    if (deps == nullptr || deps->items == nullptr) {
        return;
    }
    for (uint32_t i = 0; i < deps->len; ++i) {
        const ffrt_dependence_t &item = deps->items[i];
        if (item.type != ffrt_dependence_task) {
            continue;
        }
        std::shared_ptr<platform::ffrt::TaskState> state = platform::ffrt::HandleState(const_cast<void *>(item.ptr));
        if (state != nullptr) {
            state->WaitFinished();
        }
    }
}

void ffrt_task_handle_destroy(ffrt_task_handle_t handle) {
    // Drops only the caller's reference. A job still queued or running keeps its own and completes
    // normally.
    delete static_cast<std::shared_ptr<platform::ffrt::TaskState> *>(handle);
}

}  // extern "C"
