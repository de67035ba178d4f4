// The adaptive-layout filter adapter: its lines and calls on the main path, what each failure leaves
// behind, and many cycles without a leak (LeakSanitizer watches the sanitizer build).
#include "memoskin/effect_adaptive_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"

namespace {

namespace pt = platform::testing;

class EffectAdaptiveLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { pt::Reset(); }
    void TearDown() override { pt::Reset(); }
};

// Each line becomes its level, a space and its text, so one string comparison covers both. In the
// expectations below, 4 marks the ordinary steps and 6 the failures.
std::vector<std::string> MemoskinLines() {
    std::vector<std::string> lines;
    for (const pt::LogLine &line : pt::Logs()) {
        if (line.tag == "Memoskin") lines.push_back(std::to_string(line.level) + " " + line.text);
    }
    return lines;
}

// Pairs each recorded call with its result code. The tests switch recording on before the calls
// they want to see here.
std::vector<std::string> CallNames() {
    std::vector<std::string> names;
    for (const pt::CallRecord &call : pt::Calls()) names.push_back(call.fn + " " + std::to_string(call.result));
    return names;
}

// Runs one adapter through the module's steps and returns the points it read.
std::string Cycle(const char *params) {
    // The adapter is local, so its destructor runs on return, after the points are read. That is
    // why the release line and call come last in the main path.
    EffectAdaptiveLayout effect;
    effect.initImageEffect();
    // SetEffectValue is given a writable buffer, so the constant text is copied into a string
    // first. The same goes for the array holding "go".
    std::string text = params;
    effect.SetEffectValue(text.data(), "SET_ADAPTIVE_LAYOUT_PARAMS");
    char go[] = "go";
    effect.SetEffectValue(go, "START");
    return effect.getPoints();
}

TEST_F(EffectAdaptiveLayoutTest, MainPathLogsEachStepAndReleasesTheEffect) {
    pt::RecordCalls(true);
    const std::string points = Cycle(R"({"metaData":[{"uri":"u","width":2,"height":1}]})");
    // With one 2 by 1 picture in the input, the result must carry its uri and size through and
    // count one image.
    const std::string expected = R"({"finalScore":0,"frameStruct":[],"imagePointVector":[{"isAberration":0,"lines":[],)"
                                 R"("ori_h":1,"ori_w":2,"photo_idx":0,"scale":1,"uri":"u"}],"images":1})";
    EXPECT_EQ(points, expected);
    EXPECT_EQ(MemoskinLines(), (std::vector<std::string>{
                                   "4 EffectAdaptiveLayout construct",
                                   "4 EffectAdaptiveLayout Create",
                                   "4 EffectAdaptiveLayout AddFilter",
                                   "4 EffectAdaptiveLayout OH_EffectFilter_SetValue, key: SET_ADAPTIVE_LAYOUT_PARAMS.",
                                   "4 EffectAdaptiveLayout OH_EffectFilter_SetValue, key: START.",
                                   "4 EffectAdaptiveLayout OH_EffectFilter_GetValue, Get Points: " + expected,
                                   "4 EffectAdaptiveLayout release",
                               }));
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"OH_ImageEffect_Create 0", "OH_ImageEffect_AddFilter 0",
                                                     "OH_EffectFilter_SetValue 0", "OH_EffectFilter_SetValue 0",
                                                     "OH_EffectFilter_GetValue 0", "OH_ImageEffect_Release 0"}));
}

// An early failure cascades. Without a filter, both SetEffectValue calls and the read log their
// own errors, so a failed create or add yields four lines. A failure tied to one key yields a
// single line. The points are empty in every case.
TEST_F(EffectAdaptiveLayoutTest, FailuresLogTheirLineAndReleaseOnlyWhatExists) {
    struct Case {
        const char *fault;
        std::vector<std::string> errors;
        // A failed create leaves no effect to release, hence 0. A failed AddFilter comes after the
        // effect exists, so it still needs 1.
        int releases;
    };
    const std::string setFail = "6 EffectAdaptiveLayout OH_EffectFilter_SetValue fail!";
    const std::string getFail = "6 EffectAdaptiveLayout OH_EffectFilter_GetValue fail!";
    const Case cases[] = {
        {"OH_ImageEffect_Create", {"6 EffectAdaptiveLayout OH_ImageEffect_Create fail!", setFail, setFail, getFail}, 0},
        {"OH_ImageEffect_AddFilter",
         {"6 EffectAdaptiveLayout OH_ImageEffect_AddFilter: AdaptiveLayout fail!", setFail, setFail, getFail},
         1},
        {"OH_EffectFilter_SetValue:SET_ADAPTIVE_LAYOUT_PARAMS", {setFail}, 1},
        {"OH_EffectFilter_GetValue:GET_ABERRATION_POINTS", {getFail}, 1},
    };
    for (const Case &c : cases) {
        // Each case starts from a reset platform, so the lines and calls of the case before are
        // not counted again. Recording is then switched on anew.
        pt::Reset();
        pt::RecordCalls(true);
        pt::InjectFault(c.fault, {});
        EXPECT_EQ(Cycle(R"({"metaData":[]})"), "") << c.fault;
        std::vector<std::string> errors;
        for (const std::string &line : MemoskinLines()) {
            // The level is the first character of the line, so this keeps the error lines and
            // drops the ordinary steps.
            if (line[0] == '6') errors.push_back(line);
        }
        EXPECT_EQ(errors, c.errors) << c.fault;
        int releases = 0;
        for (const pt::CallRecord &call : pt::Calls()) releases += call.fn == "OH_ImageEffect_Release" ? 1 : 0;
        EXPECT_EQ(releases, c.releases) << c.fault;
    }
}

TEST_F(EffectAdaptiveLayoutTest, ReleaseBeforeTheDestructorLeavesNothingToRelease) {
    // The inner block makes the destructor run before the calls are counted. One release in total
    // means the explicit release left the destructor nothing to do.
    pt::RecordCalls(true);
    {
        EffectAdaptiveLayout effect;
        ASSERT_TRUE(effect.initImageEffect());
        effect.releaseImageEffect();
        EXPECT_EQ(effect.getPoints(), "") << "no filter after the release";
    }
    int releases = 0;
    for (const pt::CallRecord &call : pt::Calls()) releases += call.fn == "OH_ImageEffect_Release" ? 1 : 0;
    EXPECT_EQ(releases, 1);
}

TEST_F(EffectAdaptiveLayoutTest, TenThousandCyclesLeaveNothingBehind) {
    // Spaces after the closing brace are still valid JSON, so they make the parameter text about a
    // thousand characters longer without changing its meaning.
    const std::string params(1000, ' ');
    for (int i = 0; i < 10000; ++i) {
        // The joined string is a temporary that lives until the end of the full expression, so its
        // pointer stays valid throughout Cycle.
        ASSERT_EQ(Cycle((R"({"metaData":[{"uri":"u"}]})" + params).c_str()).empty(), false) << i;
        // The captured log is emptied every thousand cycles so that it does not grow with the
        // loop.
        if (i % 1000 == 0) pt::ClearLogs();
    }
}

}  // namespace
