// Serial queues: one thread each, jobs in submission order.
#include <ffrt/queue.h>
#include <hilog/log.h>

#include <cstring>
#include <deque>
#include <string>
#include <thread>

#include "ffrt/task_state.h"
#include "registry.h"

namespace platform::ffrt {

namespace {
// The queue whose thread this is, null on all other threads. Destroy and ffrt_queue_wait use it to
// notice a call from one of the queue's own jobs.
thread_local const SerialQueue *t_currentQueue = nullptr;
}

const SerialQueue *CurrentQueue() { return t_currentQueue; }

// Lives on the heap and deletes itself, either in Destroy or at the end of Serve, so it must be
// created with new.
struct SerialQueue {
    explicit SerialQueue(std::string queueName) : name(std::move(queueName)) {
        // Started in the constructor's body, when all members are initialised, because Serve uses
        // the mutex and the job list at once.
        thread = std::thread([this] { Serve(); });
    }

    void Submit(Job job) {
        std::lock_guard<std::mutex> lock(mutex);
        jobs.push_back(std::move(job));
        ready.notify_one();
    }

    // Runs what is queued, then ends. From the queue's own thread the thread finishes and frees the queue
    // itself once the job that asked returns.
    void Destroy() {
        // A thread cannot join itself, so a job that destroys its own queue leaves the deletion to
        // Serve.
        const bool ownThread = t_currentQueue == this;
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
            freeOnExit = ownThread;
            ready.notify_one();
        }
        if (ownThread) {
            // Serve will delete the queue from this very thread, and destroying a std::thread that
            // is still joinable would end the process.
            thread.detach();
            return;
        }
        thread.join();
        delete this;
    }

    void Serve() {
        t_currentQueue = this;
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(mutex);
                // The condition covers spurious wake-ups as well as jobs or a stop that arrived
                // before the wait began.
                ready.wait(lock, [this] { return !jobs.empty() || stopping; });
                // Reached with no jobs only when stopping, so jobs still queued at Destroy run
                // before the thread ends.
                if (jobs.empty()) {
                    break;
                }
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // Runs without the lock, so a job may submit to its own queue or destroy it without
            // deadlock.
            RunJob(job);
        }
        t_currentQueue = nullptr;
        bool freeSelf = false;
        {
            // The flag is copied in a scope of its own, so the lock is released before the delete
            // destroys the mutex it holds.
            std::lock_guard<std::mutex> lock(mutex);
            freeSelf = freeOnExit;
        }
        if (freeSelf) {
            delete this;
        }
    }

    std::string name;
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<Job> jobs;
    bool stopping = false;
    bool freeOnExit = false;
    std::thread thread;
};

}  // namespace platform::ffrt

namespace {

using platform::ffrt::Job;
using platform::ffrt::SerialQueue;
using platform::ffrt::TaskState;

struct QueueAttr {
    ffrt_qos_t qos = ffrt_qos_user_initiated;
};
// The attributes are kept inside the caller's opaque storage and copied in and out with memcpy, so
// they must fit there.
static_assert(sizeof(QueueAttr) <= sizeof(ffrt_queue_attr_t));

ffrt_task_handle_t Submit(ffrt_queue_t queue, ffrt_function_header_t *f, bool handle) {
    if (queue == nullptr || f == nullptr) {
        platform::LogPlatform(LOG_ERROR, "ffrt_queue_submit: null queue or job");
        return nullptr;
    }
    auto *serial = static_cast<SerialQueue *>(queue);
    Job job{f, handle ? std::make_shared<TaskState>() : nullptr};
    ffrt_task_handle_t result = nullptr;
    if (handle) {
        // Set before the job is queued, since it may start at once; ffrt_queue_wait compares this
        // address to detect a wait from the queue's own thread.
        job.state->queue = serial;
        // Made before the move below, which empties job.state.
        result = platform::ffrt::MakeHandle(job.state);
    }
    serial->Submit(std::move(job));
    return result;
}

}  // namespace

extern "C" {

int ffrt_queue_attr_init(ffrt_queue_attr_t *attr) {
    if (attr == nullptr) {
        return ffrt_error_inval;
    }
    const QueueAttr defaults;
    std::memcpy(attr->storage, &defaults, sizeof defaults);
    return ffrt_success;
}

void ffrt_queue_attr_set_qos(ffrt_queue_attr_t *attr, ffrt_qos_t qos) {
    if (attr != nullptr) {
        QueueAttr value;
        std::memcpy(&value, attr->storage, sizeof value);
        value.qos = qos;
        std::memcpy(attr->storage, &value, sizeof value);
    }
}

void ffrt_queue_attr_destroy(ffrt_queue_attr_t *) {}

ffrt_queue_t ffrt_queue_create(ffrt_queue_type_t type, const char *name, const ffrt_queue_attr_t *) {
    if (type != ffrt_queue_serial) {
        platform::LogPlatform(LOG_ERROR, "ffrt_queue_create: only serial queues exist");
        return nullptr;
    }
    // Starting a std::thread can throw, and no exception may leave through this C interface, so
    // failure becomes null.
    try {
        return new SerialQueue(name == nullptr ? "" : name);
    } catch (...) {
        platform::LogPlatform(LOG_ERROR, "ffrt_queue_create: no thread for queue %s", name == nullptr ? "" : name);
        return nullptr;
    }
}

// From another thread this blocks until the queued jobs have run; from one of the queue's own jobs
// it returns at once. Either way the queue must not be used afterwards.
void ffrt_queue_destroy(ffrt_queue_t queue) {
    if (queue != nullptr) {
        static_cast<SerialQueue *>(queue)->Destroy();
    }
}

void ffrt_queue_submit(ffrt_queue_t queue, ffrt_function_header_t *f, const ffrt_task_attr_t *) {
    Submit(queue, f, false);
}

ffrt_task_handle_t ffrt_queue_submit_h(ffrt_queue_t queue, ffrt_function_header_t *f, const ffrt_task_attr_t *) {
    return Submit(queue, f, true);
}

int ffrt_queue_wait(ffrt_task_handle_t handle) {
    std::shared_ptr<TaskState> state = platform::ffrt::HandleState(handle);
    if (state == nullptr) {
        return ffrt_error_inval;
    }
    // Waiting here could block for good, as a later job cannot start until the current one
    // returns. The address is only compared, not followed.
    if (state->queue != nullptr && state->queue == platform::ffrt::CurrentQueue()) {
        platform::LogPlatform(LOG_ERROR, "ffrt_queue_wait on the queue's own thread returns at once");
        return ffrt_error;
    }
    state->WaitFinished();
    return ffrt_success;
}

}  // extern "C"
