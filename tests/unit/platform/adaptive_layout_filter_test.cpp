// The adaptive-layout filter stand-in: its keys, the moment it computes, the default points of a
// parameter text and the scripted replacement.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstring>
#include <string>

#include "effect_test_support.h"
#include "platform/testing.h"

namespace {

namespace pt = platform::testing;
using effect_test::OneFilterEffect;
using effect_test::Pointer;

// Used both to create the filter and to script it, so the two have to agree.
constexpr char kFilter[] = "AdaptiveLayoutEFilter";

// Resets on both sides of each test so that a script set for the filter does not reach another
// test.
class AdaptiveLayoutFilterTest : public ::testing::Test {
protected:
    void SetUp() override { pt::Reset(); }
    void TearDown() override { pt::Reset(); }
};

// The points text after sending `params` (when given) and START "go"; "(null)" for a null pointer.
std::string PointsOf(const char *params) {
    // A new effect for each call, so neither parameters nor points carry over between cases.
    OneFilterEffect fx(kFilter);
    if (params != nullptr) {
        EXPECT_EQ(fx.SetText("SET_ADAPTIVE_LAYOUT_PARAMS", params), EFFECT_SUCCESS);
    }
    // The parameters have to be set first, since START computes the points from the text held at
    // that moment.
    EXPECT_EQ(fx.SetText("START", "go"), EFFECT_SUCCESS);
    const char *points = fx.Block<char>("GET_ABERRATION_POINTS");
    // The result becomes a std::string before `fx` is destroyed, so the caller never holds the
    // filter's pointer.
    return points == nullptr ? "(null)" : points;
}

TEST_F(AdaptiveLayoutFilterTest, DefaultPointsCopyEachImageUnchanged) {
    struct Case {
        const char *params;
        const char *points;
    };
    // The rows run from full input to none. Each metaData entry yields one point, with photo_idx
    // counting from 0 and images giving the total; even the bare 7 counts, with null for its
    // fields. Valid JSON without metaData, such as {} or [1, 2], gives an empty list, while text
    // that does not parse gives an empty string.
    const Case cases[] = {
        {R"({"metaData":[{"uri":"a.jpg","width":4000,"height":3000},{"uri":"b \"q\".png","width":64.5,"height":48}]})",
         R"({"finalScore":0,"frameStruct":[],"imagePointVector":[{"isAberration":0,"lines":[],"ori_h":3000,"ori_w":4000,)"
         R"("photo_idx":0,"scale":1,"uri":"a.jpg"},{"isAberration":0,"lines":[],"ori_h":48,"ori_w":64.5,"photo_idx":1,)"
         R"("scale":1,"uri":"b \"q\".png"}],"images":2})"},
        {"{}", R"({"finalScore":0,"frameStruct":[],"imagePointVector":[],"images":0})"},
        {"[1, 2]", R"({"finalScore":0,"frameStruct":[],"imagePointVector":[],"images":0})"},
        {R"({"metaData":[7]})",
         R"({"finalScore":0,"frameStruct":[],"imagePointVector":[{"isAberration":0,"lines":[],"ori_h":null,)"
         R"("ori_w":null,"photo_idx":0,"scale":1,"uri":null}],"images":1})"},
        {R"({"metaData":[{"uri":"Grüße/😀"}]})",
         R"({"finalScore":0,"frameStruct":[],"imagePointVector":[{"isAberration":0,"lines":[],"ori_h":null,)"
         R"("ori_w":null,"photo_idx":0,"scale":1,"uri":"Grüße/😀"}],"images":1})"},
        {"{", ""},
        {"", ""},
    };
    for (const Case &c : cases) EXPECT_EQ(PointsOf(c.params), c.points) << c.params;
}

TEST_F(AdaptiveLayoutFilterTest, ComputesOnlyWhenStartedAndKeepsNoParametersAsEmpty) {
    OneFilterEffect fx(kFilter);
    ImageEffect_Any out{};
    ASSERT_EQ(OH_EffectFilter_GetValue(fx.filter, "GET_ABERRATION_POINTS", &out), EFFECT_SUCCESS);
    EXPECT_EQ(out.dataType, EFFECT_DATA_TYPE_PTR);
    EXPECT_EQ(out.dataValue.ptrValue, nullptr) << "null before any START";
    // A START value other than "go" is refused and computes nothing, so the points are still null
    // afterwards.
    EXPECT_EQ(fx.SetText("START", "stop"), EFFECT_ERROR_PARAM_INVALID);
    EXPECT_EQ(fx.Block<char>("GET_ABERRATION_POINTS"), nullptr);
    // PointsOf uses an effect of its own. Starting without parameters gives an empty string, which
    // differs from the null seen before any START.
    EXPECT_EQ(PointsOf(nullptr), "") << "no parameters";
    EXPECT_EQ(fx.SetText("OTHER", "x"), EFFECT_KEY_ERROR);
    EXPECT_EQ(OH_EffectFilter_GetValue(fx.filter, "OTHER", &out), EFFECT_KEY_ERROR);
    // The text is copied at once: changing the caller's buffer afterwards changes nothing.
    char params[] = R"({"metaData":[{"uri":"u"}]})";
    // The last 'u' in the text is the uri's value, so the edit below turns it into "X". A filter
    // that kept the caller's pointer would report that value on START.
    ASSERT_EQ(fx.SetText("SET_ADAPTIVE_LAYOUT_PARAMS", params), EFFECT_SUCCESS);
    *std::strrchr(params, 'u') = 'X';
    ASSERT_EQ(fx.SetText("START", "go"), EFFECT_SUCCESS);
    EXPECT_NE(std::string(fx.Block<char>("GET_ABERRATION_POINTS")).find(R"("uri":"u")"), std::string::npos);
}

TEST_F(AdaptiveLayoutFilterTest, ScriptReplacesThePointsExactly) {
    // The text holds escaped characters, a space after the colon and a final newline. Parsing and
    // rewriting it would lose the layout, so only an exact pass-through compares equal.
    const std::string text = "{\"k\": \"\\\\ \\\" \\n\"}\n";
    Json::Value script;
    script["points"] = text;
    pt::ScriptFilter(kFilter, Json::writeString(Json::StreamWriterBuilder(), script));
    // "{" gives an empty string by default, so getting the text back shows that the script
    // overrides the computed result.
    EXPECT_EQ(PointsOf("{"), text);
    // An empty optional removes the script, and the default result returns.
    pt::ScriptFilter(kFilter, std::nullopt);
    EXPECT_EQ(PointsOf("{"), "");
}

}  // namespace
