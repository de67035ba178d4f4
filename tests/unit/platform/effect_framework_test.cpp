/*
 * Checks the effect calls that surround the filters: creating handles, setting and reading values,
 * running, and the error codes for bad arguments. It also exercises the test controls that act on
 * those calls, namely the call log, injected faults and scripted output types. Faults are
 * addressed by function name, optionally narrowed by a key after a colon, and they hit chosen
 * occurrences. These controls are shared state, so they are reset around each test, and also
 * between cases where a leftover fault would spoil the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effect_test_support.h"
#include "platform/testing.h"

namespace {

namespace pt = platform::testing;
using effect_test::Int32;
using effect_test::MakeStore;
using effect_test::OneFilterEffect;
using effect_test::Pointer;

class EffectFrameworkTest : public ::testing::Test {
protected:
    void SetUp() override { pt::Reset(); }
    void TearDown() override { pt::Reset(); }
};

// Flattens the recorded calls into "function arguments -> result" lines, in recorded order, so
// that a whole sequence can be compared at once.
std::vector<std::string> CallLines() {
    std::vector<std::string> lines;
    for (const pt::CallRecord &call : pt::Calls()) {
        lines.push_back(call.fn + " " + call.args + " -> " + std::to_string(call.result));
    }
    return lines;
}

TEST_F(EffectFrameworkTest, FiltersExistOnlyUnderTheirRegisteredNames) {
    OH_ImageEffect *effect = OH_ImageEffect_Create("any name");
    ASSERT_NE(effect, nullptr);
    for (const char *name : {"InstanceDetector", "MattingEFilter", "SaliencyDetector"}) {
        EXPECT_NE(OH_ImageEffect_AddFilter(effect, name), nullptr) << name;
    }
    // Names must match exactly: another letter case, an empty name and a mere beginning of a
    // registered name all yield no filter.
    for (const char *name : {"instancedetector", "", "Saliency"}) {
        EXPECT_EQ(OH_ImageEffect_AddFilter(effect, name), nullptr) << name;
    }
    EXPECT_EQ(OH_ImageEffect_AddFilter(effect, nullptr), nullptr);
    EXPECT_EQ(OH_ImageEffect_AddFilter(nullptr, "MattingEFilter"), nullptr);
    EXPECT_EQ(OH_ImageEffect_Release(effect), EFFECT_SUCCESS);
    EXPECT_EQ(OH_ImageEffect_Release(nullptr), EFFECT_ERROR_PARAM_INVALID);
}

// A known key with the wrong value type or a null pointer gives a parameter error, while a key
// this filter does not take gives a key error even when the value is well formed. Keys belong to a
// filter: FILTER_ROTATE is refused here but accepted by InstanceDetector in the tests below.
TEST_F(EffectFrameworkTest, SetValueChecksKeyTypeAndPointer) {
    OneFilterEffect fx("MattingEFilter");
    int32_t zero = 0;
    double ratio = 0.5;
    ImageEffect_Any asDouble{};
    asDouble.dataType = EFFECT_DATA_TYPE_DOUBLE;
    asDouble.dataValue.doubleValue = ratio;
    struct Case {
        const char *key;
        ImageEffect_Any value;
        ImageEffect_ErrorCode expected;
    };
    const Case cases[] = {
        {"FILTER_FUNCTION_NO", Int32(1), EFFECT_SUCCESS}, {"FILTER_FUNCTION_NO", asDouble, EFFECT_ERROR_PARAM_INVALID},
        {"FILTER_INIT", Pointer(&zero), EFFECT_SUCCESS},  {"FILTER_INIT", Pointer(nullptr), EFFECT_ERROR_PARAM_INVALID},
        {"FILTER_MIN_RATIO", asDouble, EFFECT_SUCCESS},   {"FILTER_MIN_RATIO", Int32(1), EFFECT_ERROR_PARAM_INVALID},
        {"FILTER_VERSION", Int32(1), EFFECT_KEY_ERROR},   {"FILTER_ROTATE", Int32(1), EFFECT_KEY_ERROR},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(fx.Set(c.key, c.value), c.expected) << c.key;
    }
    EXPECT_EQ(OH_EffectFilter_SetValue(fx.filter, "FILTER_FUNCTION_NO", nullptr), EFFECT_ERROR_PARAM_INVALID);
    EXPECT_EQ(OH_EffectFilter_SetValue(nullptr, "FILTER_FUNCTION_NO", &cases[0].value), EFFECT_ERROR_PARAM_INVALID);
}

TEST_F(EffectFrameworkTest, CallLogNamesFilterKeyTypeAndValue) {
    pt::RecordCalls(true);
    {
        // The inner scope ends the effect's life before the log is read; otherwise the final
        // release line would be missing.
        OneFilterEffect fx("InstanceDetector", "detect");
        fx.SetText("FILTER_LABEL", "person");
        fx.Set("FILTER_ROTATE", Int32(1));
        fx.SetText("FILTER_CACHE_PATH", "/data/cache");
        auto store = MakeStore(4, 3);
        OH_PixelmapNative map{store};
        // Rendering works directly on the filter, without starting the effect, and still leaves an
        // output to read. Passing the same map twice is logged as out=in.
        OH_EffectFilter_Render(fx.filter, &map, &map);
        ImageEffect_Any out{};
        OH_EffectFilter_GetValue(fx.filter, "FILTER_RECTARRAY", &out);
        OH_EffectFilter_GetValue(fx.filter, "FILTER_NONE", &out);
    }
    // Text and pointers share type 7, but text is logged in full and a result pointer only as
    // "ptr", which keeps the lines the same from run to run. Calls that return a handle log 0 on
    // success, and a failed read has no type or value to show.
    const std::vector<std::string> expected = {
        "OH_ImageEffect_Create name=detect -> 0",
        "OH_ImageEffect_AddFilter filter=InstanceDetector -> 0",
        "OH_EffectFilter_SetValue filter=InstanceDetector key=FILTER_LABEL type=7 value=person -> 0",
        "OH_EffectFilter_SetValue filter=InstanceDetector key=FILTER_ROTATE type=1 value=1 -> 0",
        "OH_EffectFilter_SetValue filter=InstanceDetector key=FILTER_CACHE_PATH type=7 value=/data/cache -> 0",
        "OH_EffectFilter_Render filter=InstanceDetector in=4x3 out=in -> 0",
        "OH_EffectFilter_GetValue filter=InstanceDetector key=FILTER_RECTARRAY type=7 value=ptr -> 0",
        "OH_EffectFilter_GetValue filter=InstanceDetector key=FILTER_NONE -> " + std::to_string(EFFECT_KEY_ERROR),
        "OH_ImageEffect_Release effect=detect -> 0",
    };
    EXPECT_EQ(CallLines(), expected);
}

TEST_F(EffectFrameworkTest, FaultsHitByFunctionKeyAndOccurrence) {
    struct Case {
        const char *point;
        pt::FaultSpec spec;
        const char *pattern;  // one letter per send of "person", "dog", "cat", then rotate: f fails, p passes
    };
    // The first number is how many matching calls pass, the second how many then fail, with 0
    // meaning no limit, and the third the code to return. {1, 1} on the label key gives p, f, p
    // and leaves rotate alone. Without a key, calls for all keys count together, so {2, 2} passes
    // "person" and "dog" and fails "cat" and rotate.
    const Case cases[] = {
        {"OH_EffectFilter_SetValue:FILTER_LABEL", {1, 1, std::nullopt}, "pfpp"},
        {"OH_EffectFilter_SetValue:FILTER_LABEL", {0, 0, std::nullopt}, "fffp"},
        {"OH_EffectFilter_SetValue:FILTER_ROTATE", {}, "pppf"},
        {"OH_EffectFilter_SetValue", {2, 2, 7}, "ppff"},
    };
    for (const Case &c : cases) {
        // Clears the previous case's fault, which could otherwise still fail calls in this one.
        pt::Reset();
        pt::InjectFault(c.point, c.spec);
        OneFilterEffect fx("InstanceDetector");
        std::string seen;
        for (const char *label : {"person", "dog", "cat"}) {
            seen += fx.SetText("FILTER_LABEL", label) == EFFECT_SUCCESS ? 'p' : 'f';
        }
        seen += fx.Set("FILTER_ROTATE", Int32(1)) == EFFECT_SUCCESS ? 'p' : 'f';
        EXPECT_EQ(seen, c.pattern) << c.point;
    }
    pt::Reset();
    pt::InjectFault("OH_EffectFilter_SetValue", {0, 1, 77});
    OneFilterEffect fx("InstanceDetector");
    // The injected code comes back unchanged, so the result is compared as a plain int.
    EXPECT_EQ(static_cast<int>(fx.Set("FILTER_ROTATE", Int32(1))), 77);
}

TEST_F(EffectFrameworkTest, HandleCallsFailWhenFaulted) {
    pt::InjectFault("OH_ImageEffect_Create", {});
    // Calls that return a handle have no error code to give, so a fault shows as null. The effect
    // built below is created normally again.
    EXPECT_EQ(OH_ImageEffect_Create("x"), nullptr);
    pt::InjectFault("OH_ImageEffect_AddFilter", {});
    OneFilterEffect fx("MattingEFilter");
    EXPECT_NE(fx.effect, nullptr);
    EXPECT_EQ(fx.filter, nullptr);

    auto store = MakeStore(2, 2);
    OH_PixelmapNative map{store};
    pt::InjectFault("OH_ImageEffect_SetInputPixelmap", {0, 1, 5});
    EXPECT_EQ(static_cast<int>(OH_ImageEffect_SetInputPixelmap(fx.effect, &map)), 5);
    // This second call does more than show that the fault is spent: it gives the effect the input
    // without which the Start after the fault would be refused.
    EXPECT_EQ(OH_ImageEffect_SetInputPixelmap(fx.effect, &map), EFFECT_SUCCESS);
    pt::InjectFault("OH_ImageEffect_Start", {0, 1, 6});
    EXPECT_EQ(static_cast<int>(OH_ImageEffect_Start(fx.effect)), 6);
    EXPECT_EQ(OH_ImageEffect_Start(fx.effect), EFFECT_SUCCESS);
}

TEST_F(EffectFrameworkTest, RunsNeedAReadableInput) {
    OneFilterEffect fx("InstanceDetector");
    // Must come before any input is set, because the effect keeps its input and a later Start
    // would succeed.
    EXPECT_EQ(OH_ImageEffect_Start(fx.effect), EFFECT_ERROR_PARAM_INVALID);
    EXPECT_EQ(OH_ImageEffect_SetInputPixelmap(fx.effect, nullptr), EFFECT_ERROR_PARAM_INVALID);
    struct Case {
        int32_t format;
        ImageEffect_ErrorCode expected;
    };
    const Case cases[] = {
        {platform::kFormatRgba8888, EFFECT_SUCCESS},
        {platform::kFormatBgra8888, EFFECT_SUCCESS},
        {platform::kFormatRgb565, EFFECT_ERROR_PARAM_INVALID},
        {platform::kFormatNv21, EFFECT_ERROR_PARAM_INVALID},
    };
    // Both ways of running, through the effect and directly on the filter, must agree on each
    // format: the two 8888 layouts are accepted, RGB565 and NV21 refused.
    for (const Case &c : cases) {
        auto store = MakeStore(4, 4, c.format);
        OH_PixelmapNative map{store};
        EXPECT_EQ(fx.RunOn(store), c.expected) << c.format;
        EXPECT_EQ(OH_EffectFilter_Render(fx.filter, &map, &map), c.expected) << c.format;
    }
    auto store = MakeStore(4, 4);
    OH_PixelmapNative map{store};
    EXPECT_EQ(OH_EffectFilter_Render(fx.filter, nullptr, &map), EFFECT_ERROR_PARAM_INVALID);
    EXPECT_EQ(OH_EffectFilter_Render(nullptr, &map, &map), EFFECT_ERROR_PARAM_INVALID);
}

TEST_F(EffectFrameworkTest, ScriptCanChangeTheTypeOfAnOutput) {
    OneFilterEffect fx("InstanceDetector");
    ASSERT_EQ(fx.RunOn(MakeStore(4, 4)), EFFECT_SUCCESS);
    ImageEffect_Any out{};
    ASSERT_EQ(OH_EffectFilter_GetValue(fx.filter, "FILTER_RECTARRAY", &out), EFFECT_SUCCESS);
    EXPECT_EQ(out.dataType, EFFECT_DATA_TYPE_PTR);
    pt::ScriptFilter("InstanceDetector", std::string(R"({"outputTypes": {"FILTER_RECTARRAY": 1}})"));
    // There is no new run between the script and this read, so the scripted type is applied when
    // the value is fetched. Type 1 is int32.
    ASSERT_EQ(OH_EffectFilter_GetValue(fx.filter, "FILTER_RECTARRAY", &out), EFFECT_SUCCESS);
    EXPECT_EQ(out.dataType, EFFECT_DATA_TYPE_INT32);
    pt::InjectFault("OH_EffectFilter_GetValue:FILTER_RECTARRAY", {0, 1, 9});
    ImageEffect_Any untouched{};
    // The bool tag is a marker: a faulted read must return its code and leave the caller's value
    // as it was.
    untouched.dataType = EFFECT_DATA_TYPE_BOOL;
    EXPECT_EQ(static_cast<int>(OH_EffectFilter_GetValue(fx.filter, "FILTER_RECTARRAY", &untouched)), 9);
    EXPECT_EQ(untouched.dataType, EFFECT_DATA_TYPE_BOOL);
}

}  // namespace
