// Named jobs on the task runtime: on a serial queue of the manager's own, or as free tasks; counts what is
// pending and waits until it has run.
#ifndef OUTFILL_TASKS_KVT_TASK_MANAGER_H
#define OUTFILL_TASKS_KVT_TASK_MANAGER_H

#include <ffrt/condition_variable.h>
#include <ffrt/mutex.h>
#include <ffrt/queue.h>
#include <ffrt/task.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

enum KvtTaskManagerTimeOpt : int32_t {
    KVT_TASK_MANAGER_FREE_TASK = 0,
    KVT_TASK_MANAGER_SERIAL_QUEUE = 1,
};

class KvtTaskManager : public std::enable_shared_from_this<KvtTaskManager> {
public:
    // Always made through std::make_shared: jobs hold the manager weakly.
    KvtTaskManager(std::string name, KvtTaskManagerTimeOpt mode);
    ~KvtTaskManager();
    KvtTaskManager(const KvtTaskManager &) = delete;
    KvtTaskManager &operator=(const KvtTaskManager &) = delete;

    void Submit(std::function<void()> fn, const std::string &name = "");
    // The caller owns the handle (ffrt_task_handle_destroy); null when the runtime refused the job.
    ffrt_task_handle_t SubmitH(std::function<void()> fn, const std::string &name = "");

    // Returns once every job submitted before the call has run.
    void Wait();
    void Wait(const std::vector<ffrt_task_handle_t> &handles);

    // Jobs submitted and not finished, the running one included.
    int32_t GetTaskCnt() const { return taskCount_.load(); }
    const std::string &GetName() const { return name_; }

private:
    struct Job;

    void Init();
    void RunTask(const std::function<void()> &fn, const std::string &name);
    ffrt_task_handle_t Hand(std::unique_ptr<Job> job, bool withHandle);

    std::string name_;
    ffrt_mutex_t mutex_{};
    ffrt_cond_t cond_{};
    std::atomic<int32_t> taskCount_{0};
    KvtTaskManagerTimeOpt mode_;
    std::shared_ptr<void> queue_;
};

#endif
