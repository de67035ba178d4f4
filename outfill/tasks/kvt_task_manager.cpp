/*
 * Wraps each submitted function in a heap job that holds the manager weakly, and hands it to ffrt
 * in storage the runtime allocates. Submit and SubmitH count the job and pass it to Hand; the
 * runtime later calls Job::Run, which locks the manager and lets RunTask call the function and
 * lower the count. After Init, the path is chosen by whether queue_ is set, not by mode_. Waiting
 * follows the same split: a marker job on the queue, or taskCount_ with mutex_ and cond_ for free
 * tasks.
 */
#include "tasks/kvt_task_manager.h"

#include <new>

#include "logging/kvt_log.h"

namespace {

// The manager whose job runs on this thread: its destructor must not wait for the job that drops it.
thread_local const KvtTaskManager *t_runningManager = nullptr;

}  // namespace

// `goneMessage` points to a string literal, so it can still be logged when the manager no longer
// exists.
struct KvtTaskManager::Job {
    std::weak_ptr<KvtTaskManager> manager;
    std::function<void()> fn;
    std::string name;
    const char *goneMessage = nullptr;

    void Run() {
        // The strong reference keeps the manager alive while RunTask uses its members. When the
        // lock fails, the function is dropped without being called.
        std::shared_ptr<KvtTaskManager> strong = manager.lock();
        if (strong == nullptr) {
            KVT_LOGI("%s", goneMessage);
            return;
        }
        // Covers the release of `strong` too: the last reference may go here.
        const KvtTaskManager *outer = t_runningManager;
        t_runningManager = strong.get();
        strong->RunTask(fn, name);
        strong.reset();
        // Put back rather than cleared, so a run nested inside another manager's job leaves that
        // outer manager marked.
        t_runningManager = outer;
    }
};

namespace {

// The runtime's storage: the header, then the job it owns.
struct JobStorage {
    // Must stay the first member: ffrt passes the header's address to exec and destroy, which cast
    // it to JobStorage.
    ffrt_function_header_t header;
    void *job;
};
// The runtime's block has a fixed size, which is why the job sits behind a pointer instead of
// inside the storage.
static_assert(sizeof(JobStorage) <= ffrt_auto_managed_function_storage_size);

}  // namespace

KvtTaskManager::KvtTaskManager(std::string name, KvtTaskManagerTimeOpt mode) : name_(std::move(name)), mode_(mode) {
    ffrt_mutex_init(&mutex_, nullptr);
    ffrt_cond_init(&cond_, nullptr);
    Init();
}

KvtTaskManager::~KvtTaskManager() {
    // Dropped inside one of its own jobs, a wait would wait for itself.
    if (t_runningManager != this) {
        Wait();
    }
    queue_.reset();
    ffrt_cond_destroy(&cond_);
    ffrt_mutex_destroy(&mutex_);
}

// Leaves queue_ empty for free tasks, which is what the other methods test.
void KvtTaskManager::Init() {
    if (mode_ != KVT_TASK_MANAGER_SERIAL_QUEUE) {
        return;
    }
    ffrt_queue_attr_t attr;
    ffrt_queue_attr_init(&attr);
    ffrt_queue_attr_set_qos(&attr, ffrt_qos_user_initiated);
    ffrt_queue_t queue = ffrt_queue_create(ffrt_queue_serial, name_.c_str(), &attr);
    ffrt_queue_attr_destroy(&attr);
    // With queue_ still empty, later submissions run as free tasks, without the order a serial
    // queue gives.
    if (queue == nullptr) {
        KVT_LOGE("%s: ffrt_queue_create failed", name_.c_str());
        return;
    }
    queue_ = std::shared_ptr<void>(queue, [](void *q) { ffrt_queue_destroy(q); });
}

// Expects the caller to have raised taskCount_ already. Returns a handle only when `withHandle` is
// set; the plain submissions return null even when they succeed.
ffrt_task_handle_t KvtTaskManager::Hand(std::unique_ptr<Job> job, bool withHandle) {
    const ffrt_function_kind_t kind = queue_ != nullptr ? ffrt_function_kind_queue : ffrt_function_kind_general;
    auto *storage = static_cast<JobStorage *>(ffrt_alloc_auto_managed_function_storage_base(kind));
    if (storage == nullptr) {
        KVT_LOGE("%s: no storage for task %s", name_.c_str(), job->name.c_str());
        // No run will follow to lower the count, so the caller's increment is undone here; the
        // unique_ptr deletes the job on return.
        taskCount_--;
        return nullptr;
    }
    storage->header.exec = [](void *p) { static_cast<Job *>(static_cast<JobStorage *>(p)->job)->Run(); };
    storage->header.destroy = [](void *p) { delete static_cast<Job *>(static_cast<JobStorage *>(p)->job); };
    // From here the storage owns the job, and the destroy callback deletes it once the runtime is
    // done with it.
    storage->job = job.release();
    auto *header = &storage->header;
    if (queue_ != nullptr) {
        if (withHandle) {
            return ffrt_queue_submit_h(queue_.get(), header, nullptr);
        }
        ffrt_queue_submit(queue_.get(), header, nullptr);
        return nullptr;
    }
    if (withHandle) {
        return ffrt_submit_h_base(header, nullptr, nullptr, nullptr);
    }
    ffrt_submit_base(header, nullptr, nullptr, nullptr);
    return nullptr;
}

void KvtTaskManager::Submit(std::function<void()> fn, const std::string &name) {
    if (!name.empty()) {
        KVT_LOGI("ffrt task %s submit", name.c_str());
    }
    // Counted before the hand-over, because the job may finish on another thread before Hand
    // returns.
    taskCount_++;
    const char *gone = queue_ != nullptr ? "Task manager is nullptr, task queue submit run task failed."
                                         : "Task manager is nullptr, ffrt submit run task failed.";
    // The weak reference lets a pending job exist without keeping the manager alive. A manager not
    // owned by a shared_ptr would give an empty one, and its jobs would only log `gone`.
    Hand(std::unique_ptr<Job>(new Job{weak_from_this(), std::move(fn), name, gone}), false);
}

ffrt_task_handle_t KvtTaskManager::SubmitH(std::function<void()> fn, const std::string &name) {
    if (!name.empty()) {
        KVT_LOGI("ffrt task %s submit", name.c_str());
    }
    taskCount_++;
    const char *gone = queue_ != nullptr ? "Task manager is nullptr, task queue submit_h run task failed."
                                         : "Task manager is nullptr, ffrt submit_h run task failed.";
    return Hand(std::unique_ptr<Job>(new Job{weak_from_this(), std::move(fn), name, gone}), true);
}

// An empty `fn` is skipped but still lowers the count, so it cannot hold up a waiter.
void KvtTaskManager::RunTask(const std::function<void()> &fn, const std::string &name) {
    KVT_LOGD("ffrt task %s begin to run", name.c_str());
    if (fn) {
        fn();
    }
    KVT_LOGD("ffrt task %s run end", name.c_str());
    taskCount_--;
    if (queue_ != nullptr) {
        return;  // a queue's Wait waits for a marker job, not for the count
    }
    // The waiter tests the count under this mutex. Broadcasting under it means the waiter either
    // sees the lowered count or is already asleep and gets woken, so the last wake-up is not lost.
    ffrt_mutex_lock(&mutex_);
    ffrt_cond_broadcast(&cond_);
    ffrt_mutex_unlock(&mutex_);
}

// Must not be called from one of the manager's own jobs: the marker would queue behind that job,
// and the free-task count would include it.
void KvtTaskManager::Wait() {
    KVT_LOGI("%s: wait begin", name_.c_str());
    ffrt_task_handle_t handle = nullptr;
    // Builds a bare function task instead of a Job. It is not counted in taskCount_, otherwise the
    // free-task waiter would wait for itself.
    auto storage = [](std::function<void()> fn, ffrt_function_kind_t kind) -> ffrt_function_header_t * {
        auto *s = static_cast<JobStorage *>(ffrt_alloc_auto_managed_function_storage_base(kind));
        if (s == nullptr) {
            return nullptr;
        }
        s->job = new std::function<void()>(std::move(fn));
        s->header.exec = [](void *p) { (*static_cast<std::function<void()> *>(static_cast<JobStorage *>(p)->job))(); };
        s->header.destroy = [](void *p) {
            delete static_cast<std::function<void()> *>(static_cast<JobStorage *>(p)->job);
        };
        return &s->header;
    };
    if (queue_ != nullptr) {
        // A marker job: once it ran, every earlier job of the serial queue has.
        const std::string name = name_;
        ffrt_function_header_t *marker =
            storage([name] { KVT_LOGI("%s: wait all task finish", name.c_str()); }, ffrt_function_kind_queue);
        if (marker != nullptr) {
            handle = ffrt_queue_submit_h(queue_.get(), marker, nullptr);
            if (handle != nullptr) {
                ffrt_queue_wait(handle);
            }
        }
    } else {
        // Capturing `this` works because the caller blocks on this task's handle below. Jobs
        // submitted while it waits raise the count and are waited for as well.
        ffrt_function_header_t *waiter = storage(
            [this] {
                ffrt_mutex_lock(&mutex_);
                // Each finished job broadcasts, so the count is tested again after every wake-up:
                // with three jobs pending, the wake-ups at 2 and 1 go back to sleep and 0 ends the
                // loop.
                while (taskCount_.load() != 0) {
                    ffrt_cond_wait(&cond_, &mutex_);
                }
                ffrt_mutex_unlock(&mutex_);
            },
            ffrt_function_kind_general);
        if (waiter != nullptr) {
            handle = ffrt_submit_h_base(waiter, nullptr, nullptr, nullptr);
            if (handle != nullptr) {
                // A task handle given as a dependence makes ffrt_wait_deps block until that task
                // has finished.
                const ffrt_dependence_t dependence{ffrt_dependence_task, handle};
                const ffrt_deps_t deps{1, &dependence};
                ffrt_wait_deps(&deps);
            }
        }
    }
    if (handle != nullptr) {
        // Gives up only this call's reference to the marker or waiter, after the wait is over.
        ffrt_task_handle_destroy(handle);
    }
    KVT_LOGI("%s: wait end", name_.c_str());
}

// The handles must come from SubmitH of this manager, since queue handles and free-task handles
// are waited for by different calls. They are not destroyed here and stay with the caller.
void KvtTaskManager::Wait(const std::vector<ffrt_task_handle_t> &handles) {
    if (queue_ != nullptr) {
        for (ffrt_task_handle_t handle : handles) {
            ffrt_queue_wait(handle);
        }
        return;
    }
    std::vector<ffrt_dependence_t> items;
    items.reserve(handles.size());
    for (ffrt_task_handle_t handle : handles) {
        items.push_back({ffrt_dependence_task, handle});
    }
    const ffrt_deps_t deps{static_cast<uint32_t>(items.size()), items.data()};
    ffrt_wait_deps(&deps);
}
