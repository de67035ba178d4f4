// The depth network around the inference stand-in: set-up order and failures, the keep-ratio resize,
// normalisation into the tensor and the crop of the prediction.
#include "dollyrig/core/depth/depth_predictor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <string>
#include <vector>

#include "dollyrig_test_support.h"
#include "platform/testing.h"

namespace {

namespace pt = platform::testing;
using dollyrig_test::Logged;
using OHOS::Media::Camera::FORMAT_BGR;
using OHOS::Media::Camera::FORMAT_BGRA;
using OHOS::Media::Camera::Mat;
using OHOS::Media::depth::DepthPredictor;

constexpr const char *kModelPath = "/system/resource/media/photos/story/edit/depth_detector_model.ms";
// SetUp makes only this folder. The depthPredictorCache folder below it has to come from the
// predictor.
constexpr const char *kCacheParent = "/data/storage/el2/base";

// A device root with the shipped depth model (or `model` in its place) and the cache's parent folder.
class DepthPredictorTest : public ::testing::Test {
protected:
    // Recording is switched on after the reset, so the call list of a test starts empty and also
    // covers Initialize.
    void SetUp() override {
        pt::Reset();
        pt::RecordCalls(true);
        root_.MakeDir(kCacheParent);
        root_.Copy(dollyrig_test::RepositoryDeviceRoot() + kModelPath, kModelPath);
    }
    void TearDown() override { pt::Reset(); }

    // Call this before Initialize, which builds the model from the file; a later change would not
    // reach a loaded model.
    void ReplaceModel(const std::string &text) const { root_.Write(kModelPath, text); }

    // Counts exact name matches among the calls recorded so far, and so depends on recording being
    // on. A count taken while the predictor is alive excludes whatever its destructor does.
    static int CallCount(const std::string &fn) {
        int n = 0;
        for (const auto &call : pt::Calls()) n += call.fn == fn ? 1 : 0;
        return n;
    }

    // Fills every channel with one value, so the luminance is known without arithmetic. The
    // function returns a value, so Create can only be checked with a non-fatal assertion.
    static Mat<unsigned char> Photo(int rows, int cols, int channels, unsigned char value) {
        Mat<unsigned char> photo;
        EXPECT_EQ(photo.Create(rows, cols, channels, channels == 4 ? FORMAT_BGRA : FORMAT_BGR), 0);
        std::fill(photo.data, photo.data + photo.ValueCount(), value);
        return photo;
    }

    dollyrig_test::ScratchDeviceRoot root_;
};

TEST_F(DepthPredictorTest, InitializeOrdersDeviceThenCacheExtensions) {
    DepthPredictor predictor;
    ASSERT_EQ(predictor.Initialize(nullptr, "/files/"), 0);
    EXPECT_TRUE(predictor.IsInitialized());
    // Device paths are resolved below the scratch root, so the folder is looked up on the host
    // with that prefix.
    const std::string cache = root_.Path() + kCacheParent + "/depthPredictorCache";
    struct stat status {};
    ASSERT_EQ(stat(cache.c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));

    std::vector<std::string> seen;
    for (const auto &call : pt::Calls()) {
        // rfind with position 0 matches only at the start, so this keeps the whole
        // OH_AI_DeviceInfo family and drops unrelated calls.
        if (call.fn.rfind("OH_AI_DeviceInfo", 0) == 0 || call.fn == "OH_AI_ContextAddDeviceInfo" ||
            call.fn == "OH_AI_ModelBuildFromFile") {
            seen.push_back(call.fn + " " + call.args);
        }
    }
    // Comparing the whole list pins the order as well as the arguments: identifier and performance
    // mode before the device joins the context, the three cache extensions after that, and the
    // model build last. A call without arguments still ends in a space.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "OH_AI_DeviceInfoSetDeviceId 1",
                        "OH_AI_DeviceInfoSetPerformanceMode 3",
                        "OH_AI_ContextAddDeviceInfo ",
                        "OH_AI_DeviceInfoAddExtension CachePath=" + cache,
                        "OH_AI_DeviceInfoAddExtension CacheVersion=1.0",
                        "OH_AI_DeviceInfoAddExtension ModelName=depth_detector_model",
                        "OH_AI_ModelBuildFromFile " + root_.Path() + kModelPath,
                    }));
    EXPECT_TRUE(Logged("Dollyrig", "OH_AI_GetAllNNRTDeviceDescs, num:1."));
    EXPECT_TRUE(Logged("Dollyrig", "OH_AI_GetNameFromNNRTDeviceDesc, name:NPU_standin."));
}

TEST_F(DepthPredictorTest, EmptyCacheDirAddsNoExtensions) {
    DepthPredictor predictor;
    predictor.SetCacheDir("");
    ASSERT_EQ(predictor.Initialize(nullptr, "./"), 0);
    EXPECT_EQ(CallCount("OH_AI_DeviceInfoAddExtension"), 0);
    // The line about the cache is logged even though no extension was added, so it does not prove
    // that caching is in use.
    EXPECT_TRUE(Logged("Dollyrig", "DepthPredictor, create cache done."));
}

TEST_F(DepthPredictorTest, ShortNamesAreSkippedAndTheFirstNpuIsChosen) {
    // The three-character name is too short to carry the NPU_ prefix and GPU_a has another one.
    // NPU_b, identifier 7, wins over NPU_c because it comes first in the list.
    pt::SetInferenceDevices({{"NPU", 3}, {"GPU_a", 4}, {"NPU_b", 7}, {"NPU_c", 8}});
    DepthPredictor predictor;
    ASSERT_EQ(predictor.Initialize(nullptr, "./"), 0);
    EXPECT_TRUE(Logged("Dollyrig", "name length too short, name:NPU, num:0."));
    // Without this count the loop below would pass if no device had been set at all.
    ASSERT_EQ(CallCount("OH_AI_DeviceInfoSetDeviceId"), 1);
    for (const auto &call : pt::Calls()) {
        if (call.fn == "OH_AI_DeviceInfoSetDeviceId") {
            EXPECT_EQ(call.args, "7");
        }
    }
}

TEST_F(DepthPredictorTest, SetUpFailures) {
    struct Case {
        const char *name;
        std::vector<pt::InferenceDevice> devices;
        // Platform call to fail, or null when the device list alone causes the failure. The part
        // after a colon picks out the call for one extension key.
        const char *fault;
        const char *logged;  // part of a "Dollyrig" line, or null
    };
    const Case cases[] = {
        {"no devices", {}, nullptr, "no NPU_ device"},
        {"no NPU_ device", {{"GPU_x", 2}, {"abc", 3}}, nullptr, "no NPU_ device"},
        {"context", {{"NPU_standin", 1}}, "OH_AI_ContextCreate", "context creation failed"},
        {"device info", {{"NPU_standin", 1}}, "OH_AI_DeviceInfoCreate", "device creation failed"},
        {"device list", {{"NPU_standin", 1}}, "OH_AI_GetAllNNRTDeviceDescs", "device list"},
        {"cache key", {{"NPU_standin", 1}}, "OH_AI_DeviceInfoAddExtension:ModelName", "ModelName"},
        {"model allocation", {{"NPU_standin", 1}}, "OH_AI_ModelCreate", "model allocation failed"},
        {"model build", {{"NPU_standin", 1}}, "OH_AI_ModelBuildFromFile", "model build failed"},
        {"tensor data", {{"NPU_standin", 1}}, "OH_AI_TensorGetMutableData", "failed to get model inputs."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a clean platform, so a device list or fault from the previous one
        // cannot decide this one.
        pt::Reset();
        pt::SetInferenceDevices(c.devices);
        if (c.fault != nullptr) pt::InjectFault(c.fault, {});
        DepthPredictor predictor;
        EXPECT_EQ(predictor.Initialize(nullptr, "./"), -1);
        EXPECT_FALSE(predictor.IsInitialized());
        // Every failure returns the same -1; only the logged line shows which step stopped the
        // set-up.
        EXPECT_TRUE(Logged("Dollyrig", c.logged));
    }
}

TEST_F(DepthPredictorTest, WrongInputSizeReleasesTheModelOnce) {
    // The output has the right size and there is one input, so only the 1000 x 1000 input can be
    // refused.
    ReplaceModel("model 1\ninput image float32 1000 1000 3\noutput depth float32 1024 1024\nop fill 0\n");
    pt::RecordCalls(true);
    DepthPredictor predictor;
    EXPECT_EQ(predictor.Initialize(nullptr, "./"), -1);
    EXPECT_TRUE(Logged("Dollyrig", "model inputs size error."));
    // The predictor still exists here, so the release happened inside the failed Initialize.
    EXPECT_EQ(CallCount("OH_AI_ModelDestroy"), 1);
}

TEST_F(DepthPredictorTest, WrongInputCountReleasesTheModel) {
    // The first input has the expected shape, which leaves the number of inputs as the reason for
    // the refusal.
    ReplaceModel(
        "model 1\ninput a float32 1024 1024 3\ninput b float32 1024 1024\noutput o float32 1024 1024 3\n"
        "op masked_fill 0 0 0\n");
    DepthPredictor predictor;
    EXPECT_EQ(predictor.Initialize(nullptr, "./"), -1);
    EXPECT_TRUE(Logged("Dollyrig", "model inputs number error."));
    EXPECT_EQ(CallCount("OH_AI_ModelDestroy"), 1);
}

TEST_F(DepthPredictorTest, WrongOutputSizeKeepsTheModelUntilDestroy) {
    ReplaceModel("model 1\ninput image float32 1024 1024 3\noutput depth float32 512 512\nop fill 0\n");
    DepthPredictor predictor;
    EXPECT_EQ(predictor.Initialize(nullptr, "./"), -1);
    EXPECT_FALSE(predictor.IsInitialized());
    // A wrong output is treated differently from a wrong input: the predictor is not initialised
    // but still owns its model, and Destroy gives it back.
    EXPECT_EQ(CallCount("OH_AI_ModelDestroy"), 0);
    predictor.Destroy();
    EXPECT_EQ(CallCount("OH_AI_ModelDestroy"), 1);
    EXPECT_TRUE(Logged("Dollyrig", "Destroy DepthPredictor"));
}

TEST_F(DepthPredictorTest, PredictionsKeepRatioAndDropThePadding) {
    DepthPredictor predictor;
    ASSERT_EQ(predictor.Initialize(nullptr, "./"), 0);
    struct Case {
        int rows, cols;
        int depthRows, depthCols;
        bool uniform;  // a general area shrink truncates sums such as 50.99999 to 50
    };
    // The long side is scaled to 1024 and the short side follows, rounded down: 600 * 1024 / 1800
    // = 341.3, so 341 rows. The 1000 x 1000 photo is enlarged. The same predictor serves all three
    // cases.
    const Case cases[] = {{2048, 1024, 1024, 512, true}, {1000, 1000, 1024, 1024, true}, {600, 1800, 341, 1024, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.cols));
        Mat<float> depth;
        ASSERT_EQ(predictor.Process(Photo(c.rows, c.cols, 3, 51), &depth), 0);
        ASSERT_EQ(depth.rows, c.depthRows);
        ASSERT_EQ(depth.cols, c.depthCols);
        EXPECT_EQ(depth.channels, 1);
        EXPECT_EQ(depth.format, OHOS::Media::Camera::FORMAT_GRAY);
        size_t off = 0;
        for (size_t i = 0; i < depth.ValueCount(); ++i) {
            // 51 / 255 is exactly 0.2. A sum truncated to 50 gives 0.196, inside the 0.005
            // tolerance, while a padded zero falls far outside it.
            const bool expected = depth.data[i] == 0.2f || (!c.uniform && std::fabs(depth.data[i] - 0.2f) < 0.005f);
            off += expected ? 0 : 1;
        }
        // Mismatches are counted and reported once, as a wrong map could otherwise print up to a
        // million failures.
        EXPECT_EQ(off, 0u) << "values other than the luminance 51 / 255 (no padded zero)";
    }
}

TEST_F(DepthPredictorTest, InputIsPixelOver255InPhotoOrder) {
    // The three channels are weighted 1, 10 and 100, so a swapped order shows up in the sum:
    // reversing the first pixel would give 100.2 instead of 21.
    ReplaceModel(
        "model 1\ninput image float32 1024 1024 3\noutput depth float32 1024 1024\n"
        "op affine_channels 1 10 100 0\n");
    DepthPredictor predictor;
    ASSERT_EQ(predictor.Initialize(nullptr, "./"), 0);
    // A photo of the network's own size needs no scaling, so single pixels can be followed through
    // to the output.
    Mat<unsigned char> photo = Photo(1024, 1024, 3, 0);
    photo.data[0] = 255;  // first pixel: channels (255, 0, 51) -> 1 + 0 + 20
    photo.data[2] = 51;
    photo.data[3 * 1025 + 1] = 255;  // pixel (1, 1): green alone -> 10
    Mat<float> depth;
    ASSERT_EQ(predictor.Process(photo, &depth), 0);
    EXPECT_FLOAT_EQ(depth.data[0], 21.0f);
    // Index 1025 is row 1, column 1 of a 1024-wide map.
    EXPECT_FLOAT_EQ(depth.data[1025], 10.0f);
    EXPECT_FLOAT_EQ(depth.data[1], 0.0f);
}

TEST_F(DepthPredictorTest, PhotosThatCannotFillTheInputFail) {
    DepthPredictor predictor;
    ASSERT_EQ(predictor.Initialize(nullptr, "./"), 0);
    Mat<float> depth;
    EXPECT_EQ(predictor.Process(Photo(64, 64, 4, 9), &depth), -1);  // would overflow the input tensor
    EXPECT_TRUE(Logged("Dollyrig", "3 channels"));
    // 3 * 1024 / 4000 is 0.77, which rounds down to no rows at all.
    EXPECT_EQ(predictor.Process(Photo(3, 4000, 3, 9), &depth), -1);  // the short side vanishes
    EXPECT_TRUE(Logged("Dollyrig", "Fail to run DepthPredictor."));
    EXPECT_EQ(predictor.Process(Mat<unsigned char>(), &depth), -1);
    // None of the three refusals above touched the caller's map.
    EXPECT_EQ(depth.data, nullptr);
    EXPECT_TRUE(predictor.IsInitialized());  // bad photos leave the model alone
    EXPECT_EQ(predictor.Process(Photo(64, 64, 3, 9), &depth), 0);
}

TEST_F(DepthPredictorTest, FailedPredictionUninitialises) {
    DepthPredictor predictor;
    ASSERT_EQ(predictor.Initialize(nullptr, "./"), 0);
    pt::InjectFault("OH_AI_ModelPredict", {});
    Mat<float> depth;
    EXPECT_EQ(predictor.Process(Photo(32, 32, 3, 1), &depth), -1);
    EXPECT_TRUE(Logged("Dollyrig", "Depth Predict Error"));
    // Without clearing, lines from the first failure could be mistaken for those of the second
    // call.
    pt::ClearLogs();
    // The failed prediction cleared the initialised state, so this call is turned away before it
    // reaches the network.
    EXPECT_EQ(predictor.Process(Photo(32, 32, 3, 1), &depth), -1);
    EXPECT_TRUE(Logged("Dollyrig", "Depth Predictor not Initialize"));
    ASSERT_EQ(predictor.Initialize(nullptr, "./"), 0);  // a new set-up works again
    EXPECT_EQ(predictor.Process(Photo(32, 32, 3, 1), &depth), 0);
}

TEST_F(DepthPredictorTest, ProcessAfterDestroyFails) {
    DepthPredictor predictor;
    Mat<float> depth;
    // A predictor that was never set up and one that was destroyed are refused in the same way.
    EXPECT_EQ(predictor.Process(Photo(8, 8, 3, 1), &depth), -1);
    ASSERT_EQ(predictor.Initialize(nullptr, "./"), 0);
    predictor.Destroy();
    EXPECT_EQ(predictor.Process(Photo(8, 8, 3, 1), &depth), -1);
    EXPECT_TRUE(Logged("Dollyrig", "[E] Process : "));
    EXPECT_TRUE(Logged("Dollyrig", "   Depth Predictor not Initialize"));
}

}  // namespace
