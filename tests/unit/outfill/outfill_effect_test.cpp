// OutfillEffect with the real queues and the "Outfill" filter stand-in.
#include "expand/outfill_effect.h"

#include <gtest/gtest.h>
#include <platform/testing.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <string>
#include <thread>

#include "outfill_test_support.h"
#include "pixels/ai_editor_base.h"

namespace {

using outfill_test::GradientRgba;
using outfill_test::HasOutfillLog;
using outfill_test::MakePicture;
using outfill_test::StoreOf;

// Each test gets a new effect and a 100 by 50 gradient picture. Tests call the effect directly,
// without a manager, so they handle the order of upload, run and cleanup themselves.
class OutfillEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::testing::Reset();
        effect = std::make_shared<OutfillEffect>();
        picture = MakePicture(100, 50, GradientRgba(100, 50));
    }
    void TearDown() override { platform::testing::Reset(); }

    // Returns a raw task that the test must hand to DeleteExpandTask, except where a run cancelled
    // beforehand has already freed it. The null callback means results are read from the task, not
    // reported.
    ExpandTask *Task(double x, double y, double width, double height) {
        return effect->CreateExpandTask(OutfillParams{x, y, width, height, 0, false}, nullptr);
    }

    std::shared_ptr<OutfillEffect> effect;
    std::shared_ptr<PixelMapRes> picture;
};

TEST_F(OutfillEffectTest, InitInfoOfAnUploadedPictureIsTheWholePicture) {
    // The upload runs within the call and returns its text directly, so neither a wait nor a
    // callback is needed. Whole numbers keep one decimal, as in 50.0.
    EXPECT_EQ(effect->DoInitExpandImageInfo(picture, false, nullptr),
              "{\"errorCode\":\"SUCCESS\",\"height\":50.0,\"mirror\":false,\"rotate\":0.0,\"width\":100.0,\"x\":0.0,"
              "\"y\":0.0}\n");
    EXPECT_EQ(effect->GetInitErrorCode(), 0);
}

TEST_F(OutfillEffectTest, InitInfoPrintsDoublesInFull) {
    // Only the scripted fields change; the size still comes from the picture. The value 0.1 prints
    // with 17 significant digits, enough to read back the same double.
    platform::testing::ScriptFilter("Outfill", R"({"initInfo": {"x": 0.1, "mirror": true, "errorCode": -10}})");
    EXPECT_EQ(effect->DoInitExpandImageInfo(picture, false, nullptr),
              "{\"errorCode\":\"ERR_RISK_MANAGER\",\"height\":50.0,\"mirror\":true,\"rotate\":0.0,\"width\":100.0,"
              "\"x\":0.10000000000000001,\"y\":0.0}\n");
    EXPECT_EQ(effect->GetInitErrorCode(), -10);
}

TEST_F(OutfillEffectTest, ExpansionPlacesThePictureAndReplicatesItsEdges) {
    // The upload comes first because DoOutfill builds on its outcome.
    effect->DoInitExpandImageInfo(picture, false, nullptr);
    ExpandTask *task = Task(10, 20, 200, 100);
    ASSERT_EQ(effect->DoOutfill(task, picture), 0);
    std::shared_ptr<PixelMapRes> out;
    std::shared_ptr<PixelMapRes> image = effect->GetHighImage(task, &out);
    ASSERT_NE(image, nullptr);
    // The out parameter and the return value share one picture; it is not a second copy.
    EXPECT_EQ(out, image);
    const platform::PixelStore &store = StoreOf(*image);
    ASSERT_EQ(store.width, 200);
    ASSERT_EQ(store.height, 100);
    EXPECT_EQ(store.format, 3);
    const std::vector<uint8_t> input = GradientRgba(100, 50);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            // Canvas column 5 gives -5 and clamps to 0, column 60 gives 50 inside the picture, and
            // column 150 gives 140 and clamps to 99. Rows work alike with the offset 20.
            const int sx = std::clamp(x - 10, 0, 99);
            const int sy = std::clamp(y - 20, 0, 49);
            // The result is addressed through its own row stride, the input as tightly packed rows
            // of 100 pixels; four bytes are compared per pixel.
            ASSERT_EQ(std::memcmp(store.bytes.get() + y * store.rowStride + x * 4, &input[(sy * 100 + sx) * 4], 4), 0)
                << x << ", " << y;
        }
    }
    EXPECT_EQ(effect->GetErrorCode(), 0);
    EXPECT_EQ(effect->GetUserComment(), "{\"height\":100,\"width\":200}");
    effect->DeleteExpandTask(task);
}

TEST_F(OutfillEffectTest, LargeResultsAreSampledDownToAtMost2048ASide) {
    const struct {
        double width, height;
        int32_t sample;
        // The sides are divided by the sample and rounded: 5000 / 3 is 1667 and 1000 / 3 is 333.
        // The longer side decides, so a 4096 by 100 canvas is halved in both directions.
        int32_t outWidth, outHeight;
    } cases[] = {{5000, 1000, 3, 1667, 333}, {4096, 100, 2, 2048, 50}, {2048, 2048, 1, 2048, 2048}};
    effect->DoInitExpandImageInfo(picture, false, nullptr);
    for (const auto &c : cases) {
        EXPECT_EQ(OutfillEffect::CalcSampleSize(static_cast<uint32_t>(c.width), static_cast<uint32_t>(c.height)),
                  c.sample);
        ExpandTask *task = Task(0, 0, c.width, c.height);
        ASSERT_EQ(effect->DoOutfill(task, picture), 0);
        std::shared_ptr<PixelMapRes> out;
        std::shared_ptr<PixelMapRes> image = effect->GetHighImage(task, &out);
        ASSERT_NE(image, nullptr) << c.width;
        EXPECT_EQ(StoreOf(*image).width, c.outWidth);
        EXPECT_EQ(StoreOf(*image).height, c.outHeight);
        EXPECT_EQ(image->width, static_cast<uint32_t>(c.outWidth));
        effect->DeleteExpandTask(task);
    }
    // In whole numbers 6145 / 3 is 2048, which fits the limit, so 3 is enough. Rounding 6145 /
    // 2048 up would give 4 instead.
    EXPECT_EQ(OutfillEffect::CalcSampleSize(6145, 10), 3);
}

TEST_F(OutfillEffectTest, ADisconnectedUploadIsRetriedOnce) {
    // The list holds one answer, which the first upload uses up. The repeat inside DoOutfill
    // therefore gets the ordinary success.
    platform::testing::ScriptFilter("Outfill", R"({"initInfo": [{"errorCode": -12}]})");
    effect->DoInitExpandImageInfo(picture, false, nullptr);
    ASSERT_EQ(effect->GetInitErrorCode(), -12);
    ExpandTask *task = Task(0, 0, 120, 60);
    EXPECT_EQ(effect->DoOutfill(task, picture), 0);
    EXPECT_TRUE(HasOutfillLog("[OutfillEffect] DoOutfill success to re-upload image."));
    effect->DeleteExpandTask(task);
}

TEST_F(OutfillEffectTest, AnUploadThatStaysDisconnectedFails) {
    // A single object instead of a list answers every upload alike, so the repeat fails too.
    platform::testing::ScriptFilter("Outfill", R"({"initInfo": {"errorCode": -12}})");
    effect->DoInitExpandImageInfo(picture, false, nullptr);
    ExpandTask *task = Task(0, 0, 120, 60);
    EXPECT_EQ(effect->DoOutfill(task, picture), -100000);
    EXPECT_TRUE(HasOutfillLog("[OutfillEffect] DoOutfill Failed to re-upload image. initErrorCode = -12"));
    // A failed run leaves the task with the caller, unlike the cancelled run that returns -900001
    // and frees it.
    effect->DeleteExpandTask(task);
}

TEST_F(OutfillEffectTest, ATaskCancelledBeforeItsRunIsDeleted) {
    effect->DoInitExpandImageInfo(picture, false, nullptr);
    ExpandTask *task = Task(0, 0, 120, 60);
    ASSERT_TRUE(effect->CancelOutfill());
    // After this return value the pointer is dangling: the task must be neither read nor deleted
    // again.
    EXPECT_EQ(effect->DoOutfill(task, picture), -900001);  // the task is freed here (LeakSanitizer checks)
}

TEST_F(OutfillEffectTest, TasksOfOneSecondHaveTheirOwnIdsAndEntries) {
    ExpandTask *first = Task(0, 0, 120, 60);
    ExpandTask *second = Task(0, 0, 120, 60);
    EXPECT_NE(first->taskId, second->taskId);
    // Ids start from the clock in seconds, yet two tasks of the same second differ. The clock is
    // read after the tasks were made, so one second of slack covers a change of second in between.
    EXPECT_GE(first->taskId, static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                                       std::chrono::system_clock::now().time_since_epoch())
                                                       .count()) -
                                 1);
    EXPECT_TRUE(effect->CancelOutfill());  // the current task: the second
    EXPECT_TRUE(second->isCancelled);
    EXPECT_FALSE(first->isCancelled);
    // This takes out only the effect's entry for the id; the object itself still exists and is
    // deleted below.
    effect->RemoveExpandTaskById(first->taskId);
    EXPECT_TRUE(
        HasOutfillLog("[OutfillEffect] RemoveExpandTaskById taskID = " + std::to_string(first->taskId) + " SUCCESS"));
    effect->DeleteExpandTask(first);
    effect->DeleteExpandTask(second);
}

TEST_F(OutfillEffectTest, CancelOutfillAnswersOncePerTask) {
    EXPECT_FALSE(effect->CancelOutfill());  // no task yet: id 0
    ExpandTask *task = Task(0, 0, 120, 60);
    EXPECT_TRUE(effect->CancelOutfill());
    EXPECT_TRUE(task->isCancelled);
    // The first cancel used up the entry, so the second answers false although the task object is
    // still alive and marked.
    EXPECT_FALSE(effect->CancelOutfill());
    EXPECT_TRUE(HasOutfillLog("[OutfillEffect] CancelOutfill taskID = " + std::to_string(task->taskId) +
                              " has been Cancelled"));
    // Removing an id whose entry is already gone only logs, so a cancel followed by a removal does
    // no harm to the task.
    effect->RemoveExpandTaskById(task->taskId);
    EXPECT_TRUE(HasOutfillLog("[OutfillEffect] RemoveExpandTaskById taskID = " + std::to_string(task->taskId) +
                              " has been Remove"));
    effect->DeleteExpandTask(task);
}

TEST_F(OutfillEffectTest, CancelInitComposeNeedsTheLiveComposeTask) {
    EXPECT_FALSE(effect->CancelInitExpandCompose(5));
    std::shared_ptr<ComposeExpandTask> compose = effect->CreateComposeExpandTask(nullptr);
    // A request with another id is refused and must leave the live task's flag untouched.
    EXPECT_FALSE(effect->CancelInitExpandCompose(compose->taskId + 1));
    EXPECT_FALSE(compose->isCancelled);
    EXPECT_TRUE(effect->CancelInitExpandCompose(compose->taskId));
    EXPECT_TRUE(compose->isCancelled);
}

TEST_F(OutfillEffectTest, TheInitStepReportsThroughTheComposeTask) {
    // A promise accepts one value only; a second set_value would throw, so the callback must not
    // run twice.
    std::promise<std::pair<bool, std::string>> reported;
    std::shared_ptr<ComposeExpandTask> compose = effect->CreateComposeExpandTask([&](bool ok, const std::string &text) {
        reported.set_value({ok, text});
    });
    // The return value 0 covers the queueing only; the outcome arrives later through the callback.
    EXPECT_EQ(effect->InitExpandImageInfo(compose, picture, compose->taskId, true), 0);
    // Taking the future after the step was queued loses nothing, since the promise keeps a value
    // that was set earlier.
    auto future = reported.get_future();
    ASSERT_EQ(future.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    const auto [ok, text] = future.get();
    EXPECT_TRUE(ok);
    // Only the start is compared, enough to show success and the height of this picture.
    EXPECT_EQ(text.rfind("{\"errorCode\":\"SUCCESS\",\"height\":50.0", 0), 0u);
}

TEST_F(OutfillEffectTest, ACancelledInitStepStillUploadsWhenAloneAndStopsBehindOthers) {
    int calls = 0;
    std::shared_ptr<ComposeExpandTask> compose =
        effect->CreateComposeExpandTask([&](bool, const std::string &) { ++calls; });
    // The flag is set directly, so the step is still queued and has to notice the cancel itself.
    compose->isCancelled = true;
    effect->InitExpandImageInfo(compose, picture, compose->taskId, true);
    // Waiting for the shared queue finishes the step before its log lines are read.
    OutfillEffect::ExpandInitManager()->Wait();
    EXPECT_TRUE(HasOutfillLog("[OutfillEffect] InitExpandImageInfo after return isCancel id=" +
                              std::to_string(compose->taskId)));
    EXPECT_TRUE(
        HasOutfillLog("[OutfillEffect] InitExpandImageInfo isCompose = 0, id=" + std::to_string(compose->taskId)));

    // Held behind a blocking job, two steps are pending when the first runs.
    platform::testing::ClearLogs();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // The job owns a copy of the shared future and blocks the queue until the promise is set.
    // Without it, the first step could run before the second was queued and would count as alone.
    OutfillEffect::ExpandInitManager()->Submit([released] { released.wait(); });
    effect->InitExpandImageInfo(compose, picture, compose->taskId, true);
    effect->InitExpandImageInfo(compose, picture, compose->taskId, true);
    // Released only once both steps are queued, so the first sees another behind it and stops
    // before its upload.
    release.set_value();
    OutfillEffect::ExpandInitManager()->Wait();
    EXPECT_TRUE(HasOutfillLog("[OutfillEffect] InitExpandImageInfo before return isCancel id=" +
                              std::to_string(compose->taskId)));
    // The callback stayed silent in both situations, whether the cancelled step uploaded or not.
    EXPECT_EQ(calls, 0);
}

TEST_F(OutfillEffectTest, GetImageWithoutPixelsTakesTheImageError) {
    // A task on the stack is enough here because GetImage only borrows it; its pixels stay null
    // unless a test sets them.
    ExpandTask task;
    task.imageErrorCode = -11;
    EXPECT_EQ(effect->GetImage(&task), nullptr);
    EXPECT_EQ(effect->GetErrorCode(), -11);
    EXPECT_TRUE(HasOutfillLog("[OutfillEffect] GetImage failed, imageInfo data is null"));
}

TEST_F(OutfillEffectTest, GetImageWithAnImageErrorFreesThePixels) {
    ExpandTask task;
    // The buffer is made with new[] because GetImage takes it over and frees it, even when it
    // returns no picture. It holds 2 by 2 pixels of 4 bytes, giving a row stride of 8.
    task.pixels = new uint8_t[16]();
    task.resultWidth = 2;
    task.resultHeight = 2;
    task.resultRowStride = 8;
    task.imageErrorCode = -15;
    EXPECT_EQ(effect->GetImage(&task), nullptr);
    EXPECT_EQ(task.pixels, nullptr);
    EXPECT_EQ(effect->GetErrorCode(), -15);
}

TEST_F(OutfillEffectTest, AFailedCreationIsAnInnerError) {
    ExpandTask task;
    task.pixels = new uint8_t[16]();
    task.resultWidth = 2;
    task.resultHeight = 2;
    task.resultRowStride = 8;
    // The fault makes the creation of the picture fail although the task is valid. The pixels must
    // still be freed, and the effect reports 10001 instead of an image error.
    platform::testing::InjectFault("alloc", {});
    EXPECT_EQ(effect->GetImage(&task), nullptr);
    EXPECT_EQ(effect->GetErrorCode(), 10001);
    EXPECT_EQ(task.pixels, nullptr);
    EXPECT_TRUE(HasOutfillLog("[OutfillEffect] GetImage failed, CreatePixelMapNativeWithInfo return null"));
}

TEST_F(OutfillEffectTest, ResultsWithWideRowsOrYuvAreReadWithinTheirBytes) {
    const uint32_t width = 6;
    const uint32_t height = 4;
    // RGBA rows of 4w + 16 bytes: only the first 4w of each row is picture.
    {
        // Width 6 gives 24 picture bytes and a stride of 40, so each row ends in 16 bytes of
        // padding.
        const uint32_t stride = width * 4 + 16;
        ExpandTask task;
        task.pixels = new uint8_t[stride * height];
        for (uint32_t i = 0; i < stride * height; ++i) {
            // Picture bytes hold ten times the row plus the column, at most 3 * 10 + 23 = 53, and
            // padding holds 0xEE. Byte 45 is row 1, column 5, hence 15. A copy that ignored the
            // stride would bring in 0xEE.
            task.pixels[i] = static_cast<uint8_t>(i % stride < width * 4 ? i / stride * 10 + i % stride : 0xEE);
        }
        task.resultWidth = width;
        task.resultHeight = height;
        task.resultRowStride = static_cast<int32_t>(stride);
        std::shared_ptr<PixelMapRes> image = effect->GetImage(&task);
        ASSERT_NE(image, nullptr);
        const platform::PixelStore &store = StoreOf(*image);
        // The result is tightly packed: its stride is 24 although the source had 40.
        ASSERT_EQ(store.rowStride, width * 4);
        for (uint32_t y = 0; y < height; ++y) {
            for (uint32_t i = 0; i < width * 4; ++i) {
                ASSERT_EQ(store.bytes[y * width * 4 + i], static_cast<uint8_t>(y * 10 + i)) << y << ", " << i;
            }
        }
        EXPECT_EQ(image->rowStride, width * 4);
    }
    // NV21 of w x h x 3/2 bytes: nothing past them is read.
    {
        // For 6 by 4 this is 36 bytes. Reading it as RGBA would need 96 and run past the buffer.
        const size_t bytes = width * height * 3 / 2;
        ExpandTask task;
        task.pixels = new uint8_t[bytes];
        for (size_t i = 0; i < bytes; ++i) {
            task.pixels[i] = static_cast<uint8_t>(i);
        }
        task.resultWidth = width;
        task.resultHeight = height;
        task.resultPixelFormat = 8;
        // The stride is that of the brightness plane, one byte per pixel, so 6 and not 24.
        task.resultRowStride = static_cast<int32_t>(width);
        std::shared_ptr<PixelMapRes> image = effect->GetImage(&task);
        ASSERT_NE(image, nullptr);
        const platform::PixelStore &store = StoreOf(*image);
        EXPECT_EQ(store.format, 8);
        ASSERT_EQ(store.byteCount, bytes);
        for (size_t i = 0; i < bytes; ++i) {
            ASSERT_EQ(store.bytes[i], static_cast<uint8_t>(i));
        }
    }
    // A stride below the row, or no side, is refused.
    for (const auto &[w, stride] : {std::pair{width, width * 4 - 1}, std::pair{0u, 0u}}) {
        ExpandTask task;
        task.pixels = new uint8_t[width * height * 4]();
        task.resultWidth = w;
        task.resultHeight = height;
        task.resultRowStride = static_cast<int32_t>(stride);
        EXPECT_EQ(effect->GetImage(&task), nullptr);
        EXPECT_EQ(effect->GetErrorCode(), 10001);
    }
}

TEST_F(OutfillEffectTest, TheFilterStopsARunningExpansionWhenCancelled) {
    platform::testing::ScriptFilter("Outfill", R"({"delayMs": 2000})");
    effect->DoInitExpandImageInfo(picture, false, nullptr);
    ExpandTask *task = Task(0, 0, 120, 60);
    auto run = std::async(std::launch::async, [&] { return effect->DoOutfill(task, picture); });
    // Gives the run time to enter the filter's two-second delay, so that the cancel meets a
    // running expansion.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(effect->CancelOutfill());
    // An expansion stopped midway still returns 0; the failure shows in the task's image error and
    // its missing pixels, which the caller has to check.
    EXPECT_EQ(run.get(), 0);
    // About 1950 ms of the delay would remain, so finishing within 1500 ms shows that the wait was
    // cut short.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
    EXPECT_EQ(task->imageErrorCode, -11);
    EXPECT_EQ(task->pixels, nullptr);
    EXPECT_EQ(effect->GetHighImage(task, nullptr), nullptr);
    // Cancelled during its run rather than before it, the task still belongs to the caller.
    effect->DeleteExpandTask(task);
}

TEST_F(OutfillEffectTest, UploadsFromTwoThreadsEachReadTheirOwnPicture) {
    auto other = MakePicture(60, 40, GradientRgba(60, 40));
    // The expected texts come from uploads made one after the other. The two sizes differ, so a
    // thread that read the other's picture would return a visibly different text.
    const std::string wide = effect->DoInitExpandImageInfo(picture, false, nullptr);
    const std::string small = effect->DoInitExpandImageInfo(other, false, nullptr);
    // Both threads count into this one number, hence the atomic.
    std::atomic<int> mismatches{0};
    auto upload = [&](const std::shared_ptr<PixelMapRes> &which, const std::string &expected) {
        for (int i = 0; i < 50; ++i) {
            if (effect->DoInitExpandImageInfo(which, false, nullptr) != expected) {
                ++mismatches;
            }
        }
    };
    // The picture and text are copied into the thread, while the lambda reaches the effect and
    // counter by reference, so both threads are joined before the test ends.
    std::thread first(upload, picture, wide);
    std::thread second(upload, other, small);
    first.join();
    second.join();
    EXPECT_EQ(mismatches.load(), 0);
}

}  // namespace
