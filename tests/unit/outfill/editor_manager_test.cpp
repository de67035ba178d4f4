// AiEditorMgr over the real queues and the "Outfill" stand-in, with callbacks recorded by a sink.
#include <gtest/gtest.h>
#include <platform/testing.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "editor/ai_editor_mgr.h"
#include "outfill_test_support.h"

namespace {

using namespace std::chrono_literals;
using outfill_test::GradientRgba;
using outfill_test::HasOutfillLog;
using outfill_test::MakePicture;
using outfill_test::OutfillLogTexts;

// Everything the callbacks reported, in arrival order.
class Sink {
public:
    // Callbacks may arrive on a queue's thread while the test reads, so events are added under the
    // lock and every waiter is woken to recheck its count.
    void Add(std::string event) {
        std::lock_guard<std::mutex> lock(mutex_);
        events_.push_back(std::move(event));
        changed_.notify_all();
    }
    // The events once there are at least `count` (or after 10 s).
    std::vector<std::string> WaitFor(size_t count) {
        std::unique_lock<std::mutex> lock(mutex_);
        // The condition is tested before sleeping, so events that arrived earlier count at once.
        // After a timeout the shorter list is returned instead of blocking the test for good.
        changed_.wait_for(lock, 10s, [&] { return events_.size() >= count; });
        return events_;
    }
    // A snapshot taken without waiting. To show that something was not reported, drain the queues
    // first; otherwise a late event would be missed.
    std::vector<std::string> Events() {
        std::lock_guard<std::mutex> lock(mutex_);
        return events_;
    }
    // The returned callbacks hold a plain pointer to this sink, so the sink must outlive every
    // queued step that may still call one.
    ReadyCallback Ready(const std::string &name) {
        return [this, name](bool ok) { Add(name + ":" + (ok ? "true" : "false")); };
    }
    InitInfoCallback Info(const std::string &name) {
        return [this, name](bool ok, const std::string &text) { Add(name + ":" + (ok ? "true " : "false ") + text); };
    }
    // The event is the name, the result text and then either "none" or the picture size, such as
    // "200x100". The text ends in a newline, so the size follows on a new line.
    ExpandResultCallback Result(const std::string &name) {
        return [this, name](const std::string &text, std::shared_ptr<PixelMapRes> image) {
            Add(name + ":" + text +
                (image == nullptr ? "none" : std::to_string(image->width) + "x" + std::to_string(image->height)));
        };
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> events_;
};

class EditorManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::testing::Reset();
        manager = std::make_shared<AiEditorMgr>();
    }
    void TearDown() override {
        // Queued steps may still call into the sink, so they are finished before the manager is
        // released and the platform reset.
        manager->DrainQueues();
        manager.reset();
        platform::testing::Reset();
    }

    // An editor over a gradient picture, ready once its callback said so.
    void ReadyEditor(uint32_t width, uint32_t height) {
        // Counting the earlier events first makes the wait end on this editor's own report, even
        // when the sink already holds others.
        const size_t before = sink.Events().size();
        manager->CreateAiEditor(MakePicture(width, height, GradientRgba(width, height)), 3, true, false,
                                sink.Ready("ready"));
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_EQ(sink.WaitFor(before + 1).back(), "ready:true");
    }

    static std::string ResultText(const char *name) {
        return std::string("{\"errorCode\":\"") + name + "\",\"type\":\"high\"}\n";
    }

    // Members are destroyed in reverse order, so the manager goes before the sink its callbacks
    // point to.
    Sink sink;
    std::shared_ptr<AiEditorMgr> manager;
};

// Codes without an entry of their own, such as -5 and -3, share 10004, and -999 is treated like
// the disconnect -12. The value 0 maps to 10001, not to a success code.
TEST(EditorManagerCodes, InitErrorsMapToComposeCodes) {
    const struct {
        int32_t initError;
        int32_t code;
    } cases[] = {{-999, 10002}, {-12, 10002},   {-11, 10005}, {-10, 10003},
                 {0, 10001},    {10001, 10001}, {-5, 10004},  {-3, 10004}};
    for (const auto &c : cases) {
        EXPECT_EQ(AiEditorMgr::ConvertInitError(c.initError), c.code) << c.initError;
    }
}

// The code 77 has no name, so it becomes UNKNOWN_ERROR instead of failing. The trailing newline is
// part of the text that callbacks receive.
TEST(EditorManagerCodes, ResultTextsAreCompactSortedAndEndInANewline) {
    EXPECT_EQ(AiEditorMgr::GenerateExpandResJSON("high", 0), "{\"errorCode\":\"SUCCESS\",\"type\":\"high\"}\n");
    EXPECT_EQ(AiEditorMgr::GenerateExpandResJSON("high", 77), "{\"errorCode\":\"UNKNOWN_ERROR\",\"type\":\"high\"}\n");
}

TEST_F(EditorManagerTest, AStepQueuedByAManagerThatIsGoneOnlyLogs) {
    manager.reset();  // its destructor queues the editor's release behind its own end
    // The step runs before the manager's queue is gone: it finds the manager gone, or, when the queue only
    // reaches it while being destroyed, the queue itself gone. Either way it only logs.
    EXPECT_TRUE(HasOutfillLog("DestroyAiEditor Ai Editor manager is nullptr") ||
                HasOutfillLog("Task manager is nullptr, task queue submit run task failed."));
    EXPECT_TRUE(HasOutfillLog("[AiEditorMgr] ~AiEditorMgr end."));
    // TearDown calls DrainQueues through this pointer, so the test must leave a manager in place.
    manager = std::make_shared<AiEditorMgr>();
}

TEST_F(EditorManagerTest, WithoutAnEditorNothingIsReported) {
    EXPECT_EQ(manager->GetInitExpandImageInfo(sink.Info("info"), true), -1);
    manager->DoOutfill(OutfillParams{0, 0, 120, 60, 0, false}, sink.Result("expand"));
    EXPECT_FALSE(manager->CancelOutfill());
    EXPECT_FALSE(manager->CancelInitExpandImageInfo(1));
    // Both queues are emptied before the sink is checked; an empty sink would prove nothing while
    // a step was still waiting.
    manager->DrainQueues();
    EXPECT_TRUE(sink.Events().empty());
}

TEST_F(EditorManagerTest, AFailedConversionReportsFalseAfterTheNotificationsBeforeIt) {
    manager->CreateAiEditor(MakePicture(100, 50, GradientRgba(100, 50)), 3, true, false, sink.Ready("first"));
    // The null picture is refused in the return value at once, yet its callback still waits its
    // turn behind the first editor's.
    EXPECT_EQ(manager->CreateAiEditor(nullptr, 0, true, false, sink.Ready("bad")), -100000);
    EXPECT_EQ(sink.WaitFor(2), (std::vector<std::string>{"first:true", "bad:false"}));
}

TEST_F(EditorManagerTest, ASecondEditorReplacesTheFirstOnlyAfterTheStepsQueuedBeforeIt) {
    ReadyEditor(100, 50);
    // Canvas pixel (150, 90) replicates the first picture's corner (99, 49); the second's would be (59, 39).
    manager->DoOutfill(OutfillParams{10, 20, 200, 100, 0, false},
                       [&](const std::string &, std::shared_ptr<PixelMapRes> image) {
                           // Assertions of this kind return from the enclosing function, here the
                           // lambda. A missing picture therefore adds no event, and the wait below
                           // runs to its timeout.
                           ASSERT_NE(image, nullptr);
                           const platform::PixelStore &store = outfill_test::StoreOf(*image);
                           // The picture sits at (10, 20), so canvas (150, 90) is source (140,
                           // 70), clamped to (99, 49). Rows are stepped by the stored stride and
                           // columns by 4 bytes.
                           const uint8_t *pixel = store.bytes.get() + 90 * store.rowStride + 150 * 4;
                           sink.Add("expand:" + std::to_string(pixel[0]) + "," + std::to_string(pixel[1]));
                       });
    manager->CreateAiEditor(MakePicture(60, 40, GradientRgba(60, 40)), 3, true, false, sink.Ready("second"));
    // The expansion and the second editor's report may arrive in either order, so they are looked
    // up rather than compared by position. The ready report is the third event.
    std::vector<std::string> events = sink.WaitFor(3);
    EXPECT_NE(std::find(events.begin(), events.end(), "expand:99,49"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "second:true"), events.end());
    manager->GetInitExpandImageInfo(sink.Info("after"), true);
    // The reported size of 60 by 40 shows that the second editor is now the current one.
    EXPECT_EQ(sink.WaitFor(4).back(),
              "after:true {\"errorCode\":\"SUCCESS\",\"height\":40.0,\"mirror\":false,\"rotate\":0.0,\"width\":60.0,"
              "\"x\":0.0,\"y\":0.0}\n");
}

TEST_F(EditorManagerTest, DestroyWaitsForTheRunningExpansionThenReleasesTheEditor) {
    ReadyEditor(100, 50);
    // The delay keeps the expansion running while the destroy step is queued behind it.
    platform::testing::ScriptFilter("Outfill", R"({"delayMs": 200})");
    std::atomic<bool> waitEndedBeforeReport{false};
    manager->DoOutfill(OutfillParams{10, 20, 200, 100, 0, false},
                       [&](const std::string &text, std::shared_ptr<PixelMapRes> image) {
                           // Sampled inside the report: if the wait-end line were already logged,
                           // the destroy step would have stopped waiting too early. The flag is
                           // atomic because the callback may run on another thread.
                           waitEndedBeforeReport = HasOutfillLog("[AiEditorMgr] doExpandManager wait end.");
                           sink.Add(text + (image == nullptr ? "none" : "image"));
                       });
    manager->DestroyAiEditor();
    manager->DrainQueues();
    EXPECT_EQ(sink.WaitFor(2).back(), ResultText("SUCCESS") + "image");
    EXPECT_FALSE(waitEndedBeforeReport.load());
    EXPECT_TRUE(HasOutfillLog("[AiEditorMgr] doExpandManager wait end."));
    EXPECT_EQ(manager->GetInitExpandImageInfo(sink.Info("gone"), true), -1);
}

TEST_F(EditorManagerTest, FailuresReportTheirCodesWithoutAPicture) {
    ReadyEditor(100, 50);
    // The same number means different things by origin: -11 from the upload is a compose timeout,
    // while -11 from the image is a run timeout.
    const struct {
        const char *script;
        const char *name;
    } cases[] = {
        {R"({"initInfo": {"errorCode": -11}})", "ERR_COMPOSE_TIMEOUT_ERROR"},
        {R"({"initInfo": {"errorCode": -12}})", "ERR_COMPOSE_DISCONNECT_ERROR"},
        {R"({"expandErrorCode": -19})", "ERR_REQUEST_TIMEOUT"},
        {R"({"imageErrorCode": -11})", "ERR_RUN_TIMEOUT"},
    };
    size_t expected = sink.Events().size();
    for (const auto &c : cases) {
        platform::testing::ScriptFilter("Outfill", c.script);
        manager->DoOutfill(OutfillParams{10, 20, 200, 100, 0, false}, sink.Result("expand"));
        // The expected count grows by one per case, so the last event is the report of this case
        // and not of an earlier one.
        EXPECT_EQ(sink.WaitFor(++expected).back(), "expand:" + ResultText(c.name) + "none") << c.script;
    }
}

TEST_F(EditorManagerTest, AnExpansionRunsOnItsOwnEditorWhileASecondEditorIsMade) {
    ReadyEditor(100, 50);
    platform::testing::ScriptFilter("Outfill", R"({"delayMs": 100})");
    manager->DoOutfill(OutfillParams{10, 20, 200, 100, 0, false}, sink.Result("expand"));
    manager->CreateAiEditor(MakePicture(60, 40, GradientRgba(60, 40)), 3, true, false, sink.Ready("second"));
    std::vector<std::string> events = sink.WaitFor(3);
    // The size 200x100 is the requested canvas, so the expansion finished normally although a new
    // editor was requested meanwhile.
    EXPECT_NE(std::find(events.begin(), events.end(), "expand:" + ResultText("SUCCESS") + "200x100"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "second:true"), events.end());
}

TEST_F(EditorManagerTest, ATaskCancelledDuringItsRunIsFreedWithoutAReport) {
    ReadyEditor(100, 50);
    platform::testing::ScriptFilter("Outfill", R"({"delayMs": 300})");
    manager->DoOutfill(OutfillParams{10, 20, 200, 100, 0, false}, sink.Result("expand"));
    // Polls for up to about one second, 200 times 5 ms, until the task is past its upload wait.
    // Cancelling earlier would test a task that had not started its run.
    for (int i = 0; i < 200 && !HasOutfillLog("[OutfillEffect] DoOutfill wait initMgr end"); ++i) {
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_TRUE(manager->CancelOutfill());
    manager->DrainQueues();
    EXPECT_TRUE(sink.Events().size() == 1u);  // the ready report only; LeakSanitizer checks the task is freed
    // The cancelled task no longer counts as current, so a second cancel finds nothing.
    EXPECT_FALSE(manager->CancelOutfill());
}

TEST_F(EditorManagerTest, CancelsFromAnotherThreadRaceTheQueuesSafely) {
    ReadyEditor(100, 50);
    std::atomic<bool> stop{false};
    std::thread canceller([&] {
        while (!stop) {
            manager->CancelOutfill();
        }
    });
    for (int i = 0; i < 40; ++i) {
        manager->DoOutfill(OutfillParams{1, 1, 110, 60, 0, false}, sink.Result("expand"));
    }
    manager->DrainQueues();
    // The canceller keeps going until the queues are empty, so it overlaps every expansion. It is
    // joined before the manager can be torn down.
    stop = true;
    canceller.join();
    // How many expansions survive depends on timing, so the count is not checked. Any that does
    // report must be complete, with the full 110x60 canvas.
    for (const std::string &event : sink.Events()) {
        if (event.rfind("expand:", 0) == 0) {
            EXPECT_EQ(event, "expand:" + ResultText("SUCCESS") + "110x60");
        }
    }
}

}  // namespace
