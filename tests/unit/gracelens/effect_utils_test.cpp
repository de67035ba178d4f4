// Pixel-map utilities: strides and lengths per format, row copies, and native maps from described bytes.
#include "aesthetic/interface/effect_utils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <numeric>
#include <vector>

#include "aesthetic/interface/pixel_map_handles.h"
#include "test_logs.h"

namespace {

// Bytes run 3, 10, 17 and so on and repeat after 251 positions. Neither 400 nor 512 is a multiple
// of 251, so neighbouring rows start with different bytes and a row copied from the wrong offset
// is noticed.
std::vector<uint8_t> patterned(size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<uint8_t>((i * 7 + 3) % 251);
    }
    return bytes;
}

// infoOf does not look at return codes, so a field that no getter writes stays 0 and shows up as a
// mismatch in the test.
struct NativeInfo {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t rowStride = 0;
    int32_t format = 0;
};

NativeInfo infoOf(OH_PixelmapNative *pixelMap) {
    NativeInfo result;
    OH_Pixelmap_ImageInfo *info = nullptr;
    // The platform fills this object and the getters copy single values out of it, so it can be
    // released before the result is returned.
    OH_PixelmapImageInfo_Create(&info);
    OH_PixelmapNative_GetImageInfo(pixelMap, info);
    OH_PixelmapImageInfo_GetWidth(info, &result.width);
    OH_PixelmapImageInfo_GetHeight(info, &result.height);
    OH_PixelmapImageInfo_GetRowStride(info, &result.rowStride);
    OH_PixelmapImageInfo_GetPixelFormat(info, &result.format);
    OH_PixelmapImageInfo_Release(info);
    return result;
}

std::vector<uint8_t> pixelsOf(OH_PixelmapNative *pixelMap, size_t size) {
    std::vector<uint8_t> bytes(size);
    // length goes in as the room available and comes back as the number of bytes read, which is
    // why the vector is cut to it and a caller can check the size.
    size_t length = bytes.size();
    EXPECT_EQ(OH_PixelmapNative_ReadPixels(pixelMap, bytes.data(), &length), IMAGE_SUCCESS);
    bytes.resize(length);
    return bytes;
}

// Resetting on both sides keeps injected faults and call recording from reaching the next test, in
// this suite or another.
class EffectUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::testing::Reset(); }
    void TearDown() override { platform::testing::Reset(); }
};

}  // namespace

// A row holds 100 * 4 = 400 bytes of pixels and 512 - 400 = 112 bytes of padding, so the tight
// copy needs 2400 bytes instead of 3072.
TEST_F(EffectUtilsTest, PaddedRgbaRowsBecomeTightRows) {
    constexpr uint32_t kWidth = 100;
    constexpr uint32_t kHeight = 6;
    constexpr uint32_t kRowSize = 512;
    std::vector<uint8_t> source = patterned(kRowSize * kHeight);
    const OhosPixelMapInfos infos{kWidth, kHeight, kRowSize, 3};

    ImageInfo tight;
    // buffer owns the tight copy and tight.data points into it, so tight is usable only as long as
    // buffer lives.
    std::shared_ptr<uint8_t> buffer;
    EffectUtils::GetPixelMapImageInfo(EffectUtils::getImageInfo(infos, source.data()), tight, buffer);
    EXPECT_EQ(tight.rowStride, 400u);
    EXPECT_EQ(tight.length, 400u * kHeight);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(tight.data, buffer.get());

    PixelMapNativeHandle pixelMap = wrapPixelMapNative(EffectUtils::createPixelMapNative(infos, source.data()));
    ASSERT_NE(pixelMap, nullptr);
    const NativeInfo info = infoOf(pixelMap.get());
    EXPECT_EQ(info.rowStride, 400u);
    EXPECT_EQ(info.format, 3);
    const std::vector<uint8_t> stored = pixelsOf(pixelMap.get(), 400 * kHeight);
    ASSERT_EQ(stored.size(), 400u * kHeight);
    for (uint32_t row = 0; row < kHeight; ++row) {
        EXPECT_TRUE(
            std::equal(stored.begin() + row * 400, stored.begin() + (row + 1) * 400, source.begin() + row * kRowSize))
            << "row " << row;
    }
    EXPECT_TRUE(hasLog("CreatePixelMapNative: create pixel map native success!"));
}

TEST_F(EffectUtilsTest, TightRowsAndYuvArePassedWithoutACopy) {
    struct Case {
        OhosPixelMapInfos infos;
        uint32_t length;
    };
    // RGBA needs 400 * 4 = 1600 bytes; formats 8 and 9 need half as much again as their 100 x 100
    // first plane, which makes 15000.
    const Case cases[] = {{{100, 4, 400, 3}, 1600}, {{100, 100, 100, 8}, 15000}, {{100, 100, 100, 9}, 15000}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.infos.pixelFormat);
        std::vector<uint8_t> source = patterned(c.length);
        const ImageInfo described = EffectUtils::getImageInfo(c.infos, source.data());
        EXPECT_EQ(described.length, c.length);
        ImageInfo tight;
        std::shared_ptr<uint8_t> buffer;
        EffectUtils::GetPixelMapImageInfo(described, tight, buffer);
        // The result borrows the caller's bytes here: no buffer is allocated, so source has to
        // outlive tight.
        EXPECT_EQ(tight.data, source.data());
        EXPECT_EQ(buffer, nullptr);
        EXPECT_EQ(tight.length, c.length);
        PixelMapNativeHandle pixelMap = wrapPixelMapNative(EffectUtils::createPixelMapNative(c.infos, source.data()));
        ASSERT_NE(pixelMap, nullptr);
        EXPECT_EQ(pixelsOf(pixelMap.get(), c.length), source);
    }
}

// An unsupported format gets length 0, but its stride falls back to the width and its row count to
// the height.
TEST_F(EffectUtilsTest, UnsupportedFormatsHaveNoLengthAndNoNativeFormat) {
    EXPECT_EQ(EffectUtils::calculateBufferSize(static_cast<PixelFormat>(2), 200, 10), 0u);
    EXPECT_TRUE(hasLog("format not support! format=2", 6));
    EXPECT_EQ(EffectUtils::CalculateMinRowStride(100, static_cast<PixelFormat>(2)), 100u);
    EXPECT_EQ(EffectUtils::CalculateDataRowCount(10, static_cast<PixelFormat>(2)), 10u);

    // Recording has to be on before the map is requested. The request still reaches the platform,
    // with format 0, and the null result follows from the failed create call.
    platform::testing::RecordCalls(true);
    std::vector<uint8_t> source = patterned(2000);
    EXPECT_EQ(EffectUtils::createPixelMapNative(OhosPixelMapInfos{100, 10, 200, 2}, source.data()), nullptr);
    bool sawCreate = false;
    for (const auto &call : platform::testing::Calls()) {
        if (call.fn == "OH_PixelmapNative_CreatePixelmap") {
            sawCreate = true;
            EXPECT_NE(call.args.find("format 0 -> 0"), std::string::npos) << call.args;
        }
    }
    // Without this flag the loop would pass silently if no create call had been recorded.
    EXPECT_TRUE(sawCreate);
    EXPECT_TRUE(hasLogStartingWith("OH_PixelmapNative_CreatePixelmap fail! errorCode="));
}

TEST_F(EffectUtilsTest, FormatTableMapsOnlyRgbaAndTheTwoYuvLayouts) {
    for (int32_t format = -1; format <= 12; ++format) {
        const int32_t expected = (format == 3 || format == 8 || format == 9) ? format : 0;
        EXPECT_EQ(EffectUtils::ConvertFormat(static_cast<PixelFormat>(format)), expected) << format;
    }
}

// The YUV formats use one byte per pixel in a row and half as many extra rows, rounded down: 7
// rows become 7 * 3 / 2 = 10.
TEST_F(EffectUtilsTest, SizesPerFormat) {
    EXPECT_EQ(EffectUtils::calculateBufferSize(PixelFormat::RGBA_8888, 400, 10), 4000u);
    EXPECT_EQ(EffectUtils::calculateBufferSize(PixelFormat::NV12, 101, 3), 454u);  // 454.5 truncated
    EXPECT_EQ(EffectUtils::CalculateMinRowStride(100, PixelFormat::RGBA_8888), 400u);
    EXPECT_EQ(EffectUtils::CalculateMinRowStride(100, PixelFormat::NV21), 100u);
    EXPECT_EQ(EffectUtils::CalculateDataRowCount(7, PixelFormat::NV21), 10u);
    EXPECT_EQ(EffectUtils::CalculateDataRowCount(7, PixelFormat::RGBA_8888), 7u);
}

TEST_F(EffectUtilsTest, ShortDestinationCopiesNothing) {
    std::vector<uint8_t> source = patterned(512 * 10);
    // The target really has the 4000 bytes that ten 400-byte rows need; the length of 3999 given
    // in dst is what stops the copy, before the first row and not at the last.
    std::vector<uint8_t> target(4000, 0xEE);
    const ImageInfo src{source.data(), 100, 10, PixelFormat::RGBA_8888, 512, 5120};
    ImageInfo dst{target.data(), 100, 10, PixelFormat::RGBA_8888, 400, 3999};
    EffectUtils::copyData(src, dst);
    EXPECT_TRUE(
        hasLog("Out of buffer available range! Copy fail! srcH=10, srcFormat=3, srcStride=512, srcLen=5120, dstH=10, "
               "dstFormat=3, dstStride=400, dstLen=3999",
               6));
    EXPECT_TRUE(std::all_of(target.begin(), target.end(), [](uint8_t b) { return b == 0xEE; }));
}

TEST_F(EffectUtilsTest, CopyOfEqualLayoutsIsOneBlockAndTheSameBufferIsLeftAlone) {
    std::vector<uint8_t> source = patterned(1600);
    std::vector<uint8_t> target(1600, 0);
    const ImageInfo src{source.data(), 100, 4, PixelFormat::RGBA_8888, 400, 1600};
    ImageInfo dst{target.data(), 100, 4, PixelFormat::RGBA_8888, 400, 1600};
    EffectUtils::copyData(src, dst);
    EXPECT_EQ(target, source);
    // same shares the data pointer of src. Contents are equal with or without a copy, so the log
    // line is the evidence that it was skipped.
    ImageInfo same = src;
    EffectUtils::copyData(src, same);
    EXPECT_TRUE(hasLog("Buffer is same, not need copy."));
}

TEST_F(EffectUtilsTest, MapFromCallerBytesTakesTheSourceFormat) {
    std::vector<uint8_t> bgra = {10, 20, 30, 40, 50, 60, 70, 80};
    // Source format 4 is turned into format 3 by swapping the first and third byte of a pixel: 10,
    // 20, 30, 40 becomes 30, 20, 10, 40.
    PixelMapNativeHandle pixelMap =
        wrapPixelMapNative(EffectUtils::createPixelMapNativeFromData(2, 1, 4, 3, bgra.data()));
    ASSERT_NE(pixelMap, nullptr);
    EXPECT_EQ(pixelsOf(pixelMap.get(), 8), (std::vector<uint8_t>{30, 20, 10, 40, 70, 60, 50, 80}));
    uint32_t width = 0;
    uint32_t height = 0;
    EXPECT_TRUE(EffectUtils::getOHPixelMapNativeSize(width, height, pixelMap.get()));
    EXPECT_EQ(width, 2u);
    EXPECT_EQ(height, 1u);
    // Released by hand so that the line is logged before the check; the handle would otherwise do
    // it at the end of the scope.
    pixelMap.reset();
    EXPECT_TRUE(hasLog("OH_PixelmapNative_Release start.", 4));
}

TEST_F(EffectUtilsTest, SizeReadReportsTheFirstFailingStep) {
    std::vector<uint8_t> bytes(16, 1);
    PixelMapNativeHandle pixelMap =
        wrapPixelMapNative(EffectUtils::createPixelMapNativeFromData(2, 2, 3, 3, bytes.data()));
    ASSERT_NE(pixelMap, nullptr);
    const char *steps[][2] = {
        {"OH_PixelmapImageInfo_Create", "getOHPixelMapNativeSize OH_PixelmapImageInfo_Create fail! errorCode="},
        {"OH_PixelmapNative_GetImageInfo", "getOHPixelMapNativeSize OH_PixelmapNative_GetImageInfo fail! errorCode="},
        {"OH_PixelmapImageInfo_GetWidth", "getOHPixelMapNativeSize OH_PixelmapImageInfo_GetWidth fail! errorCode="},
        {"OH_PixelmapImageInfo_GetHeight", "getOHPixelMapNativeSize OH_PixelmapImageInfo_GetHeight fail! errorCode="},
    };
    // A fault left over from an earlier step would stop the read there, and the later steps' lines
    // would not appear, so each pass starts with a reset. The map was made before any fault and is
    // reused.
    for (const auto &step : steps) {
        SCOPED_TRACE(step[0]);
        platform::testing::Reset();
        platform::testing::InjectFault(step[0], platform::testing::FaultSpec{});
        uint32_t width = 0;
        uint32_t height = 0;
        EXPECT_FALSE(EffectUtils::getOHPixelMapNativeSize(width, height, pixelMap.get()));
        EXPECT_TRUE(hasLogStartingWith(step[1]));
    }
}

TEST_F(EffectUtilsTest, OptionsThatCannotBeMadeGiveNoMap) {
    platform::testing::InjectFault("OH_PixelmapInitializationOptions_Create", platform::testing::FaultSpec{});
    std::vector<uint8_t> bytes(16, 1);
    EXPECT_EQ(EffectUtils::createPixelMapNativeFromData(2, 2, 3, 3, bytes.data()), nullptr);
    EXPECT_TRUE(hasLogStartingWith("OH_PixelmapInitializationOptions_Create fail! errorCode="));
}
