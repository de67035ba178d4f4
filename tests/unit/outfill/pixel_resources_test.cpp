// Pixel-map resources: deep copies, their shapes and colour spaces, memory names and the error-code names.
#include <gtest/gtest.h>
#include <platform/testing.h>

#include <cstring>
#include <string>

#include "outfill_test_support.h"
#include "pixels/ai_edit_util.h"
#include "pixels/ai_editor_base.h"

namespace {

using outfill_test::GradientRgba;
using outfill_test::HasOutfillLog;
using outfill_test::MakePicture;
using outfill_test::MakeStoreResource;
using outfill_test::StoreOf;

// Resets the platform test state on both sides of each test. Log checks search everything captured
// so far, so the test that expects a log line to be absent would be upset by the same line from an
// earlier test.
class PixelResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { platform::testing::Reset(); }
    void TearDown() override { platform::testing::Reset(); }
};

TEST_F(PixelResourcesTest, CopyOfAnUnsupportedFormatFails) {
    // MakePicture can only make RGBA maps, so the RGB565 source is a store built directly and
    // wrapped afterwards.
    platform::PixelStoreRef store = platform::AllocatePixelStore(8, 4, platform::kFormatRgb565, 0);
    ASSERT_NE(store, nullptr);
    std::shared_ptr<PixelMapRes> source = MakeStoreResource(store);
    EXPECT_EQ(AiEditorBase::CreatePixelMapResFromPixelMap(*source), nullptr);
    // HasOutfillLog compares the whole message, so both texts, with the format value and the error
    // code, are fixed exactly. One names the rejected format, the other the copy that failed
    // because of it.
    EXPECT_TRUE(HasOutfillLog("[AiEditorBase] format not support! format=2"));
    EXPECT_TRUE(HasOutfillLog("[AiEditorBase] Failed to CopyPixelMap! errcode is -100000"));
}

TEST_F(PixelResourcesTest, EqualShapesCopyIntoTheFirstMap) {
    std::shared_ptr<PixelMapRes> source = MakePicture(7, 5, GradientRgba(7, 5));
    // MakePicture sets no colour space, so the test writes one into the store to see it carried
    // over.
    StoreOf(*source).colorSpace = 4;
    std::shared_ptr<PixelMapRes> copy = AiEditorBase::CreatePixelMapResFromPixelMap(*source);
    ASSERT_NE(copy, nullptr);
    // This line marks the path taken for equal shapes; the wider-stride test below expects it to
    // be absent.
    EXPECT_TRUE(HasOutfillLog("[AiEditorBase] res == null is 1."));
    // The copy needs a store of its own, or the byte comparison below would compare memory with
    // itself.
    EXPECT_NE(copy->pixelMap->store, source->pixelMap->store);
    ASSERT_EQ(StoreOf(*copy).byteCount, StoreOf(*source).byteCount);
    EXPECT_EQ(std::memcmp(StoreOf(*copy).bytes.get(), StoreOf(*source).bytes.get(), StoreOf(*copy).byteCount), 0);
    EXPECT_EQ(StoreOf(*copy).colorSpace, 4);
}

// A row has 5 * 4 = 20 pixel bytes and 12 bytes of padding, so source rows start 32 bytes apart
// while the copy's rows are tight.
TEST_F(PixelResourcesTest, AWiderSourceStrideCopiesRowByRow) {
    const uint32_t width = 5;
    const uint32_t height = 3;
    platform::PixelStoreRef store =
        platform::AllocatePixelStore(width, height, platform::kFormatRgba8888, 0, width * 4 + 12);
    ASSERT_NE(store, nullptr);
    for (size_t i = 0; i < store->byteCount; ++i) {
        // With a stride of 32, bytes 0 to 19 of each row hold their own index and bytes 20 to 31
        // hold 0xEE. Padding that slips into the copy therefore shows up as wrong pixels.
        store->bytes[i] = static_cast<uint8_t>(i % store->rowStride < width * 4 ? i : 0xEE);
    }
    std::shared_ptr<PixelMapRes> source = MakeStoreResource(store);
    std::shared_ptr<PixelMapRes> copy = AiEditorBase::CreatePixelMapResFromPixelMap(*source);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(HasOutfillLog("[AiEditorBase] res == null is 1."));
    const platform::PixelStore &copied = StoreOf(*copy);
    // The loop steps through the copy by width * 4, so it is only meaningful once the stride is
    // known to be tight. Row 1 compares copy offset 20 with source offset 32.
    ASSERT_EQ(copied.rowStride, width * 4);
    for (uint32_t y = 0; y < height; ++y) {
        EXPECT_EQ(std::memcmp(copied.bytes.get() + y * width * 4, store->bytes.get() + y * store->rowStride, width * 4),
                  0)
            << y;
    }
}

TEST_F(PixelResourcesTest, ADecodedCopyKeepsPixelsAndColourSpace) {
    std::shared_ptr<PixelMapRes> source = MakePicture(6, 2, GradientRgba(6, 2));
    StoreOf(*source).colorSpace = 2;
    std::shared_ptr<PixelMapRes> decoded = AiEditorBase::CreatePixelMapResFromPixelMapForDecode(*source);
    ASSERT_NE(decoded, nullptr);
    // Both maps are read as tight rows here: 6 * 2 * 4 = 48 bytes.
    EXPECT_EQ(std::memcmp(StoreOf(*decoded).bytes.get(), StoreOf(*source).bytes.get(), 6 * 2 * 4), 0);
    EXPECT_EQ(StoreOf(*decoded).colorSpace, 2);
    // A null source map is reported as false.
    EXPECT_FALSE(AiEditorBase::CopyColorSpace(nullptr, decoded->pixelMap));
}

TEST_F(PixelResourcesTest, MemoryNamesAddASuffixOnlyWhenGiven) {
    const std::vector<uint8_t> pixels = GradientRgba(2, 2);
    OH_PixelmapNative *map = CreatePixelMapNativeWithInfo(pixels.data(), 2, 2, 3, 3, 8);
    ASSERT_NE(map, nullptr);
    // The name given at creation already has the "--" form that joins a base name and a suffix.
    EXPECT_EQ(std::string(map->store->memoryName.c_str()), "imageEditor--CreatePixelMapNativeWithInfo");
    // Setting a name replaces the whole earlier one, it does not append to it.
    AiEditUtil::SetPixelmapMemoryName(map, "base", "part");
    EXPECT_EQ(std::string(map->store->memoryName.c_str()), "base--part");
    // An empty base name is refused with a log line, even though the suffix is usable.
    AiEditUtil::SetPixelmapMemoryName(map, "", "part");
    EXPECT_TRUE(HasOutfillLog("[PixelmapUtil] SetPixelmapMemoryName failed: pixelmap or baseName is null or empty"));
    // This map is not held by a PixelMapRes, so the test releases it itself.
    OH_PixelmapNative_Release(map);
}

TEST_F(PixelResourcesTest, ErrorCodesHaveTheirNames) {
    // Several codes may share a name, as -999 and -12 do, and 7 stands for a code without an
    // entry, which gets the fallback name.
    const std::pair<int32_t, const char *> cases[] = {
        {0, "SUCCESS"},
        {10001, "ERR_NATIVE_INNER_ERROR"},
        {10005, "ERR_COMPOSE_TIMEOUT_ERROR"},
        {-999, "ERR_NETWORK_DISCONNECT"},
        {-12, "ERR_NETWORK_DISCONNECT"},
        {-19, "ERR_REQUEST_TIMEOUT"},
        {-11, "ERR_RUN_TIMEOUT"},
        {-2, "ERR_NOT_SUPPORT_BUSINESS"},
        {7, "UNKNOWN_ERROR"},
    };
    for (const auto &[code, name] : cases) {
        // The code is printed on failure because the name alone does not identify the row.
        EXPECT_EQ(GenerateExpandOutputTypeStr(code), name) << code;
    }
}

}  // namespace
