// KvtTaskManager over the task runtime: order, counts, waits, and managers that go away.
#include <gtest/gtest.h>
#include <platform/testing.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "outfill_test_support.h"
#include "tasks/kvt_task_manager.h"

namespace {

using outfill_test::HasOutfillLog;

// Resets the platform before each test, because HasOutfillLog and PlatformLogged search all lines
// captured so far.
class TaskManagerTest : public ::testing::Test {
protected:
    void SetUp() override { platform::testing::Reset(); }
};

// A job that blocks its queue until released.
struct Gate {
    // Fulfilled once by the test to let the blocked job go on; a second set_value would throw.
    std::promise<void> opened;
    // Initialised from `opened`, so it must stay declared after it. Being a shared future, it can
    // be copied into a job that then no longer depends on the Gate object.
    std::shared_future<void> open = opened.get_future().share();
    // Fulfilled by the job itself, so the test can wait until the job is really running.
    std::promise<void> reached;
};

// Four threads submit 200 jobs each. Only the order within one submitter is checked, since the
// interleaving between threads is not determined.
TEST_F(TaskManagerTest, JobsOfOneQueueRunInSubmissionOrderFromManyThreads) {
    auto manager = std::make_shared<KvtTaskManager>("order", KVT_TASK_MANAGER_SERIAL_QUEUE);
    std::mutex mutex;
    std::vector<std::vector<int>> seen(4);
    std::vector<std::thread> submitters;
    for (int t = 0; t < 4; ++t) {
        submitters.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                manager->Submit([&, t, i] {
                    // The lock keeps the vectors intact even if two jobs did overlap, so a wrong
                    // order shows as a failed comparison and not as a data race.
                    std::lock_guard<std::mutex> lock(mutex);
                    seen[t].push_back(i);
                });
            }
        });
    }
    // Joining first ensures that all 800 submissions have been made before Wait is called.
    for (auto &thread : submitters) {
        thread.join();
    }
    manager->Wait();
    for (int t = 0; t < 4; ++t) {
        // An assertion, because the loop below indexes 200 entries and must not run on a shorter
        // vector.
        ASSERT_EQ(seen[t].size(), 200u);
        for (int i = 0; i < 200; ++i) {
            EXPECT_EQ(seen[t][i], i) << "submitter " << t;
        }
    }
    EXPECT_EQ(manager->GetTaskCnt(), 0);
}

TEST_F(TaskManagerTest, TheCountIncludesTheRunningJob) {
    auto manager = std::make_shared<KvtTaskManager>("count", KVT_TASK_MANAGER_SERIAL_QUEUE);
    Gate gate;
    // This job holds the serial queue, so the empty job submitted after it has to stay queued.
    manager->Submit([&] {
        gate.reached.set_value();
        gate.open.wait();
    });
    manager->Submit([] {});
    // Once this returns, one job is running and one is queued, which gives the count of 2 without
    // a race.
    gate.reached.get_future().wait();
    EXPECT_EQ(manager->GetTaskCnt(), 2);
    // Must come before Wait, which would otherwise block on the gated job for good.
    gate.opened.set_value();
    manager->Wait();
    EXPECT_EQ(manager->GetTaskCnt(), 0);
}

TEST_F(TaskManagerTest, WaitOnAnIdleManagerReturnsAtOnce) {
    for (auto mode : {KVT_TASK_MANAGER_SERIAL_QUEUE, KVT_TASK_MANAGER_FREE_TASK}) {
        auto manager = std::make_shared<KvtTaskManager>("idle", mode);
        // The lambda uses `manager` by reference. `done` is declared later and so destroyed first,
        // and its destructor waits for the call to end, which keeps the reference valid.
        auto done = std::async(std::launch::async, [&] { manager->Wait(); });
        EXPECT_EQ(done.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    }
}

TEST_F(TaskManagerTest, NamedJobsLogTheirSubmission) {
    auto manager = std::make_shared<KvtTaskManager>("named", KVT_TASK_MANAGER_SERIAL_QUEUE);
    manager->Submit([] {}, "step one");
    manager->Wait();
    // The submission line carries the job's name, while the three wait lines written by Wait carry
    // the manager's.
    EXPECT_TRUE(HasOutfillLog("ffrt task step one submit"));
    EXPECT_TRUE(HasOutfillLog("named: wait begin"));
    EXPECT_TRUE(HasOutfillLog("named: wait all task finish"));
    EXPECT_TRUE(HasOutfillLog("named: wait end"));
}

// Looks for a substring in lines tagged "platform", unlike HasOutfillLog, which wants an exact
// message under the outfill tag.
bool PlatformLogged(const std::string &text) {
    for (const auto &line : platform::testing::Logs()) {
        if (line.tag == "platform" && line.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST_F(TaskManagerTest, AQueuedJobWhoseManagerDiedOnlyLogs) {
    std::atomic<bool> ran{false};
    Gate gate;
    auto manager = std::make_shared<KvtTaskManager>("queue gone", KVT_TASK_MANAGER_SERIAL_QUEUE);
    // `manager` is moved from on the next step, so later calls go through this plain pointer. It
    // stays valid until the first job deletes `slot`, which the gate delays until after SubmitH.
    KvtTaskManager *raw = manager.get();
    // The first job drops the manager's last reference; the second then finds it gone.
    auto *slot = new std::shared_ptr<KvtTaskManager>(std::move(manager));
    raw->Submit([slot, open = gate.open] {
        open.wait();
        delete slot;
    });
    ffrt_task_handle_t handle = raw->SubmitH([&] { ran = true; });
    gate.opened.set_value();
    // Waits through the task handle, because the manager and its Wait are gone by now.
    ffrt_queue_wait(handle);
    ffrt_task_handle_destroy(handle);
    EXPECT_TRUE(HasOutfillLog("Task manager is nullptr, task queue submit_h run task failed."));
    EXPECT_FALSE(ran);
}

TEST_F(TaskManagerTest, DroppingTheLastReferenceInsideOwnJobFinishesWithoutWaitingOnItself) {
    Gate gate;
    auto manager = std::make_shared<KvtTaskManager>("self", KVT_TASK_MANAGER_SERIAL_QUEUE);
    // Observes the manager's end without keeping it alive.
    std::weak_ptr<KvtTaskManager> weak = manager;
    auto *slot = new std::shared_ptr<KvtTaskManager>(manager);
    manager->Submit([slot, open = gate.open] {
        open.wait();
        delete slot;
    });
    // The test must give up its reference before opening the gate. Then the one in `slot` is the
    // last, and the manager is destroyed inside its own job and not on this thread.
    manager.reset();
    gate.opened.set_value();
    // Polls for up to 1000 * 5 ms = 5 seconds and stops as soon as the manager has expired.
    for (int i = 0; i < 1000 && !weak.expired(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(weak.expired());
    // A weak pointer expires when the count reaches zero, before the destructor has finished, so
    // the destructor gets a moment to log before the check.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(PlatformLogged("own thread"));
}

TEST_F(TaskManagerTest, FreeModeWaitsForEveryJob) {
    auto manager = std::make_shared<KvtTaskManager>("free", KVT_TASK_MANAGER_FREE_TASK);
    std::atomic<int> done{0};
    for (int i = 0; i < 16; ++i) {
        manager->Submit([&] {
            // The short sleep makes it likely that jobs are still pending when Wait is called.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ++done;
        });
    }
    manager->Wait();
    EXPECT_EQ(done.load(), 16);
    EXPECT_EQ(manager->GetTaskCnt(), 0);
}

TEST_F(TaskManagerTest, WaitOnHandlesWaitsForThoseJobs) {
    for (auto mode : {KVT_TASK_MANAGER_SERIAL_QUEUE, KVT_TASK_MANAGER_FREE_TASK}) {
        auto manager = std::make_shared<KvtTaskManager>("handles", mode);
        std::atomic<int> done{0};
        std::vector<ffrt_task_handle_t> handles;
        for (int i = 0; i < 3; ++i) {
            handles.push_back(manager->SubmitH([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(3));
                ++done;
            }));
        }
        // This overload takes the handles to wait for; they remain the test's to destroy
        // afterwards.
        manager->Wait(handles);
        EXPECT_EQ(done.load(), 3);
        for (ffrt_task_handle_t handle : handles) {
            ffrt_task_handle_destroy(handle);
        }
    }
}

}  // namespace
