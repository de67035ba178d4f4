/*
 * Drives the C interface for pixelmaps from the caller's side: an options record describes the
 * image, a create call copies or converts the source bytes into a store, and the resulting handle
 * is read, written, scaled, locked or queried. A handle holds a reference to its store, so some
 * tests look straight into the store or wrap one store in two handles. The error codes separate a
 * bad argument from an unsupported conversion, an oversized image and a failed allocation. Owning
 * pointers release options and handles at the end of their scope, and the testing state is reset
 * before each test.
 */
#include <gtest/gtest.h>
#include <multimedia/image_framework/image/picture_native.h>
#include <multimedia/image_framework/image/pixelmap_native.h>
#include <multimedia/image_framework/image_pixel_map_mdk.h>
#include <native_color_space_manager/native_color_space_manager.h>

#include <cstring>
#include <vector>

#include "pixel/native_types.h"
#include "pixel/pixel_store.h"
#include "platform/testing.h"

namespace {

namespace pt = platform::testing;

// A failing ASSERT returns from the test at once, so options need an owner that releases them on
// that path too.
struct OptionsDeleter {
    void operator()(OH_Pixelmap_InitializationOptions *o) const { OH_PixelmapInitializationOptions_Release(o); }
};
using Options = std::unique_ptr<OH_Pixelmap_InitializationOptions, OptionsDeleter>;

// unique_ptr skips its deleter when it holds null, so a creation that yielded no handle leads to
// no release call.
struct PixelmapDeleter {
    void operator()(OH_PixelmapNative *p) const { OH_PixelmapNative_Release(p); }
};
using Pixelmap = std::unique_ptr<OH_PixelmapNative, PixelmapDeleter>;

// A negative srcFormat leaves the source format unset, which is how the default is tested. Zero is
// passed on, because CreateRefusals needs it to arrive as an invalid format.
Options MakeOptions(uint32_t width, uint32_t height, int32_t format, int32_t srcFormat = -1) {
    OH_Pixelmap_InitializationOptions *options = nullptr;
    // EXPECT is used in these helpers because ASSERT contains a plain return and does not compile
    // in a function that returns a value.
    EXPECT_EQ(OH_PixelmapInitializationOptions_Create(&options), IMAGE_SUCCESS);
    OH_PixelmapInitializationOptions_SetWidth(options, width);
    OH_PixelmapInitializationOptions_SetHeight(options, height);
    OH_PixelmapInitializationOptions_SetPixelFormat(options, format);
    if (srcFormat >= 0) {
        OH_PixelmapInitializationOptions_SetSrcPixelFormat(options, srcFormat);
    }
    return Options(options);
}

struct Info {
    uint32_t width = 0, height = 0, rowStride = 0;
    // Starting at -1 keeps a getter that wrote nothing from passing as alpha type 0, which is a
    // real expected value below.
    int32_t pixelFormat = -1, alphaType = -1;
};

// Copies the fields out and releases the record, so callers get a plain value that later changes
// to the pixelmap cannot alter.
Info InfoOf(OH_PixelmapNative *pixelmap) {
    OH_Pixelmap_ImageInfo *info = nullptr;
    EXPECT_EQ(OH_PixelmapImageInfo_Create(&info), IMAGE_SUCCESS);
    EXPECT_EQ(OH_PixelmapNative_GetImageInfo(pixelmap, info), IMAGE_SUCCESS);
    Info out;
    OH_PixelmapImageInfo_GetWidth(info, &out.width);
    OH_PixelmapImageInfo_GetHeight(info, &out.height);
    OH_PixelmapImageInfo_GetRowStride(info, &out.rowStride);
    OH_PixelmapImageInfo_GetPixelFormat(info, &out.pixelFormat);
    OH_PixelmapImageInfo_GetAlphaType(info, &out.alphaType);
    OH_PixelmapImageInfo_Release(info);
    return out;
}

std::vector<uint8_t> ReadAll(OH_PixelmapNative *pixelmap) {
    std::vector<uint8_t> bytes(1 << 16);
    // The size goes in as the buffer's capacity and comes back as the number of bytes stored. The
    // 64 KiB buffer is far larger than the images here, and the resize below trims it so that
    // whole vectors can be compared.
    size_t size = bytes.size();
    EXPECT_EQ(OH_PixelmapNative_ReadPixels(pixelmap, bytes.data(), &size), IMAGE_SUCCESS);
    bytes.resize(size);
    return bytes;
}

std::vector<uint8_t> Sequence(size_t count, uint8_t first = 1) {
    std::vector<uint8_t> bytes(count);
    for (size_t i = 0; i < count; ++i) {
        // Steps of 7 wrap at 256 and repeat only after 256 bytes, so neighbouring bytes and
        // channels differ: the start is 1, 8, 15, 22. A sequence with another first value differs
        // from this one at every position.
        bytes[i] = static_cast<uint8_t>(first + i * 7);
    }
    return bytes;
}

class PixelmapNativeTest : public ::testing::Test {
protected:
    void SetUp() override { pt::Reset(); }
};

TEST_F(PixelmapNativeTest, DefaultSourceIsBgra) {
    // One pixel with four different channels: B 0x10, G 0x20, R 0x30, A 0x40 as BGRA.
    uint8_t pixel[4] = {0x10, 0x20, 0x30, 0x40};
    // No source format is given, so the call has to fall back on BGRA, and bytes 0 and 2 change
    // places on the way to RGBA.
    Options options = MakeOptions(1, 1, PIXEL_FORMAT_RGBA_8888);
    OH_PixelmapNative *made = nullptr;
    ASSERT_EQ(OH_PixelmapNative_CreatePixelmap(pixel, 4, options.get(), &made), IMAGE_SUCCESS);
    Pixelmap pixelmap(made);
    EXPECT_EQ(ReadAll(pixelmap.get()), (std::vector<uint8_t>{0x30, 0x20, 0x10, 0x40}));
    const Info info = InfoOf(pixelmap.get());
    EXPECT_EQ(info.width, 1u);
    EXPECT_EQ(info.rowStride, 4u);
    EXPECT_EQ(info.pixelFormat, PIXEL_FORMAT_RGBA_8888);
    // The alpha type was not set in the options and reads back as 0.
    EXPECT_EQ(info.alphaType, 0);
}

TEST_F(PixelmapNativeTest, CreateConvertsBetweenFormats) {
    struct Case {
        int32_t src, dst;
        uint32_t width, height;
        bool swapped;
    };
    // Equal formats are copied byte for byte. The one conversion is between 3 and 4, in both
    // directions, and exchanges the first and third byte of each pixel.
    const Case cases[] = {
        {3, 3, 3, 3, false}, {4, 4, 5, 1, false}, {3, 4, 3, 2, true},  {4, 3, 1, 1, true},  {5, 5, 3, 3, false},
        {2, 2, 7, 2, false}, {6, 6, 1, 5, false}, {8, 8, 4, 2, false}, {9, 9, 2, 2, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.src << " -> " << c.dst << " " << c.width << "x" << c.height);
        // The target format can size the source as well, because the rows that change format go
        // between two four-byte formats.
        const size_t bytes = platform::TightByteCount(c.dst, c.width, c.height);
        std::vector<uint8_t> src = Sequence(bytes);
        Options options = MakeOptions(c.width, c.height, c.dst, c.src);
        OH_PixelmapInitializationOptions_SetAlphaType(options.get(), 2);
        OH_PixelmapNative *made = nullptr;
        ASSERT_EQ(OH_PixelmapNative_CreatePixelmap(src.data(), src.size(), options.get(), &made), IMAGE_SUCCESS);
        Pixelmap pixelmap(made);
        std::vector<uint8_t> want = src;
        if (c.swapped) {
            // The first pixel 1, 8, 15, 22 is expected as 15, 8, 1, 22.
            for (size_t i = 0; i < want.size(); i += 4) std::swap(want[i], want[i + 2]);
        }
        EXPECT_EQ(ReadAll(pixelmap.get()), want);
        const Info info = InfoOf(pixelmap.get());
        EXPECT_EQ(info.width, c.width);
        EXPECT_EQ(info.height, c.height);
        EXPECT_EQ(info.rowStride, platform::TightStride(c.dst, c.width));
        EXPECT_EQ(info.pixelFormat, c.dst);
        EXPECT_EQ(info.alphaType, 2);
    }
}

TEST_F(PixelmapNativeTest, CreateRefusals) {
    std::vector<uint8_t> data(4096, 1);
    struct Case {
        uint32_t width, height;
        int32_t format, src;
        size_t len;
        Image_ErrorCode want;
    };
    // An unknown format on either side is a bad parameter, while two known formats without a
    // conversion between them are unsupported. The rows 3 x 2 with 9 bytes and 4 x 3 with 18 have
    // exactly width x height x 3 / 2 bytes, so it is the odd side that is refused and not the
    // length. 4 x 2 needs 12 bytes and gets 11.
    const Case cases[] = {
        {2, 2, 0, 3, 16, IMAGE_BAD_PARAMETER},
        {2, 2, 7, 3, 16, IMAGE_BAD_PARAMETER},
        {2, 2, 3, 0, 16, IMAGE_BAD_PARAMETER},
        {2, 2, 3, 1, 16, IMAGE_BAD_PARAMETER},
        {0, 2, 3, 3, 16, IMAGE_BAD_PARAMETER},
        {2, 0, 3, 3, 16, IMAGE_BAD_PARAMETER},
        {32768, 1, 6, 6, 40000, IMAGE_BAD_PARAMETER},
        {2, 2, 3, 3, 15, IMAGE_BAD_PARAMETER},
        {3, 2, 8, 8, 9, IMAGE_BAD_PARAMETER},
        {4, 3, 9, 9, 18, IMAGE_BAD_PARAMETER},
        {4, 2, 8, 8, 11, IMAGE_BAD_PARAMETER},
        {2, 2, 3, 5, 16, IMAGE_UNSUPPORTED_OPERATION},
        {2, 2, 5, 3, 16, IMAGE_UNSUPPORTED_OPERATION},
        {2, 2, 2, 3, 16, IMAGE_UNSUPPORTED_OPERATION},
        {2, 2, 8, 9, 16, IMAGE_UNSUPPORTED_OPERATION},
        {32767, 32767, 3, 3, SIZE_MAX, IMAGE_TOO_LARGE},  // refused before any byte is read
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.src << " -> " << c.format << " len "
                                        << c.len);
        Options options = MakeOptions(c.width, c.height, c.format, c.src);
        OH_PixelmapNative *made = nullptr;
        EXPECT_EQ(OH_PixelmapNative_CreatePixelmap(data.data(), c.len, options.get(), &made), c.want);
        // A refused creation leaves the caller's pointer null, so there is nothing to release.
        EXPECT_EQ(made, nullptr);
    }
    Options options = MakeOptions(2, 2, 3);
    OH_PixelmapNative *made = nullptr;
    EXPECT_EQ(OH_PixelmapNative_CreatePixelmap(nullptr, 16, options.get(), &made), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_PixelmapNative_CreatePixelmap(data.data(), 16, nullptr, &made), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_PixelmapNative_CreatePixelmap(data.data(), 16, options.get(), nullptr), IMAGE_BAD_PARAMETER);
}

TEST_F(PixelmapNativeTest, AllocAndFunctionFaults) {
    std::vector<uint8_t> data(16, 1);
    Options options = MakeOptions(2, 2, 3, 3);
    OH_PixelmapNative *made = nullptr;
    // An alloc fault without a code comes out as the allocation error. With a code, here 55, that
    // code reaches the caller unchanged.
    pt::InjectFault("alloc", {});
    EXPECT_EQ(OH_PixelmapNative_CreatePixelmap(data.data(), 16, options.get(), &made), IMAGE_ALLOC_FAILED);
    pt::InjectFault("alloc", {0, 1, 55});
    EXPECT_EQ(OH_PixelmapNative_CreatePixelmap(data.data(), 16, options.get(), &made), 55);
    // A fault can also be armed under a function's name. Without a code this call then reports a
    // bad parameter, though its arguments are valid, and the fault is spent after one failure.
    pt::InjectFault("OH_PixelmapNative_CreatePixelmap", {});
    EXPECT_EQ(OH_PixelmapNative_CreatePixelmap(data.data(), 16, options.get(), &made), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(made, nullptr);
    ASSERT_EQ(OH_PixelmapNative_CreatePixelmap(data.data(), 16, options.get(), &made), IMAGE_SUCCESS);
    Pixelmap pixelmap(made);
    // One read passes, the second returns 123 and the third passes again.
    pt::InjectFault("OH_PixelmapNative_ReadPixels", {1, 1, 123});
    std::vector<uint8_t> out(16);
    size_t size = out.size();
    EXPECT_EQ(OH_PixelmapNative_ReadPixels(pixelmap.get(), out.data(), &size), IMAGE_SUCCESS);
    EXPECT_EQ(OH_PixelmapNative_ReadPixels(pixelmap.get(), out.data(), &size), 123);
    EXPECT_EQ(OH_PixelmapNative_ReadPixels(pixelmap.get(), out.data(), &size), IMAGE_SUCCESS);
    pt::RecordCalls(true);
    // The first handle already belongs to pixelmap, so made can be reused. This second handle has
    // no owner and is released by hand.
    OH_PixelmapNative_CreatePixelmap(data.data(), 16, options.get(), &made);
    OH_PixelmapNative_Release(made);
    const auto calls = pt::Calls();
    // The release was made while recording was on, yet only the creation is in the list.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].fn, "OH_PixelmapNative_CreatePixelmap");
    EXPECT_EQ(calls[0].args, "2x2 format 3 -> 3");
}

Pixelmap Make(uint32_t width, uint32_t height, int32_t format) {
    const std::vector<uint8_t> data = Sequence(platform::TightByteCount(format, width, height));
    Options options = MakeOptions(width, height, format, format);
    OH_PixelmapNative *made = nullptr;
    // The parameter is a non-const pointer, hence the cast. The source vector dies when this
    // helper returns, so the pixelmap must hold its own copy of the bytes.
    EXPECT_EQ(OH_PixelmapNative_CreatePixelmap(const_cast<uint8_t *>(data.data()), data.size(), options.get(), &made),
              IMAGE_SUCCESS);
    return Pixelmap(made);
}

TEST_F(PixelmapNativeTest, ReadAndWriteNeedTheStoredSize) {
    struct Case {
        uint32_t width, height;
        int32_t format;
        size_t stored;
    };
    // The stored size is the tight byte count: 5 x 2 at three bytes is 30, and 4 x 2 in format 9
    // is 8 + 4 = 12.
    const Case cases[] = {{3, 3, 3, 36}, {1, 1, 6, 1}, {5, 2, 5, 30}, {4, 2, 9, 12}, {3, 1, 2, 6}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " format " << c.format);
        Pixelmap pixelmap = Make(c.width, c.height, c.format);
        // Eight marker bytes follow the space needed, so a read that runs past the stored size is
        // noticed.
        std::vector<uint8_t> out(c.stored + 8, 0xAB);
        size_t size = c.stored - 1;
        EXPECT_EQ(OH_PixelmapNative_ReadPixels(pixelmap.get(), out.data(), &size), IMAGE_BAD_PARAMETER);
        // A refused read changes neither the size nor the buffer: there is no partial copy, and
        // the needed size is not reported back.
        EXPECT_EQ(size, c.stored - 1);
        EXPECT_EQ(out[0], 0xAB);
        size = out.size();
        EXPECT_EQ(OH_PixelmapNative_ReadPixels(pixelmap.get(), out.data(), &size), IMAGE_SUCCESS);
        EXPECT_EQ(size, c.stored);
        EXPECT_EQ(out[c.stored], 0xAB);

        // Starting at 9 instead of 1 makes each new byte differ from the old one, so a byte that
        // was not written would show.
        std::vector<uint8_t> in = Sequence(c.stored + 4, 9);
        EXPECT_EQ(OH_PixelmapNative_WritePixels(pixelmap.get(), in.data(), c.stored - 1), IMAGE_BAD_PARAMETER);
        // The short write must have changed nothing, so the pixels still equal those read before
        // it.
        EXPECT_EQ(ReadAll(pixelmap.get()), std::vector<uint8_t>(out.begin(), out.begin() + c.stored));
        // Input longer than the store is accepted, and the four extra bytes are ignored.
        EXPECT_EQ(OH_PixelmapNative_WritePixels(pixelmap.get(), in.data(), in.size()), IMAGE_SUCCESS);
        EXPECT_EQ(ReadAll(pixelmap.get()), std::vector<uint8_t>(in.begin(), in.begin() + c.stored));
    }
    Pixelmap pixelmap = Make(1, 1, 3);
    uint8_t byte[4];
    size_t size = 4;
    EXPECT_EQ(OH_PixelmapNative_ReadPixels(nullptr, byte, &size), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_PixelmapNative_ReadPixels(pixelmap.get(), nullptr, &size), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_PixelmapNative_ReadPixels(pixelmap.get(), byte, nullptr), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_PixelmapNative_WritePixels(pixelmap.get(), nullptr, 4), IMAGE_BAD_PARAMETER);
}

TEST_F(PixelmapNativeTest, ReadsAPaddedStoreAsStored) {
    // Three pixels of three bytes take 9, so a stride of 12 leaves three padding bytes in each
    // row.
    platform::PixelStoreRef store = platform::AllocatePixelStore(3, 2, 5, 0, 12);
    for (size_t i = 0; i < store->byteCount; ++i) store->bytes[i] = static_cast<uint8_t>(i);
    // The handle is built directly around the store, because the options used here have no way to
    // ask for a padded one.
    Pixelmap pixelmap(new OH_PixelmapNative{store});
    const Info info = InfoOf(pixelmap.get());
    EXPECT_EQ(info.rowStride, 12u);
    const std::vector<uint8_t> bytes = ReadAll(pixelmap.get());
    ASSERT_EQ(bytes.size(), 24u);
    // Byte 11 is the last padding byte of row 0. Reading copies rows with their padding, so a
    // caller must step by rowStride and not by width times pixel size.
    EXPECT_EQ(bytes[11], 11);
}

TEST_F(PixelmapNativeTest, ScaleActsOnTheSharedStore) {
    Pixelmap pixelmap = Make(4, 2, 3);
    // A second handle on the same store: scaling through the first must be visible here.
    Pixelmap other(new OH_PixelmapNative{pixelmap->store});
    OH_Pixelmap_ImageInfo *snapshot = nullptr;
    OH_PixelmapImageInfo_Create(&snapshot);
    // Taken before the scale, to show afterwards that the record keeps the old width.
    OH_PixelmapNative_GetImageInfo(pixelmap.get(), snapshot);
    ASSERT_EQ(OH_PixelmapNative_Scale(pixelmap.get(), 0.5f, 0.5f), IMAGE_SUCCESS);
    const Info info = InfoOf(other.get());
    EXPECT_EQ(info.width, 2u);
    EXPECT_EQ(info.height, 1u);
    EXPECT_EQ(info.rowStride, 8u);
    uint32_t width = 0;
    OH_PixelmapImageInfo_GetWidth(snapshot, &width);
    EXPECT_EQ(width, 4u);  // an info is a snapshot
    OH_PixelmapImageInfo_Release(snapshot);
    // Source pixels (1, 1) and (3, 1): bytes 20.. and 28.. of the 4 x 2 sequence.
    const std::vector<uint8_t> src = Sequence(32);
    const std::vector<uint8_t> want = {src[20], src[21], src[22], src[23], src[28], src[29], src[30], src[31]};
    EXPECT_EQ(ReadAll(other.get()), want);
}

TEST_F(PixelmapNativeTest, ScaleRefusals) {
    Pixelmap yuv = Make(4, 4, 8);
    EXPECT_EQ(OH_PixelmapNative_Scale(yuv.get(), 0.5f, 0.5f), IMAGE_BAD_PARAMETER);
    Pixelmap pixelmap = Make(4, 4, 3);
    // Each bad scale is tried on both axes, so a check on one of them alone would not pass.
    for (float bad : {0.0f, -0.5f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(OH_PixelmapNative_Scale(pixelmap.get(), bad, 1.0f), IMAGE_BAD_PARAMETER);
        EXPECT_EQ(OH_PixelmapNative_Scale(pixelmap.get(), 1.0f, bad), IMAGE_BAD_PARAMETER);
    }
    void *addr = nullptr;
    ASSERT_EQ(OH_PixelmapNative_AccessPixels(pixelmap.get(), &addr), IMAGE_SUCCESS);
    EXPECT_EQ(addr, pixelmap->store->bytes.get());
    // Access counts as a lock, and scaling is refused while the address is out.
    EXPECT_EQ(OH_PixelmapNative_Scale(pixelmap.get(), 0.5f, 0.5f), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_PixelmapNative_UnaccessPixels(pixelmap.get()), IMAGE_SUCCESS);
    // The second call has no access left to return and is refused.
    EXPECT_EQ(OH_PixelmapNative_UnaccessPixels(pixelmap.get()), IMAGE_BAD_PARAMETER);
    // 4 x 10000 is past the side limit of 32767, which gets its own code, unlike an invalid scale.
    EXPECT_EQ(OH_PixelmapNative_Scale(pixelmap.get(), 10000.0f, 1.0f), IMAGE_TOO_LARGE);
    pt::InjectFault("alloc", {});
    EXPECT_EQ(OH_PixelmapNative_Scale(pixelmap.get(), 0.5f, 0.5f), IMAGE_ALLOC_FAILED);
    EXPECT_EQ(InfoOf(pixelmap.get()).width, 4u);
    // The same call succeeds now that the fault is spent, which also shows that the failed attempt
    // left the pixelmap usable.
    EXPECT_EQ(OH_PixelmapNative_Scale(pixelmap.get(), 0.5f, 0.5f), IMAGE_SUCCESS);
    EXPECT_EQ(InfoOf(pixelmap.get()).width, 2u);
    EXPECT_EQ(OH_PixelmapNative_Scale(nullptr, 0.5f, 0.5f), IMAGE_BAD_PARAMETER);
}

TEST_F(PixelmapNativeTest, MemoryNameUpTo255Bytes) {
    Pixelmap pixelmap = Make(1, 1, 3);
    // All 256 characters are the same and there is no terminator at 255, so the stored name can
    // only have the right length if it is taken from size.
    std::string name(256, 'n');
    size_t size = 256;
    EXPECT_EQ(OH_PixelmapNative_SetMemoryName(pixelmap.get(), name.data(), &size), IMAGE_BAD_PARAMETER);
    size = 255;
    EXPECT_EQ(OH_PixelmapNative_SetMemoryName(pixelmap.get(), name.data(), &size), IMAGE_SUCCESS);
    EXPECT_EQ(pixelmap->store->memoryName, std::string(255, 'n'));
    EXPECT_EQ(OH_PixelmapNative_SetMemoryName(pixelmap.get(), nullptr, &size), IMAGE_BAD_PARAMETER);
}

TEST_F(PixelmapNativeTest, ColourSpaceTravelsBetweenStores) {
    Pixelmap source = Make(1, 1, 3);
    Pixelmap copy = Make(1, 1, 3);
    source->store->colorSpace = 7;
    OH_NativeColorSpaceManager *colorSpace = nullptr;
    ASSERT_EQ(OH_PixelmapNative_GetColorSpaceNative(source.get(), &colorSpace), IMAGE_SUCCESS);
    ASSERT_NE(colorSpace, nullptr);
    EXPECT_EQ(OH_PixelmapNative_SetColorSpaceNative(copy.get(), colorSpace), IMAGE_SUCCESS);
    // Destroyed before the check below: the store keeps the colour space's number, so it does not
    // depend on this object. The caller owns what the getter returned.
    OH_NativeColorSpaceManager_Destroy(colorSpace);
    EXPECT_EQ(copy->store->colorSpace, 7);
    EXPECT_EQ(OH_PixelmapNative_SetColorSpaceNative(copy.get(), nullptr), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_PixelmapNative_GetColorSpaceNative(nullptr, &colorSpace), IMAGE_BAD_PARAMETER);
    // Destroying null has to be tolerated, whereas the two release functions below report it as a
    // bad parameter.
    OH_NativeColorSpaceManager_Destroy(nullptr);
    EXPECT_EQ(OH_PictureNative_Release(nullptr), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_PixelmapNative_Release(nullptr), IMAGE_BAD_PARAMETER);
}

TEST_F(PixelmapNativeTest, InfoAndOptionRecordsRefuseNull) {
    // The fives are markers: a getter that refuses a null record must not write to its output.
    uint32_t value = 5;
    int32_t signedValue = 5;
    EXPECT_EQ(OH_PixelmapInitializationOptions_Create(nullptr), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_PixelmapInitializationOptions_SetWidth(nullptr, 1), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_PixelmapImageInfo_Create(nullptr), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_PixelmapImageInfo_GetWidth(nullptr, &value), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_PixelmapImageInfo_GetAlphaType(nullptr, &signedValue), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_PixelmapNative_GetImageInfo(nullptr, nullptr), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(value, 5u);
    EXPECT_EQ(signedValue, 5);
}

TEST_F(PixelmapNativeTest, OldHandleReadsTheSameStore) {
    Pixelmap pixelmap = Make(5, 3, 4);
    // The older handle type wraps the same store and has its own result codes. It lives on the
    // stack, so no release call is needed.
    NativePixelMap old{pixelmap->store};
    OhosPixelMapInfos infos{};
    ASSERT_EQ(OH_PixelMap_GetImageInfo(&old, &infos), IMAGE_RESULT_SUCCESS);
    EXPECT_EQ(infos.width, 5u);
    EXPECT_EQ(infos.height, 3u);
    // Five pixels of four bytes.
    EXPECT_EQ(infos.rowSize, 20u);
    EXPECT_EQ(infos.pixelFormat, OHOS_PIXEL_MAP_FORMAT_BGRA_8888);
    void *addr = nullptr;
    ASSERT_EQ(OH_PixelMap_AccessPixels(&old, &addr), IMAGE_RESULT_SUCCESS);
    EXPECT_EQ(addr, pixelmap->store->bytes.get());
    // Locks are counted in the store, so an access through the old handle is also seen through the
    // new one.
    EXPECT_EQ(pixelmap->store->lockCount, 1);
    EXPECT_EQ(OH_PixelMap_UnAccessPixels(&old), IMAGE_RESULT_SUCCESS);
    EXPECT_EQ(OH_PixelMap_UnAccessPixels(&old), IMAGE_RESULT_BAD_PARAMETER);

    // Distinct values in each field show whether a refused call wrote to the record. They must
    // survive both the null handle and the injected fault.
    OhosPixelMapInfos untouched{1, 2, 3, 4};
    EXPECT_EQ(OH_PixelMap_GetImageInfo(nullptr, &untouched), IMAGE_RESULT_BAD_PARAMETER);
    EXPECT_EQ(untouched.rowSize, 3u);
    EXPECT_EQ(OH_PixelMap_AccessPixels(nullptr, &addr), IMAGE_RESULT_BAD_PARAMETER);
    pt::InjectFault("OH_PixelMap_GetImageInfo", {});
    EXPECT_EQ(OH_PixelMap_GetImageInfo(&old, &untouched), IMAGE_RESULT_BAD_PARAMETER);
    EXPECT_EQ(untouched.width, 1u);
}

}  // namespace
