// The task runtime stand-in: queues, free tasks, handles and the refusals.
#include <ffrt/queue.h>
#include <ffrt/task.h>
#include <gtest/gtest.h>
#include <platform/testing.h>

#include <atomic>
#include <functional>
#include <new>
#include <string>
#include <vector>

namespace {

// Job storage holding a std::function; the runtime runs and destroys it.
ffrt_function_header_t *MakeJob(std::function<void()> fn, ffrt_function_kind_t kind) {
    // The header must stay the first member: the runtime hands its address to exec and destroy,
    // which cast it back to Storage.
    struct Storage {
        ffrt_function_header_t header;
        std::function<void()> *fn;
    };
    auto *storage = static_cast<Storage *>(ffrt_alloc_auto_managed_function_storage_base(kind));
    // The block is raw storage in which no constructor runs, so it holds just a pointer and the
    // std::function lives on the heap until destroy deletes it.
    storage->fn = new std::function<void()>(std::move(fn));
    // Lambdas without captures convert to the plain function pointers the header needs.
    storage->header.exec = [](void *p) { (*static_cast<Storage *>(p)->fn)(); };
    storage->header.destroy = [](void *p) { delete static_cast<Storage *>(p)->fn; };
    return &storage->header;
}

bool PlatformLogged(const std::string &text) {
    for (const auto &line : platform::testing::Logs()) {
        if (line.tag == "platform" && line.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

class FfrtTest : public ::testing::Test {
protected:
    void SetUp() override { platform::testing::Reset(); }
};

TEST_F(FfrtTest, DestroyRunsWhatIsQueuedInOrder) {
    ffrt_queue_t queue = ffrt_queue_create(ffrt_queue_serial, "q", nullptr);
    std::vector<int> order;
    for (int i = 0; i < 50; ++i) {
        // i is captured by value because the job may run after the loop has moved on. order needs
        // no lock, as a serial queue runs one job at a time.
        ffrt_queue_submit(queue, MakeJob([&order, i] { order.push_back(i); }, ffrt_function_kind_queue), nullptr);
    }
    // Must return only after all 50 jobs have run, since order is read next and dies with the
    // test.
    ffrt_queue_destroy(queue);
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(order[i], i);
    }
}

TEST_F(FfrtTest, WaitOnTheQueuesOwnThreadReturnsAtOnce) {
    ffrt_queue_t queue = ffrt_queue_create(ffrt_queue_serial, "q", nullptr);
    std::atomic<ffrt_task_handle_t> self{nullptr};
    std::atomic<int> waitResult{1};
    ffrt_task_handle_t outer = ffrt_queue_submit_h(
        queue, MakeJob([&] { waitResult = ffrt_queue_wait(self.load()); }, ffrt_function_kind_queue), nullptr);
    self = outer;
    // Destroying the queue runs the job to its end, so the result and the log line are settled
    // before the checks.
    ffrt_queue_destroy(queue);
    EXPECT_NE(waitResult.load(), ffrt_success);
    EXPECT_TRUE(PlatformLogged("own thread"));
    // The _h submit gives the caller a handle of its own, still to be destroyed after the queue is
    // gone.
    ffrt_task_handle_destroy(outer);
}

TEST_F(FfrtTest, FreeTasksWithDependenciesAreRefusedAndFreed) {
    std::atomic<bool> ran{false};
    int token = 0;
    const ffrt_dependence_t item{ffrt_dependence_data, &token};
    const ffrt_deps_t deps{1, &item};
    // The list goes in as input dependencies here and as output dependencies in the call below;
    // both must be refused. Nothing in the test frees the jobs, so that falls to the runtime.
    ffrt_task_handle_t handle =
        ffrt_submit_h_base(MakeJob([&] { ran = true; }, ffrt_function_kind_general), &deps, nullptr, nullptr);
    EXPECT_EQ(handle, nullptr);
    ffrt_submit_base(MakeJob([&] { ran = true; }, ffrt_function_kind_general), nullptr, &deps, nullptr);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(PlatformLogged("dependency lists are not supported"));
}

TEST_F(FfrtTest, WaitDepsWaitsForFreeTasks) {
    // Atomic because free tasks may run at the same time.
    std::atomic<int> done{0};
    std::vector<ffrt_task_handle_t> handles;
    for (int i = 0; i < 8; ++i) {
        handles.push_back(
            ffrt_submit_h_base(MakeJob([&] { ++done; }, ffrt_function_kind_general), nullptr, nullptr, nullptr));
    }
    std::vector<ffrt_dependence_t> items;
    for (ffrt_task_handle_t handle : handles) {
        items.push_back({ffrt_dependence_task, handle});
    }
    // Points into items, so the vector must be complete before this line; a later push_back could
    // move its storage.
    const ffrt_deps_t deps{static_cast<uint32_t>(items.size()), items.data()};
    ffrt_wait_deps(&deps);
    EXPECT_EQ(done.load(), 8);
    for (ffrt_task_handle_t handle : handles) {
        ffrt_task_handle_destroy(handle);
    }
}

}  // namespace
