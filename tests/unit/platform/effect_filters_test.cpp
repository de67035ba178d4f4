/*
 * Runs the three image effect filters on small in-memory pictures and checks the bytes they hand
 * back. A test typically builds one filter, sets its options, runs it on a pixel store and then
 * reads either the block the filter exposes or the buffers the test lent it. The matting filter
 * works in two steps chosen by a function number, with a 512 x 512 mask as the small format for
 * both. Scripts registered by filter name replace the built-in results, and this state is shared,
 * so the fixture resets it around every test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "effect_test_support.h"
#include "platform/testing.h"

namespace {

namespace pt = platform::testing;
using effect_test::Int32;
using effect_test::MakeStore;
using effect_test::OneFilterEffect;
using effect_test::Pointer;
using effect_test::SetPixel;

constexpr size_t kMaskBytes = 512 * 512;

// Scripts and call recording live outside the fixture, in process-wide state. Resetting before a
// test gives it defaults, and resetting afterwards keeps its script from changing the results of
// tests that run later.
class EffectFiltersTest : public ::testing::Test {
protected:
    void SetUp() override { pt::Reset(); }
    void TearDown() override { pt::Reset(); }
};

// Reads a T at a byte offset of an untyped result block. Copying through memcpy avoids alignment
// and aliasing trouble that a cast pointer could bring. The caller must keep offset + sizeof(T)
// inside the block, since nothing here knows its length.
template <class T>
T At(const void *block, size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const uint8_t *>(block) + offset, sizeof value);
    return value;
}

TEST_F(EffectFiltersTest, DetectorFindsNothingUnlessScripted) {
    OneFilterEffect fx("InstanceDetector");
    ImageEffect_Any out{};
    // The output does not exist until the filter has run, so reading it early is an error rather
    // than an empty result.
    EXPECT_EQ(OH_EffectFilter_GetValue(fx.filter, "FILTER_RECTARRAY", &out), EFFECT_UNKNOWN);
    ASSERT_EQ(fx.RunOn(MakeStore(8, 8)), EFFECT_SUCCESS);
    const void *block = fx.Block<void>("FILTER_RECTARRAY");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(At<int32_t>(block, 0), 0);

    // The script is swapped while the filter already exists; the next run of the same filter picks
    // it up.
    pt::ScriptFilter("InstanceDetector", std::string(R"({"detections": [
        {"label": 16, "left": 10, "top": 20, "right": 110, "bottom": 220, "score": 0.5},
        {"label": 15, "left": -1, "top": -2, "right": 3, "bottom": 4}]})"));
    ASSERT_EQ(fx.RunOn(MakeStore(8, 8)), EFFECT_SUCCESS);
    block = fx.Block<void>("FILTER_RECTARRAY");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(At<int32_t>(block, 0), 2);
    // The float after the count holds the first detection's score; the second detection has none
    // in the script.
    EXPECT_FLOAT_EQ(At<float>(block, 4), 0.5f);
    const int32_t expected[2][5] = {{16, 10, 20, 110, 220}, {15, -1, -2, 3, 4}};
    for (size_t i = 0; i < 2; ++i) {
        for (size_t field = 0; field < 5; ++field) {
            // Records start at byte 16 and are 32 bytes apart, each beginning with label, left,
            // top, right and bottom as int32. The second record's top is i = 1, field = 2, so it
            // sits at 16 + 32 + 8 = 56.
            EXPECT_EQ(At<int32_t>(block, 16 + 32 * i + 4 * field), expected[i][field]) << i << " " << field;
        }
    }
}

TEST_F(EffectFiltersTest, DetectorLoadsOnlyItsOwnModel) {
    OneFilterEffect fx("InstanceDetector");
    EXPECT_EQ(fx.SetText("FILTER_LOADMODEL", "instance"), EFFECT_SUCCESS);
    // The saliency filter accepts this same name, so model names are checked per filter.
    EXPECT_EQ(fx.SetText("FILTER_LOADMODEL", "saliency"), EFFECT_ERROR_PARAM_INVALID);
}

// Owns the mask that the first matting step writes. The filter gets only a raw pointer, so this
// object must outlive the run. The 77 filling is neither 0 nor 255, which makes a byte the filter
// failed to write show up in the checks.
struct MattingStep0 {
    std::vector<uint8_t> mask = std::vector<uint8_t>(kMaskBytes, 77);
    ImageEffect_ErrorCode Run(OneFilterEffect &fx, const platform::PixelStoreRef &store) {
        fx.Set("FILTER_FUNCTION_NO", Int32(0));
        fx.Set("FILTER_MASK", Pointer(mask.data()));
        return fx.RunOn(store);
    }
};

// Reads an int32 output and checks its type tag too. The checks do not stop the test, so after a
// failure the returned value means nothing; the key in the message tells which read went wrong.
int32_t ReadInt(OneFilterEffect &fx, const char *key) {
    ImageEffect_Any out{};
    EXPECT_EQ(OH_EffectFilter_GetValue(fx.filter, key, &out), EFFECT_SUCCESS) << key;
    EXPECT_EQ(out.dataType, EFFECT_DATA_TYPE_INT32) << key;
    return out.dataValue.int32Value;
}

TEST_F(EffectFiltersTest, MattingFirstStepMarksOpaqueSamples) {
    // Cell (c, r) samples pixel (c * W / 512, r * H / 512): on 1024 x 512 only cell (256, 128) sees (512, 128).
    auto store = MakeStore(1024, 512, platform::kFormatBgra8888);
    SetPixel(*store, 512, 128, {1, 2, 3, 200});
    SetPixel(*store, 513, 128, {1, 2, 3, 255});  // odd columns are never sampled
    SetPixel(*store, 514, 130, {1, 2, 3, 127});  // not above the alpha threshold
    OneFilterEffect fx("MattingEFilter");
    ImageEffect_Any out{};
    EXPECT_EQ(OH_EffectFilter_GetValue(fx.filter, "FILTER_PROCESS_FLAG", &out), EFFECT_UNKNOWN);
    MattingStep0 step;
    ASSERT_EQ(step.Run(fx, store), EFFECT_SUCCESS);
    std::vector<size_t> set;
    for (size_t i = 0; i < kMaskBytes; ++i) {
        if (step.mask[i] != 0) {
            EXPECT_EQ(step.mask[i], 255);
            set.push_back(i);
        }
    }
    // Row 128, column 256 gives index 128 * 512 + 256 = 65792. Comparing the whole list also
    // proves that no other cell was marked.
    EXPECT_EQ(set, std::vector<size_t>{128 * 512 + 256});
    EXPECT_EQ(ReadInt(fx, "FILTER_PROCESS_FLAG"), 0);
    EXPECT_EQ(ReadInt(fx, "FILTER_CLASSIFICATION"), 0);
    ASSERT_EQ(OH_EffectFilter_GetValue(fx.filter, "FILTER_ACCURACY", &out), EFFECT_SUCCESS);
    EXPECT_EQ(out.dataType, EFFECT_DATA_TYPE_FLOAT);
    EXPECT_EQ(out.dataValue.floatValue, 0.9f);
}

TEST_F(EffectFiltersTest, MattingFirstStepFollowsItsScript) {
    pt::ScriptFilter("MattingEFilter",
                     std::string(R"({"processFlag": 1, "classification": -1, "accuracy": 0.25, "smallMask": [9, 8]})"));
    OneFilterEffect fx("MattingEFilter");
    MattingStep0 step;
    ASSERT_EQ(step.Run(fx, MakeStore(16, 16)), EFFECT_SUCCESS);
    EXPECT_EQ(step.mask[0], 9);
    EXPECT_EQ(step.mask[1], 8);
    // The script supplies only two mask bytes; the other 262142 must be overwritten with 0, not
    // left at 77.
    EXPECT_EQ(std::count(step.mask.begin(), step.mask.end(), 0), static_cast<long>(kMaskBytes - 2));
    EXPECT_EQ(ReadInt(fx, "FILTER_PROCESS_FLAG"), 1);
    EXPECT_EQ(ReadInt(fx, "FILTER_CLASSIFICATION"), -1);
}

// Holds the buffers of the second matting step: the thumb mask goes in, the full-size mask and the
// cut-out come back at four bytes per pixel, and the region is updated in place. All must stay
// alive during the run. The region starts as the whole of an 8 x 4 picture, so pass 32 pixels and
// a store of that size.
struct MattingStep1 {
    explicit MattingStep1(size_t pixels) : fullMask(pixels * 4, 7), foreground(pixels * 4, 7) {}
    std::vector<uint8_t> thumb = std::vector<uint8_t>(kMaskBytes, 0);
    std::vector<uint8_t> fullMask;
    std::vector<uint8_t> foreground;
    int32_t region[4] = {0, 0, 8, 4};
    ImageEffect_ErrorCode Run(OneFilterEffect &fx, const platform::PixelStoreRef &store) {
        fx.Set("FILTER_FUNCTION_NO", Int32(1));
        fx.Set("FILTER_THUMB_MASK", Pointer(thumb.data()));
        fx.Set("FILTER_MASK", Pointer(fullMask.data()));
        fx.Set("FILTER_RESULT_IMAGE", Pointer(foreground.data()));
        fx.Set("FILTER_REGION", Pointer(region));
        return fx.RunOn(store);
    }
};

TEST_F(EffectFiltersTest, MattingSecondStepCutsOutTheThumbSubject) {
    // 8 x 4 picture: pixel (x, y) reads cell (64 x, 128 y).
    auto store = MakeStore(8, 4, platform::kFormatBgra8888);
    SetPixel(*store, 2, 1, {30, 20, 10, 255});
    SetPixel(*store, 5, 2, {60, 50, 40, 0});
    OneFilterEffect fx("MattingEFilter");
    MattingStep1 step(32);
    // Pixel (2, 1) reads cell (128, 128) and pixel (5, 2) reads cell (320, 256). A value of 128 is
    // already enough to count as subject.
    step.thumb[128 * 512 + 2 * 64] = 128;
    step.thumb[256 * 512 + 5 * 64] = 255;
    step.thumb[256 * 512 + 6 * 64] = 127;      // not above the threshold
    step.thumb[256 * 512 + 6 * 64 + 1] = 255;  // between samples
    ASSERT_EQ(step.Run(fx, store), EFFECT_SUCCESS);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            const size_t at = (static_cast<size_t>(y) * 8 + x) * 4;
            const bool subject = (x == 2 && y == 1) || (x == 5 && y == 2);
            EXPECT_EQ(step.fullMask[at], subject ? 255 : 0) << x << "," << y;
            EXPECT_EQ(step.fullMask[at + 3], subject ? 255 : 0) << x << "," << y;
        }
    }
    const uint8_t first[4] = {10, 20, 30, 255};  // BGRA in, RGBA out
    // The source alpha of 0 survives: the mask decides whether a pixel is copied, not what its
    // alpha becomes.
    const uint8_t second[4] = {40, 50, 60, 0};
    EXPECT_EQ(std::memcmp(&step.foreground[(1 * 8 + 2) * 4], first, 4), 0);
    EXPECT_EQ(std::memcmp(&step.foreground[(2 * 8 + 5) * 4], second, 4), 0);
    EXPECT_EQ(step.foreground[0], 0);
    // Left, top, right, bottom around the subject pixels (2, 1) and (5, 2). Right and bottom are
    // exclusive: 5 + 1 = 6 and 2 + 1 = 3.
    const int32_t region[4] = {2, 1, 6, 3};
    EXPECT_EQ(std::memcmp(step.region, region, sizeof region), 0);
}

TEST_F(EffectFiltersTest, MattingSecondStepKeepsTheRegionWithoutSubject) {
    OneFilterEffect fx("MattingEFilter");
    MattingStep1 step(32);
    ASSERT_EQ(step.Run(fx, MakeStore(8, 4)), EFFECT_SUCCESS);
    const int32_t region[4] = {0, 0, 8, 4};
    EXPECT_EQ(std::memcmp(step.region, region, sizeof region), 0);
    // 32 pixels at four bytes make 128, so the whole mask is cleared even though the region is
    // left alone.
    EXPECT_EQ(std::count(step.fullMask.begin(), step.fullMask.end(), 0), 128);
}

TEST_F(EffectFiltersTest, MattingStepNeedsItsBuffers) {
    OneFilterEffect fx("MattingEFilter");
    auto store = MakeStore(8, 4);
    EXPECT_EQ(fx.RunOn(store), EFFECT_ERROR_PARAM_INVALID);  // step 0 without a mask
    fx.Set("FILTER_FUNCTION_NO", Int32(1));
    EXPECT_EQ(fx.RunOn(store), EFFECT_ERROR_PARAM_INVALID);
    fx.Set("FILTER_FUNCTION_NO", Int32(2));
    EXPECT_EQ(fx.RunOn(store), EFFECT_ERROR_PARAM_INVALID);
}

// Unpacks the saliency filter's block: an int32 count, then count pairs of floats from byte 4 on.
// It reads at least one pair even when the count is 0. With no block it returns an empty list and
// leaves *count untouched, so callers set a starting value first.
std::vector<float> CentrePos(OneFilterEffect &fx, int32_t *count) {
    const void *block = fx.Block<void>("FILTER_CENTERPOS");
    if (block == nullptr) {
        return {};
    }
    *count = At<int32_t>(block, 0);
    std::vector<float> floats;
    for (int32_t i = 0; i < std::max(*count * 2, 2); ++i) {
        floats.push_back(At<float>(block, 4 + 4 * static_cast<size_t>(i)));
    }
    return floats;
}

TEST_F(EffectFiltersTest, AestheticModelProposesCentredBoxes) {
    struct Case {
        int32_t outputWidth;
        int32_t outputHeight;
        int32_t count;
        std::vector<float> floats;
    };
    // 1000 x 800: aspect 2.16 fits the height (box 370.37 wide), 0.625 the width (625 high).
    const float narrow = static_cast<float>((1000.0 - 800.0 / 2.16) / 2.0 / 1000.0);
    const float narrowEnd = static_cast<float>((1000.0 + 800.0 / 2.16) / 2.0 / 1000.0);
    const float tallOffset = static_cast<float>((1000.0 - 800.0 / 1.12) / 2.0 / 1000.0);
    const float tallEnd = static_cast<float>((1000.0 + 800.0 / 1.12) / 2.0 / 1000.0);
    const float wideTop = static_cast<float>((800.0 - 625.0) / 2.0 / 800.0);
    const float wideBottom = static_cast<float>((800.0 + 625.0) / 2.0 / 800.0);
    const float sixTeenOffset = static_cast<float>((1000.0 - 500.0) / 2.0 / 1000.0);
    // The count is in points, two corners per box. An output of 1600 x 1000 has aspect 0.625 and
    // yields one box, so 2; without a full output size four preset boxes come back, so 8. A height
    // of 0 counts as no size, and that case lists just the first box.
    const Case cases[] = {
        {1600, 1000, 2, {0.0f, wideTop, 1.0f, wideBottom}},
        {0,
         0,
         8,
         {narrow, 0, narrowEnd, 1, tallOffset, 0, tallEnd, 1, 0, wideTop, 1, wideBottom, sixTeenOffset, 0, 0.75f, 1}},
        {1080, 0, 8, {narrow, 0, narrowEnd, 1}},
    };
    for (const Case &c : cases) {
        OneFilterEffect fx("SaliencyDetector");
        ASSERT_EQ(fx.SetText("FILTER_LOADMODEL", "aesthetic"), EFFECT_SUCCESS);
        if (c.outputWidth != 0) {
            fx.Set("FILTER_OUTPUT_WIDTH", Int32(c.outputWidth));
            fx.Set("FILTER_OUTPUT_HEIGHT", Int32(c.outputHeight));
        }
        ASSERT_EQ(fx.RunOn(MakeStore(1000, 800)), EFFECT_SUCCESS);
        int32_t count = 0;
        std::vector<float> floats = CentrePos(fx, &count);
        EXPECT_EQ(count, c.count);
        // Trims the result to the floats the case lists; the count check above covers the total.
        floats.resize(c.floats.size());
        for (size_t i = 0; i < c.floats.size(); ++i) {
            EXPECT_FLOAT_EQ(floats[i], c.floats[i]) << c.outputWidth << " float " << i;
        }
    }
}

TEST_F(EffectFiltersTest, AestheticScriptGivesBoxesOrARawBlock) {
    struct Case {
        const char *script;
        int32_t count;
        std::vector<float> floats;
    };
    // One scripted box becomes two points. The raw form sets the count directly and pads missing
    // floats with 0. For a count of 1 only two floats are read from the block, and the resize
    // below adds the last two zeros.
    const Case cases[] = {
        {R"({"boxes": [[0.1, 0.2, 0.3, 0.4]]})", 2, {0.1f, 0.2f, 0.3f, 0.4f}},
        {R"({"count": 1, "floats": [-1.5]})", 1, {-1.5f, 0, 0, 0}},
        {R"({"count": 6, "floats": []})", 6, std::vector<float>(12, 0.0f)},
    };
    for (const Case &c : cases) {
        pt::ScriptFilter("SaliencyDetector", std::string(c.script));
        OneFilterEffect fx("SaliencyDetector");
        fx.SetText("FILTER_LOADMODEL", "aesthetic");
        ASSERT_EQ(fx.RunOn(MakeStore(10, 10)), EFFECT_SUCCESS);
        int32_t count = 0;
        std::vector<float> floats = CentrePos(fx, &count);
        EXPECT_EQ(count, c.count) << c.script;
        floats.resize(c.floats.size());
        EXPECT_EQ(floats, c.floats) << c.script;
    }
}

TEST_F(EffectFiltersTest, SaliencyModelGivesThePointInPixels) {
    OneFilterEffect fx("SaliencyDetector");
    EXPECT_EQ(fx.RunOn(MakeStore(400, 300)), EFFECT_UNKNOWN);  // no model loaded
    EXPECT_EQ(fx.SetText("FILTER_LOADMODEL", "salient"), EFFECT_ERROR_PARAM_INVALID);
    ASSERT_EQ(fx.SetText("FILTER_LOADMODEL", "saliency"), EFFECT_SUCCESS);
    ASSERT_EQ(fx.RunOn(MakeStore(400, 300)), EFFECT_SUCCESS);
    int32_t count = 0;
    // The saliency model answers with a single point in pixels, by default the centre of 400 x
    // 300, unlike the fractions of the aesthetic model.
    EXPECT_EQ(CentrePos(fx, &count), (std::vector<float>{200.0f, 150.0f}));
    EXPECT_EQ(count, 1);
    pt::ScriptFilter("SaliencyDetector", std::string(R"({"point": {"x": 12.5, "y": 7}})"));
    ASSERT_EQ(fx.RunOn(MakeStore(400, 300)), EFFECT_SUCCESS);
    EXPECT_EQ(CentrePos(fx, &count), (std::vector<float>{12.5f, 7.0f}));
}

TEST_F(EffectFiltersTest, EffectsRunOnSeveralThreadsAtOnce) {
    pt::RecordCalls(true);
    std::vector<std::thread> threads;
    // Starting at -1 makes a failed run differ from any expected count. Each thread writes only
    // its own element and the vector is never resized, so no lock is needed; joining below makes
    // the values visible here.
    std::vector<int32_t> counts(8, -1);
    for (size_t i = 0; i < counts.size(); ++i) {
        threads.emplace_back([i, &counts] {
            OneFilterEffect fx("SaliencyDetector");
            fx.SetText("FILTER_LOADMODEL", "aesthetic");
            fx.Set("FILTER_OUTPUT_WIDTH", Int32(static_cast<int32_t>(i) + 1));
            // Even threads send height 0 and get the four preset boxes, count 8; odd ones send a
            // full size and get one box, count 2.
            fx.Set("FILTER_OUTPUT_HEIGHT", Int32(i % 2 == 0 ? 0 : 5));
            if (fx.RunOn(MakeStore(20 + static_cast<int32_t>(i), 10)) == EFFECT_SUCCESS) {
                CentrePos(fx, &counts[i]);
            }
        });
    }
    for (std::thread &thread : threads) {
        thread.join();
    }
    for (size_t i = 0; i < counts.size(); ++i) {
        EXPECT_EQ(counts[i], i % 2 == 0 ? 8 : 2) << i;
    }
    // Each thread logs nine calls: create, add filter, three value sets, two for the run, one
    // block read and the release. Eight threads give 72, so a record lost to a race would show.
    EXPECT_EQ(pt::Calls().size(), counts.size() * 9);
}

}  // namespace
