// The colour inpainting network around the inference stand-in (masked pixels become 0.5 grey): set-up
// codes, whole-picture and tiled inpainting, the tile budget and termination.
#include "dollyrig/core/inpainting/rgb_inpainter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "dollyrig_test_support.h"
#include "platform/testing.h"

namespace {

namespace pt = platform::testing;
using OHOS::Media::Camera::GetMaskNonInpaintArea;
using OHOS::Media::Camera::RawMatHW;
using OHOS::Media::Camera::RawMatHWC;
using OHOS::Media::Camera::RGBInpainter;

// The model's device path. Behind the repository's device root it names the source of the copy,
// and on its own it names the target inside the scratch root.
constexpr const char *kModelPath = "/system/resource/media/effect/EffectResources/AIRemove/RemoveModel3";

// Counts the recorded calls whose name matches exactly. A test that switches recording on after
// Initialize counts the calls of the inpainting alone.
int CallCount(const std::string &fn) {
    int n = 0;
    for (const auto &call : pt::Calls()) n += call.fn == fn ? 1 : 0;
    return n;
}

// A picture with its mask and output; the mask covers columns [maskLeft, maskRight).
struct Scene {
    uint32_t height, width;
    std::vector<float> picture, out;
    std::vector<unsigned char> mask;

    // The ramp i % 997 / 996 runs from 0 to 1 inclusive, so a picture value that is copied
    // unchanged passes the range check. The output starts at -1, so a value that is never written
    // counts as out of range. Equal mask bounds, as in (0, 0), mask nothing, and a right bound
    // beyond the width is clipped.
    Scene(uint32_t h, uint32_t w, uint32_t maskLeft, uint32_t maskRight)
        : height(h), width(w), picture(size_t{h} * w * 3), out(size_t{h} * w * 3, -1.0f), mask(size_t{h} * w, 0) {
        for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<float>(i % 997) / 996.0f;
        for (uint32_t r = 0; r < h; ++r) {
            for (uint32_t c = maskLeft; c < maskRight && c < w; ++c) mask[size_t{r} * w + c] = 255;
        }
    }
    // These are views on the scene's own vectors: results are read from `out` after a call, so the
    // scene has to outlive the views and its vectors must not be resized while one is in use.
    RawMatHWC<float> Picture() { return {picture.data(), height, width, 3}; }
    RawMatHW<unsigned char> Mask() { return {mask.data(), height, width}; }
    RawMatHWC<float> Out() { return {out.data(), height, width, 3}; }
    bool Masked(uint32_t r, uint32_t c) const { return mask[size_t{r} * width + c] != 0; }
    // Masked with every pixel within `margin` masked too.
    bool Inside(uint32_t r, uint32_t c, uint32_t margin) const {
        // Only the pixel's row is scanned, which is enough because the constructor masks whole
        // columns. With columns 400-649 and a margin of 3, column 402 fails at column 399 and
        // column 403 is the first one inside. The sum is an int64_t so that it can go below zero
        // at the left edge.
        for (uint32_t dc = 0; dc <= 2 * margin; ++dc) {
            const int64_t cc = int64_t{c} + dc - margin;
            if (cc < 0 || cc >= width || !Masked(r, static_cast<uint32_t>(cc))) return false;
        }
        return true;
    }
};

class RGBInpainterTest : public ::testing::Test {
protected:
    // The storage directory has to exist before Initialize, which keeps its cache below it. The
    // model is copied so that a test can replace or remove it without touching the repository's
    // file.
    void SetUp() override {
        pt::Reset();
        root_.MakeDir("/data/storage/el2/base");
        root_.Copy(dollyrig_test::RepositoryDeviceRoot() + kModelPath, kModelPath);
    }
    void TearDown() override { pt::Reset(); }

    // Unmasked values unchanged, masked ones in [0, 1] (and `grey` within tolerance where required).
    static void ExpectBlend(const Scene &s, uint32_t margin, float tolerance) {
        // Failures are counted and checked once at the end, so a broken picture gives three
        // numbers and not a message for each value. Unmasked values are compared exactly: they
        // have to be copied, since even a small resampling error would count as a change.
        size_t changed = 0, outOfRange = 0, notGrey = 0;
        for (uint32_t r = 0; r < s.height; ++r) {
            for (uint32_t c = 0; c < s.width; ++c) {
                for (uint32_t k = 0; k < 3; ++k) {
                    const size_t i = (size_t{r} * s.width + c) * 3 + k;
                    const float v = s.out[i];
                    outOfRange += v < 0.0f || v > 1.0f ? 1 : 0;
                    if (!s.Masked(r, c)) {
                        changed += v != s.picture[i] ? 1 : 0;
                    } else if (s.Inside(r, c, margin) && std::fabs(v - 0.5f) > tolerance) {
                        ++notGrey;
                    }
                }
            }
        }
        EXPECT_EQ(changed, 0u);
        EXPECT_EQ(outOfRange, 0u);
        EXPECT_EQ(notGrey, 0u);
    }

    dollyrig_test::ScratchDeviceRoot root_;
};

// Each row pairs a device list, at most one fault and a model with the code Initialize has to
// return. IsInitialized must be true for code 0 alone.
TEST_F(RGBInpainterTest, SetUpCodes) {
    struct Case {
        const char *name;
        std::vector<pt::InferenceDevice> devices;
        const char *fault;
        const char *model;  // replaces the shipped model; "" removes it
        int code;
    };
    // "GPU_a" has the wrong prefix and "NP" is shorter than the prefix, so the name match has to
    // cope with short names too. The three scripted models each break one rule of the expected
    // shape: a third input, a mask plane of 543 columns where 544 are needed, and a second output.
    // All three give 4.
    const Case cases[] = {
        {"shipped model", {{"NPU_standin", 1}}, nullptr, nullptr, 0},
        {"no devices", {}, nullptr, nullptr, 1},
        {"no NPU_ device", {{"GPU_a", 1}, {"NP", 2}}, nullptr, nullptr, 1},
        {"context", {{"NPU_standin", 1}}, "OH_AI_ContextCreate", nullptr, 1},
        {"device info", {{"NPU_standin", 1}}, "OH_AI_DeviceInfoCreate", nullptr, 8},
        {"device list", {{"NPU_standin", 1}}, "OH_AI_GetAllNNRTDeviceDescs", nullptr, 9},
        {"cache version", {{"NPU_standin", 1}}, "OH_AI_DeviceInfoAddExtension:CacheVersion", nullptr, 11},
        {"model allocation", {{"NPU_standin", 1}}, "OH_AI_ModelCreate", nullptr, 1},
        {"model removed", {{"NPU_standin", 1}}, nullptr, "", 1},
        {"tensor data", {{"NPU_standin", 1}}, "OH_AI_TensorGetMutableData", nullptr, 1},
        {"three inputs",
         {{"NPU_standin", 1}},
         nullptr,
         "model 1\ninput a float32 544 544 4\ninput b float32 544 544\ninput c float32 4\n"
         "output o float32 544 544 3\nop fill 0\n",
         4},
        {"mask plane size",
         {{"NPU_standin", 1}},
         nullptr,
         "model 1\ninput a float32 544 544 4\ninput b float32 544 543\noutput o float32 544 544 3\n"
         "op fill 0\n",
         4},
        {"output size",
         {{"NPU_standin", 1}},
         nullptr,
         "model 1\ninput a float32 544 544 4\ninput b float32 544 544\noutput o float32 544 544 3\n"
         "output p float32 1\nop fill 0\n",
         4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        pt::Reset();
        // Copied again for every row, because an earlier row may have removed or overwritten the
        // model.
        root_.Copy(dollyrig_test::RepositoryDeviceRoot() + kModelPath, kModelPath);
        if (c.model != nullptr && *c.model == '\0') {
            // std::remove works on the host's file system and needs the scratch root in front,
            // whereas Copy and Write take the device path.
            std::remove((root_.Path() + kModelPath).c_str());
        } else if (c.model != nullptr) {
            root_.Write(kModelPath, c.model);
        }
        // Devices and fault are set after Reset, which would otherwise undo them, and before
        // Initialize, which is the call that meets them.
        pt::SetInferenceDevices(c.devices);
        if (c.fault != nullptr) pt::InjectFault(c.fault, {});
        RGBInpainter inpainter;
        EXPECT_EQ(inpainter.Initialize(), c.code);
        EXPECT_EQ(inpainter.IsInitialized(), c.code == 0);
    }
}

TEST_F(RGBInpainterTest, SecondInitializeFindsItsBuffers) {
    // Recording starts before Initialize here, because the cache extension is added during set-up.
    pt::RecordCalls(true);
    RGBInpainter inpainter;
    ASSERT_EQ(inpainter.Initialize(), 0);
    EXPECT_TRUE(dollyrig_test::Logged("Recorder", "RGBInpainter, create cache done."));
    const std::string cache = root_.Path() + "/data/storage/el2/base/rgbInpaintCache";
    bool cachePath = false;
    for (const auto &call : pt::Calls()) {
        cachePath |= call.fn == "OH_AI_DeviceInfoAddExtension" && call.args == "CachePath=" + cache;
    }
    EXPECT_TRUE(cachePath);
    EXPECT_EQ(inpainter.Initialize(), 6);
    EXPECT_EQ(CallCount("OH_AI_ModelDestroy"), 1);  // the first model went before the buffer check
}

TEST_F(RGBInpainterTest, WholePictureModePredictsOnce) {
    RGBInpainter inpainter;
    ASSERT_EQ(inpainter.Initialize(), 0);
    pt::RecordCalls(true);
    // The masked columns 400-649 cross column 544, so tiled inpainting would need two predictions;
    // ProcessFP32 has to manage with one.
    Scene s(300, 700, 400, 650);
    RawMatHWC<float> picture = s.Picture(), out = s.Out();
    ASSERT_EQ(inpainter.ProcessFP32(picture, s.Mask(), out), 0);
    EXPECT_EQ(CallCount("OH_AI_ModelPredict"), 1);
    ExpectBlend(s, 3, 1e-6f);
}

// The budget is passed by reference and drops by one for each tile predicted: 9 becomes 7 and 2
// becomes 0. Whole-picture mode leaves it as it was, at 1 or 0.
TEST_F(RGBInpainterTest, TileBudgetChoosesTheMode) {
    RGBInpainter inpainter;
    ASSERT_EQ(inpainter.Initialize(), 0);
    struct Case {
        int budget;
        int predictions;
        int budgetAfter;
        uint32_t margin;
        float tolerance;
    };
    // Columns 400-649 touch both 544-wide tiles; a budget below 2 or below the tile count scales once.
    const Case cases[] = {{1, 1, 1, 3, 1e-6f}, {0, 1, 0, 3, 1e-6f}, {9, 2, 7, 0, 0.0f}, {2, 2, 0, 0, 0.0f}};
    for (const Case &c : cases) {
        SCOPED_TRACE("budget " + std::to_string(c.budget));
        // Reset empties the call record between cases, so each count starts at zero, while the
        // initialised inpainter is kept for all of them.
        pt::Reset();
        pt::RecordCalls(true);
        Scene s(300, 700, 400, 650);
        RawMatHWC<float> picture = s.Picture(), out = s.Out();
        std::atomic<bool> terminate{false};
        int budget = c.budget;
        ASSERT_EQ(inpainter.FineProcessFP32(picture, s.Mask(), terminate, budget, out), 0);
        EXPECT_EQ(CallCount("OH_AI_ModelPredict"), c.predictions);
        EXPECT_EQ(budget, c.budgetAfter);
        ExpectBlend(s, c.margin, c.tolerance);
    }
}

TEST_F(RGBInpainterTest, EdgeTilesOfAnOddSizedPicture) {
    RGBInpainter inpainter;
    ASSERT_EQ(inpainter.Initialize(), 0);
    pt::RecordCalls(true);
    // 1100 x 1100 holds 3 x 3 tiles; the mask reaches the last row and column, so the corner tile is
    // mostly padding.
    Scene s(1100, 1100, 1000, 1100);
    RawMatHWC<float> picture = s.Picture(), out = s.Out();
    std::atomic<bool> terminate{false};
    // Nine covers the whole 3 x 3 grid, so the tiled mode is certain. Tile columns start at 0, 544
    // and 1088, and the last holds only 12 picture columns (1088-1099).
    int budget = 9;
    ASSERT_EQ(inpainter.FineProcessFP32(picture, s.Mask(), terminate, budget, out), 0);
    EXPECT_EQ(CallCount("OH_AI_ModelPredict"), 6);  // columns 1000-1099 reach two tiles of each row
    EXPECT_EQ(budget, 3);
    ExpectBlend(s, 0, 0.0f);
}

TEST_F(RGBInpainterTest, NothingMaskedReturnsTheInput) {
    RGBInpainter inpainter;
    ASSERT_EQ(inpainter.Initialize(), 0);
    pt::RecordCalls(true);
    Scene s(50, 60, 0, 0);
    // Masked() treats any non-zero byte as masked and would disagree about this pixel, so the test
    // compares whole vectors and does not use ExpectBlend.
    s.mask[7] = 127;  // at most 127 is known
    RawMatHWC<float> picture = s.Picture(), out = s.Out();
    EXPECT_EQ(GetMaskNonInpaintArea(s.Mask()), size_t{50} * 60);
    ASSERT_EQ(inpainter.ProcessFP32(picture, s.Mask(), out), 0);
    EXPECT_EQ(s.out, s.picture);
    // Refilled with -1 so that the second call has to write the picture itself and cannot pass on
    // the first call's result.
    std::fill(s.out.begin(), s.out.end(), -1.0f);
    std::atomic<bool> terminate{false};
    int budget = 9;
    ASSERT_EQ(inpainter.FineProcessFP32(picture, s.Mask(), terminate, budget, out), 0);
    EXPECT_EQ(s.out, s.picture);
    EXPECT_EQ(budget, 9);
    EXPECT_EQ(CallCount("OH_AI_ModelPredict"), 0);
}

TEST_F(RGBInpainterTest, InputChecks) {
    RGBInpainter idle;
    Scene s(20, 30, 5, 10);
    RawMatHWC<float> picture = s.Picture(), out = s.Out();
    EXPECT_EQ(idle.ProcessFP32(picture, s.Mask(), out), 1);  // not initialised

    RGBInpainter inpainter;
    ASSERT_EQ(inpainter.Initialize(), 0);
    RawMatHW<unsigned char> shortMask{s.mask.data(), 19, 30};
    EXPECT_EQ(inpainter.ProcessFP32(picture, shortMask, out), 2);
    // This view claims 2400 floats over a vector of 1800, so it has to be refused before any pixel
    // is read.
    RawMatHWC<float> fourChannels{s.picture.data(), 20, 30, 4};
    EXPECT_EQ(inpainter.ProcessFP32(fourChannels, s.Mask(), out), 1);
    RawMatHWC<float> empty{nullptr, 20, 30, 3};
    EXPECT_EQ(inpainter.ProcessFP32(empty, s.Mask(), out), 1);
    RawMatHWC<float> zero{s.picture.data(), 0, 30, 3};
    // The mask has zero rows as well, so the sizes agree and the refusal comes from the empty
    // picture, with code 1 and not the mismatch code 2.
    RawMatHW<unsigned char> zeroMask{s.mask.data(), 0, 30};
    EXPECT_EQ(inpainter.ProcessFP32(zero, zeroMask, out), 1);
    std::atomic<bool> terminate{false};
    int budget = 4;
    EXPECT_EQ(inpainter.FineProcessFP32(picture, shortMask, terminate, budget, out), 2);
    // A refused call must not use up any of the budget.
    EXPECT_EQ(budget, 4);
}

TEST_F(RGBInpainterTest, FailedPredictionIsCode5) {
    RGBInpainter inpainter;
    ASSERT_EQ(inpainter.Initialize(), 0);
    Scene s(40, 40, 10, 20);
    RawMatHWC<float> picture = s.Picture(), out = s.Out();
    // Set once, the fault meets both calls below, so both modes have to pass the failure on as 5.
    pt::InjectFault("OH_AI_ModelPredict", {0, 0, std::nullopt});
    EXPECT_EQ(inpainter.ProcessFP32(picture, s.Mask(), out), 5);
    std::atomic<bool> terminate{false};
    int budget = 9;
    EXPECT_EQ(inpainter.FineProcessFP32(picture, s.Mask(), terminate, budget, out), 5);
}

TEST_F(RGBInpainterTest, TerminateStopsBeforeTheNextTile) {
    RGBInpainter inpainter;
    ASSERT_EQ(inpainter.Initialize(), 0);
    pt::RecordCalls(true);
    Scene s(300, 700, 400, 650);
    RawMatHWC<float> picture = s.Picture(), out = s.Out();
    // Already set before the call, so not even the first tile may be predicted.
    std::atomic<bool> terminate{true};
    int budget = 9;
    EXPECT_EQ(inpainter.FineProcessFP32(picture, s.Mask(), terminate, budget, out), 12);
    EXPECT_EQ(CallCount("OH_AI_ModelPredict"), 0);

    terminate = false;
    // Holding the inference parks the worker inside its first prediction, which makes the moment
    // of termination certain.
    pt::HoldInference(true);
    int code = -1;
    std::thread worker([&] { code = inpainter.FineProcessFP32(picture, s.Mask(), terminate, budget, out); });
    ASSERT_TRUE(pt::WaitForHeldPredictions(1, 10000));
    // Set before the hold is released; in the other order the worker could begin the second tile
    // before it sees the flag. The running prediction still completes, hence one call out of the
    // two needed.
    terminate = true;
    pt::HoldInference(false);
    worker.join();
    // `code` is a plain int written by the worker, so it may be read only after the join.
    EXPECT_EQ(code, 12);
    EXPECT_EQ(CallCount("OH_AI_ModelPredict"), 1);
}

}  // namespace
