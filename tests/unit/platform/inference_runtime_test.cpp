// The inference stand-in: its model format, the three operations, the NNRT device list, faults per
// call and per extension key, the call log and the prediction hold.
#include <gtest/gtest.h>
#include <mindspore/context.h>
#include <mindspore/model.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing.h"

namespace {

namespace pt = platform::testing;

// Gives each test a model file path and one model slot. Build rewrites the file and replaces the
// model, and TearDown gives both back whatever the test did.
class InferenceRuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        pt::Reset();
        // mkstemp writes the chosen name over the X characters, so this must be a writable array
        // and not a literal pointer.
        char pattern[] = "/tmp/inference-model-XXXXXX";
        const int fd = mkstemp(pattern);
        ASSERT_GE(fd, 0);
        // Just the name is needed; Build opens the file again by path.
        close(fd);
        path_ = pattern;
    }
    void TearDown() override {
        // model_ is still null here when a test built nothing.
        OH_AI_ModelDestroy(&model_);
        unlink(path_.c_str());
        pt::Reset();
    }

    // Builds a model of `text` on a fresh context; the build status.
    OH_AI_Status Build(const std::string &text) {
        // The temporary stream is closed at the end of this statement, so the whole text is in the
        // file before the build reads it.
        std::ofstream(path_) << text;
        // Ends the model of an earlier Build, so tensor arrays fetched from that one must be
        // fetched again.
        OH_AI_ModelDestroy(&model_);
        model_ = OH_AI_ModelCreate();
        OH_AI_ContextHandle context = OH_AI_ContextCreate();
        const OH_AI_Status status = OH_AI_ModelBuildFromFile(model_, path_.c_str(), OH_AI_MODELTYPE_MINDIR, context);
        // A successful build hands the context to the model; after a failed one it still belongs
        // to this function.
        if (status != OH_AI_STATUS_SUCCESS) OH_AI_ContextDestroy(&context);
        return status;
    }
    // i must be below handle_num and the tensor must be float32; neither is checked.
    float *Data(OH_AI_TensorHandleArray array, size_t i) {
        return static_cast<float *>(OH_AI_TensorGetMutableData(array.handle_list[i]));
    }
    // Results land in the model's own output tensors, so tests read them through
    // OH_AI_ModelGetOutputs afterwards.
    OH_AI_Status Predict() {
        OH_AI_TensorHandleArray outputs = OH_AI_ModelGetOutputs(model_);
        return OH_AI_ModelPredict(model_, OH_AI_ModelGetInputs(model_), &outputs, nullptr, nullptr);
    }

    std::string path_;
    OH_AI_ModelHandle model_ = nullptr;
};

TEST_F(InferenceRuntimeTest, ModelFilesThatFailTheBuild) {
    // Each text is meant to break one rule, so that a refusal points at that rule. The size limit
    // is passed by the smallest step in one dimension: 16384 * 16385 is 2^28 + 16384.
    const char *refused[] = {
        "",
        "model 2\nop fill 1\noutput y float32 2\n",
        "input x float32 2\nmodel 1\n",
        "model 1\noutput y float32 2\n",                                                   // no op
        "model 1\noutput y float32 2\nop fill 1\nop fill 2\n",                             // two ops
        "model 1\noutput y float32 2\nop blur 1\n",                                        // unknown op
        "model 1\noutput y float32 2\nop fill\n",                                          // missing number
        "model 1\noutput y float32 2\nop fill one\n",                                      // not a number
        "model 1\noutput y float32 0\nop fill 1\n",                                        // zero size
        "model 1\noutput y float32 -2\nop fill 1\n",                                       // negative size
        "model 1\noutput y int8 2\nop fill 1\n",                                           // element type
        "model 1\noutput y float32 16384 16385\nop fill 1\n",                              // above 2^28 elements
        "model 1\ninput x float32 4 2\noutput y float32 4\nop affine_channels 1 1 1 0\n",  // C < 3
        "model 1\ninput x float32 4 3\noutput y float32 3\nop affine_channels 1 1 1 0\n",  // N differs
        "model 1\ninput x float32 4 3\noutput y float32 4 3\nop masked_fill 1 1 1\n",      // one input
        "model 1\nlayer x\noutput y float32 2\nop fill 1\n",                               // unknown line
    };
    for (const char *text : refused) {
        // EXPECT lets the loop go on after a failure, and the printed text tells which entry was
        // accepted.
        EXPECT_NE(Build(text), OH_AI_STATUS_SUCCESS) << text;
    }
    // 16384 * 16384 is 2^14 * 2^14 = 2^28 elements, exactly the limit, so it must pass. The text
    // also shows that comment lines, blank lines and trailing comments are skipped.
    EXPECT_EQ(Build("# comment\n\nmodel 1   # trailing\noutput y float32 16384 16384\nop fill 1\n"),
              OH_AI_STATUS_SUCCESS);
}

TEST_F(InferenceRuntimeTest, OperationsComputeTheirDeclaredFunction) {
    // The numbers are one weight for each of the first three channels and then an offset: y = 0.5
    // * x0 + 2 * x1 - x2 + 3 for each row.
    ASSERT_EQ(Build("model 1\ninput x float32 2 4\noutput y float32 2\nop affine_channels 0.5 2 -1 3\n"),
              OH_AI_STATUS_SUCCESS);
    OH_AI_TensorHandleArray inputs = OH_AI_ModelGetInputs(model_);
    ASSERT_EQ(inputs.handle_num, 1u);
    // 2 rows of 4 channels make 8 elements, or 32 bytes as float32.
    EXPECT_EQ(OH_AI_TensorGetElementNum(inputs.handle_list[0]), 8);
    EXPECT_EQ(OH_AI_TensorGetDataSize(inputs.handle_list[0]), 32u);
    // The fourth channel holds 100 and 7, which would show up in the results if it were read.
    const float x[] = {2, 1, 4, 100, 0, 0, 0, 7};
    std::copy(std::begin(x), std::end(x), Data(inputs, 0));
    ASSERT_EQ(Predict(), OH_AI_STATUS_SUCCESS);
    OH_AI_TensorHandleArray outputs = OH_AI_ModelGetOutputs(model_);
    EXPECT_STREQ(OH_AI_TensorGetName(outputs.handle_list[0]), "y");
    // Row 0 is 2, 1, 4, so 1 + 2 - 4 + 3 = 2; row 1 is all zero in the channels used and gives the
    // bare offset 3.
    EXPECT_FLOAT_EQ(Data(outputs, 0)[0], 1.0f + 2.0f - 4.0f + 3.0f);
    EXPECT_FLOAT_EQ(Data(outputs, 0)[1], 3.0f);

    // The second input holds one mask value per row. A row is copied, without its fourth channel,
    // while the mask is at most 0.5, and is replaced by the three given numbers above that.
    ASSERT_EQ(Build("model 1\ninput x float32 2 4\ninput m float32 2\noutput y float32 2 3\n"
                    "op masked_fill 0.25 0.5 0.75\n"),
              OH_AI_STATUS_SUCCESS);
    // Build destroyed the earlier model, so its tensor handles are gone and the arrays are fetched
    // anew.
    inputs = OH_AI_ModelGetInputs(model_);
    std::copy(std::begin(x), std::end(x), Data(inputs, 0));
    Data(inputs, 1)[0] = 0.4f;  // kept: at most 0.5
    Data(inputs, 1)[1] = 0.6f;
    ASSERT_EQ(Predict(), OH_AI_STATUS_SUCCESS);
    outputs = OH_AI_ModelGetOutputs(model_);
    EXPECT_EQ(std::vector<float>(Data(outputs, 0), Data(outputs, 0) + 6),
              (std::vector<float>{2, 1, 4, 0.25f, 0.5f, 0.75f}));

    // fill takes no input and writes its number to both outputs, whatever their sizes.
    ASSERT_EQ(Build("model 1\noutput a float32 3\noutput b float32 1\nop fill 1.5\n"), OH_AI_STATUS_SUCCESS);
    outputs = OH_AI_ModelGetOutputs(model_);
    EXPECT_EQ(Data(outputs, 0)[0], 0.0f);  // zeroed until the first prediction
    ASSERT_EQ(Predict(), OH_AI_STATUS_SUCCESS);
    EXPECT_EQ(Data(outputs, 0)[2], 1.5f);
    EXPECT_EQ(Data(outputs, 1)[0], 1.5f);
}

TEST_F(InferenceRuntimeTest, PredictNeedsTheModelsOwnInputs) {
    ASSERT_EQ(Build("model 1\ninput x float32 3\noutput y float32 1\nop affine_channels 1 1 1 0\n"),
              OH_AI_STATUS_SUCCESS);
    // The count of one matches the model, so the refusal has to come from the handle itself.
    OH_AI_TensorHandle foreign[1] = {nullptr};
    OH_AI_TensorHandleArray outputs = OH_AI_ModelGetOutputs(model_);
    EXPECT_NE(OH_AI_ModelPredict(model_, {1, foreign}, &outputs, nullptr, nullptr), OH_AI_STATUS_SUCCESS);
    OH_AI_ModelHandle unbuilt = OH_AI_ModelCreate();
    // The inputs belong to a built model, but the model being run was never built.
    EXPECT_NE(OH_AI_ModelPredict(unbuilt, OH_AI_ModelGetInputs(model_), &outputs, nullptr, nullptr),
              OH_AI_STATUS_SUCCESS);
    OH_AI_ModelDestroy(&unbuilt);
    EXPECT_EQ(unbuilt, nullptr);
}

TEST_F(InferenceRuntimeTest, AContextServesOneModel) {
    // Goes round Build because the test has to keep the context handle after a successful build.
    std::ofstream(path_) << "model 1\noutput y float32 1\nop fill 1\n";
    OH_AI_ContextHandle context = OH_AI_ContextCreate();
    // Stored in the fixture so that TearDown destroys it, even when an assertion ends the test
    // early.
    model_ = OH_AI_ModelCreate();
    ASSERT_EQ(OH_AI_ModelBuildFromFile(model_, path_.c_str(), OH_AI_MODELTYPE_MINDIR, context), OH_AI_STATUS_SUCCESS);
    OH_AI_ModelHandle second = OH_AI_ModelCreate();
    // The file is the one that has just built, so the context already in use is what makes this
    // fail.
    EXPECT_NE(OH_AI_ModelBuildFromFile(second, path_.c_str(), OH_AI_MODELTYPE_MINDIR, context), OH_AI_STATUS_SUCCESS);
    EXPECT_NE(OH_AI_ModelBuildFromFile(second, "/nonexistent/model", OH_AI_MODELTYPE_MINDIR, context),
              OH_AI_STATUS_SUCCESS);
    // The context is not destroyed here: it has belonged to model_ since the first build.
    OH_AI_ModelDestroy(&second);
}

TEST_F(InferenceRuntimeTest, DeviceListFollowsTheTestKit) {
    size_t count = 0;
    NNRTDeviceDesc *descs = OH_AI_GetAllNNRTDeviceDescs(&count);
    ASSERT_NE(descs, nullptr);
    ASSERT_EQ(count, 1u);
    EXPECT_STREQ(OH_AI_GetNameFromNNRTDeviceDesc(OH_AI_GetElementOfNNRTDeviceDescs(descs, 0)), "NPU_standin");
    EXPECT_EQ(OH_AI_GetDeviceIdFromNNRTDeviceDesc(OH_AI_GetElementOfNNRTDeviceDescs(descs, 0)), 1u);
    // An index equal to the count gives null and not an error code.
    EXPECT_EQ(OH_AI_GetElementOfNNRTDeviceDescs(descs, 1), nullptr);
    OH_AI_DestroyAllNNRTDeviceDescs(&descs);
    EXPECT_EQ(descs, nullptr);

    // Replaces the default list, so NPU_standin is no longer reported.
    pt::SetInferenceDevices({{"CPU_a", 4}, {"NPU_b", 9}});
    descs = OH_AI_GetAllNNRTDeviceDescs(&count);
    ASSERT_EQ(count, 2u);
    EXPECT_EQ(OH_AI_GetDeviceIdFromNNRTDeviceDesc(OH_AI_GetElementOfNNRTDeviceDescs(descs, 1)), 9u);
    OH_AI_DestroyAllNNRTDeviceDescs(&descs);

    pt::SetInferenceDevices({});
    descs = OH_AI_GetAllNNRTDeviceDescs(&count);
    ASSERT_NE(descs, nullptr);  // an empty list is still a list
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(OH_AI_GetElementOfNNRTDeviceDescs(descs, 0), nullptr);
    OH_AI_DestroyAllNNRTDeviceDescs(&descs);

    // A failed query gives null, while an empty list is non-null with a count of 0, so callers
    // must test the pointer and not just the count.
    pt::InjectFault("OH_AI_GetAllNNRTDeviceDescs", {});
    EXPECT_EQ(OH_AI_GetAllNNRTDeviceDescs(&count), nullptr);
    // Reset also brings back the single default device.
    pt::Reset();
    descs = OH_AI_GetAllNNRTDeviceDescs(&count);
    EXPECT_EQ(count, 1u);
    OH_AI_DestroyAllNNRTDeviceDescs(&descs);
}

TEST_F(InferenceRuntimeTest, DeviceTypesAndFaultsPerCall) {
    OH_AI_DeviceInfoHandle cpu = OH_AI_DeviceInfoCreate(OH_AI_DEVICETYPE_CPU);
    EXPECT_NE(cpu, nullptr);
    OH_AI_DeviceInfoDestroy(&cpu);
    EXPECT_EQ(OH_AI_DeviceInfoCreate(static_cast<OH_AI_DeviceType>(1)), nullptr);
    // Faults are kept by function name, so all three can be armed together and each is used up by
    // its own call.
    for (const char *fn : {"OH_AI_ContextCreate", "OH_AI_DeviceInfoCreate", "OH_AI_ModelCreate"}) {
        pt::InjectFault(fn, {});
    }
    EXPECT_EQ(OH_AI_ContextCreate(), nullptr);
    EXPECT_EQ(OH_AI_DeviceInfoCreate(OH_AI_DEVICETYPE_NNRT), nullptr);
    EXPECT_EQ(OH_AI_ModelCreate(), nullptr);

    // Strikes when the model file is opened: creating the model and context still works and Build
    // returns the failure. It is spent after that, so the next Build succeeds.
    pt::InjectFault("open", {});
    EXPECT_NE(Build("model 1\noutput y float32 1\nop fill 1\n"), OH_AI_STATUS_SUCCESS);
    // The last value is the status the faulted call returns. One call fails with it and the next
    // runs normally.
    pt::InjectFault("OH_AI_ModelPredict", {0, 1, OH_AI_STATUS_LITE_GRAPH_FILE_ERROR});
    ASSERT_EQ(Build("model 1\noutput y float32 1\nop fill 1\n"), OH_AI_STATUS_SUCCESS);
    EXPECT_EQ(Predict(), OH_AI_STATUS_LITE_GRAPH_FILE_ERROR);
    EXPECT_EQ(Predict(), OH_AI_STATUS_SUCCESS);
}

TEST_F(InferenceRuntimeTest, ExtensionsAreRecordedInOrderAndFailPerKey) {
    // Recording is switched on before the first call whose entry is checked.
    pt::RecordCalls(true);
    OH_AI_ContextHandle context = OH_AI_ContextCreate();
    OH_AI_DeviceInfoHandle info = OH_AI_DeviceInfoCreate(OH_AI_DEVICETYPE_NNRT);
    OH_AI_DeviceInfoSetDeviceId(info, 5);
    OH_AI_ContextAddDeviceInfo(context, info);
    // The part after the colon limits the fault to one extension key, so the keys before and after
    // it still succeed.
    pt::InjectFault("OH_AI_DeviceInfoAddExtension:CacheVersion", {});
    EXPECT_EQ(OH_AI_DeviceInfoAddExtension(info, "CachePath", "/c", 2), OH_AI_STATUS_SUCCESS);
    // The refused call is logged all the same, as the expected list shows.
    EXPECT_NE(OH_AI_DeviceInfoAddExtension(info, "CacheVersion", "1.0", 3), OH_AI_STATUS_SUCCESS);
    EXPECT_EQ(OH_AI_DeviceInfoAddExtension(info, "ModelName", "abc", 2), OH_AI_STATUS_SUCCESS);
    OH_AI_ContextDestroy(&context);  // frees the device information it owns
    EXPECT_EQ(context, nullptr);

    std::vector<std::string> seen;
    // Joins name and arguments with a space, so a call logged without arguments ends in a blank.
    // The create and destroy calls made above leave no entry.
    for (const auto &call : pt::Calls()) seen.push_back(call.fn + " " + call.args);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "OH_AI_DeviceInfoSetDeviceId 5", "OH_AI_ContextAddDeviceInfo ",
                        "OH_AI_DeviceInfoAddExtension CachePath=/c", "OH_AI_DeviceInfoAddExtension CacheVersion=1.0",
                        "OH_AI_DeviceInfoAddExtension ModelName=ab",  // value_size bytes
                    }));
}

TEST_F(InferenceRuntimeTest, HeldPredictionWaitsForRelease) {
    ASSERT_EQ(Build("model 1\noutput y float32 1\nop fill 2\n"), OH_AI_STATUS_SUCCESS);
    pt::HoldInference(true);
    // Starts as an error, so success can come only from the prediction itself.
    OH_AI_Status status = OH_AI_STATUS_LITE_ERROR;
    std::thread predictor([&] { status = Predict(); });
    // Must come before the output is read: without it, a 0 could just mean that the thread had not
    // started yet.
    ASSERT_TRUE(pt::WaitForHeldPredictions(1, 10000));
    EXPECT_EQ(Data(OH_AI_ModelGetOutputs(model_), 0)[0], 0.0f);  // not computed while held
    pt::HoldInference(false);
    // The join makes the thread's write to status visible here.
    predictor.join();
    EXPECT_EQ(status, OH_AI_STATUS_SUCCESS);
    EXPECT_EQ(Data(OH_AI_ModelGetOutputs(model_), 0)[0], 2.0f);
}

}  // namespace
