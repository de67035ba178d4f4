// The packer's C entry points: pixel maps to PNG or JPEG at a descriptor's offset.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <multimedia/image_framework/image/image_packer_native.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "codec/jpeg_decode.h"
#include "codec/png_decode.h"
#include "codec_fixtures.h"
#include "pixel/pixel_store.h"
#include "platform/testing.h"

namespace {

namespace pt = platform::testing;

// A pixel map of `format` whose bytes count up from `seed`.
OH_PixelmapNative *MakePixelmap(int32_t width, int32_t height, int32_t format, int32_t alphaType = 3,
                                uint8_t seed = 0) {
    // The bytes advance by 7 and wrap at 256. With seed 0, byte 36 is 252 and byte 37 is 259 - 256
    // = 3, so neighbouring channels differ and a swapped channel or shifted row shows up in a
    // comparison.
    platform::PixelStoreRef store = platform::AllocatePixelStore(width, height, format, alphaType);
    EXPECT_NE(store, nullptr);
    for (size_t i = 0; i < store->byteCount; ++i) {
        store->bytes[i] = static_cast<uint8_t>(seed + i * 7);
    }
    // The handle is the caller's: each test ends by passing it to OH_PixelmapNative_Release.
    return new OH_PixelmapNative{store};
}

// Gives each test its own packer, options and in-memory output file. A test usually sets a MIME
// type, packs a pixel map through Pack or PackAlone and looks at the bytes with Written. No MIME
// type is set here, because one test depends on the options starting without one.
class ImagePackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        pt::Reset();
        ASSERT_EQ(OH_ImagePackerNative_Create(&packer_), IMAGE_SUCCESS);
        ASSERT_EQ(OH_PackingOptions_Create(&options_), IMAGE_SUCCESS);
        // An anonymous memory file supports seeking, truncating and pread like a file on disk, and
        // disappears when its descriptor is closed, so there is no path to clean up.
        fd_ = memfd_create("packed", MFD_CLOEXEC);
        ASSERT_GE(fd_, 0);
    }

    // googletest runs this even when an ASSERT in SetUp stopped early. The handles that were never
    // created are then still null, and releasing null reports IMAGE_BAD_PARAMETER, so such a test
    // shows extra failures after the real one.
    void TearDown() override {
        close(fd_);
        EXPECT_EQ(OH_PackingOptions_Release(options_), IMAGE_SUCCESS);
        EXPECT_EQ(OH_ImagePackerNative_Release(packer_), IMAGE_SUCCESS);
    }

    // Taken by value because the C struct wants a writable pointer. `extra` counts bytes beyond
    // the text: 1 includes the terminating NUL that std::string keeps after its last character,
    // and anything larger would reach past the string. The buffer ends with this call, so it no
    // longer exists when a later Pack runs.
    void SetMime(std::string mime, size_t extra = 0) {
        Image_MimeType type{mime.data(), mime.size() + extra};
        // A failed ASSERT leaves only this helper. The test that called it goes on.
        ASSERT_EQ(OH_PackingOptions_SetMimeType(options_, &type), IMAGE_SUCCESS);
    }

    // Hands back the code without checking it, so that the tests for refused input can use it as
    // well.
    Image_ErrorCode Pack(OH_PixelmapNative *pixelmap) {
        return OH_ImagePackerNative_PackToFileFromPixelmap(packer_, options_, pixelmap, fd_);
    }

    // What the descriptor's file holds, read without moving its offset.
    std::vector<uint8_t> Written() const {
        const off_t size = lseek(fd_, 0, SEEK_END);
        std::vector<uint8_t> bytes(static_cast<size_t>(size));
        // pread is given position 0 explicitly, so the copy starts at the first byte of the file
        // wherever the offset stands.
        EXPECT_EQ(pread(fd_, bytes.data(), bytes.size(), 0), size);
        return bytes;
    }

    // Both steps are needed to get one picture alone in the file. Truncating removes the tail of a
    // longer earlier result but leaves the offset where it was, and writing from there would put a
    // run of zero bytes before the picture.
    std::vector<uint8_t> PackAlone(OH_PixelmapNative *pixelmap) {
        EXPECT_EQ(ftruncate(fd_, 0), 0);
        lseek(fd_, 0, SEEK_SET);
        EXPECT_EQ(Pack(pixelmap), IMAGE_SUCCESS);
        return Written();
    }

    OH_ImagePackerNative *packer_ = nullptr;
    OH_PackingOptions *options_ = nullptr;
    int fd_ = -1;
};

TEST_F(ImagePackerTest, PngIsWrittenAtTheOffsetAndTheDescriptorStaysOpen) {
    SetMime("image/png");
    // Moves the offset to 4, so the PNG has to begin there and leave these bytes alone.
    ASSERT_EQ(write(fd_, "HEAD", 4), 4);
    OH_PixelmapNative *pixelmap = MakePixelmap(6, 4, 3);
    ASSERT_EQ(Pack(pixelmap), IMAGE_SUCCESS);
    const std::vector<uint8_t> file = Written();
    // 4 bytes of HEAD and the 8-byte PNG signature make 12, so a larger file holds more than a
    // signature.
    ASSERT_GT(file.size(), 12u);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "HEAD");
    EXPECT_EQ(lseek(fd_, 0, SEEK_CUR), static_cast<off_t>(file.size()));  // offset after the PNG, not moved back
    // F_GETFD fails with -1 on a closed descriptor, which makes it a check that packing did not
    // close this one.
    EXPECT_NE(fcntl(fd_, F_GETFD), -1);

    platform::codec::DecodedImage image;
    std::string error;
    ASSERT_TRUE(platform::codec::DecodePng(file.data() + 4, file.size() - 4, image, error)) << error;
    const platform::PixelStore &store = *pixelmap->store;
    // PNG is lossless and the map is RGBA with straight alpha, so all 6 * 4 * 4 = 96 bytes must
    // return unchanged.
    EXPECT_EQ(image.rgba, std::vector<uint8_t>(store.bytes.get(), store.bytes.get() + store.byteCount));
    OH_PixelmapNative_Release(pixelmap);
}

TEST_F(ImagePackerTest, PngBytesAreStable) {
    SetMime("image/png");
    OH_PixelmapNative *first = MakePixelmap(40, 30, 4, 2, 9);
    OH_PixelmapNative *second = MakePixelmap(40, 30, 4, 2, 9);
    // The maps are separate allocations with equal pixels, so the output may depend on nothing but
    // the pixels and options. The two calls may run in either order, since each empties the file
    // first and returns its own copy.
    EXPECT_EQ(PackAlone(first), PackAlone(second));
    OH_PixelmapNative_Release(first);
    OH_PixelmapNative_Release(second);
}

TEST_F(ImagePackerTest, PremultipliedPixelMapsArePackedStraight) {
    SetMime("image/png");
    // The last argument, 2, marks the pixels as premultiplied. The seeded bytes are replaced
    // below.
    OH_PixelmapNative *pixelmap = MakePixelmap(2, 1, 3, 2);
    const uint8_t premultiplied[] = {64, 32, 0, 128, 9, 9, 9, 0};
    std::memcpy(pixelmap->store->bytes.get(), premultiplied, sizeof(premultiplied));
    const std::vector<uint8_t> png = PackAlone(pixelmap);
    platform::codec::DecodedImage image;
    std::string error;
    ASSERT_TRUE(platform::codec::DecodePng(png.data(), png.size(), image, error)) << error;
    // Colours are divided by alpha and rounded: 64 * 255 / 128 = 127.5 gives 128, and 32 * 255 /
    // 128 = 63.75 gives 64. With alpha 0 there is no colour to recover, so the stored 9s become 0.
    EXPECT_EQ(image.rgba, (std::vector<uint8_t>{128, 64, 0, 128, 0, 0, 0, 0}));
    OH_PixelmapNative_Release(pixelmap);
}

TEST_F(ImagePackerTest, JpegDecodesToTheSizeAndQualityIsClamped) {
    SetMime("image/jpeg");
    // Format 5 can be packed, although the image source's decoding options refuse it.
    OH_PixelmapNative *pixelmap = MakePixelmap(50, 20, 5);
    const std::vector<uint8_t> byDefault = PackAlone(pixelmap);
    platform::codec::DecodedImage image;
    std::string error;
    ASSERT_TRUE(platform::codec::DecodeJpeg(byDefault.data(), byDefault.size(), image, error)) << error;
    EXPECT_EQ(image.width, 50);
    EXPECT_EQ(image.height, 20);
    ASSERT_EQ(OH_PackingOptions_SetQuality(options_, 100), IMAGE_SUCCESS);
    EXPECT_EQ(PackAlone(pixelmap), byDefault);  // the default quality is 100
    ASSERT_EQ(OH_PackingOptions_SetQuality(options_, 250), IMAGE_SUCCESS);
    // The setter accepts 250, and the result equals that of 100, the upper limit.
    EXPECT_EQ(PackAlone(pixelmap), byDefault);
    ASSERT_EQ(OH_PackingOptions_SetQuality(options_, 0), IMAGE_SUCCESS);
    const std::vector<uint8_t> lowest = PackAlone(pixelmap);
    ASSERT_EQ(OH_PackingOptions_SetQuality(options_, 1), IMAGE_SUCCESS);
    // 0 and 1 give the same bytes, so 1 is the lower limit.
    EXPECT_EQ(PackAlone(pixelmap), lowest);
    // Without this, a packer that ignored quality altogether would pass the comparisons above.
    EXPECT_LT(lowest.size(), byDefault.size());
    OH_PixelmapNative_Release(pixelmap);
}

TEST_F(ImagePackerTest, FormatsWithoutThreeByteColoursAreUnsupported) {
    for (const char *mime : {"image/png", "image/jpeg"}) {
        SetMime(mime);
        for (int32_t format : {2, 6, 8, 9}) {
            SCOPED_TRACE(std::string(mime) + " format " + std::to_string(format));
            OH_PixelmapNative *pixelmap = MakePixelmap(4, 4, format);
            EXPECT_EQ(Pack(pixelmap), IMAGE_UNSUPPORTED_OPERATION);
            // The refusal has to come before the first write, or the caller's file would keep a
            // partial picture.
            EXPECT_TRUE(Written().empty());
            OH_PixelmapNative_Release(pixelmap);
        }
    }
}

TEST_F(ImagePackerTest, MimeTypesOtherThanPngAndJpegAreBadParameters) {
    OH_PixelmapNative *pixelmap = MakePixelmap(2, 2, 3);
    // Has to stay ahead of the first SetMime, as the options keep a type once it is set.
    EXPECT_EQ(Pack(pixelmap), IMAGE_BAD_PARAMETER);  // none set
    // Matching is exact: upper case or a trailing space is enough to be refused.
    for (const char *mime : {"image/gif", "", "image/PNG", "image/png "}) {
        SetMime(mime);
        EXPECT_EQ(Pack(pixelmap), IMAGE_BAD_PARAMETER) << mime;
    }
    SetMime("image/png", 1);  // size counted with the terminating NUL
    EXPECT_EQ(Pack(pixelmap), IMAGE_SUCCESS);
    OH_PixelmapNative_Release(pixelmap);
}

TEST_F(ImagePackerTest, WriteFailuresAreEncodeFailures) {
    SetMime("image/png");
    OH_PixelmapNative *pixelmap = MakePixelmap(2, 2, 3);
    // Writing to a descriptor opened only for reading fails with EBADF, the same error as for -1,
    // so one expected message serves both cases.
    const int readOnly = open("/dev/null", O_RDONLY | O_CLOEXEC);
    for (int fd : {-1, readOnly}) {
        SCOPED_TRACE(fd);
        // Keeps the previous round's line from satisfying the log checks below.
        pt::ClearLogs();
        EXPECT_EQ(OH_ImagePackerNative_PackToFileFromPixelmap(packer_, options_, pixelmap, fd), IMAGE_ENCODE_FAILED);
        ASSERT_FALSE(pt::Logs().empty());
        EXPECT_NE(pt::Logs().back().text.find("Bad file descriptor"), std::string::npos) << pt::Logs().back().text;
    }
    close(readOnly);
    OH_PixelmapNative_Release(pixelmap);
}

TEST_F(ImagePackerTest, InjectedFaultsFailTheirStep) {
    SetMime("image/png");
    OH_PixelmapNative *pixelmap = MakePixelmap(2, 2, 3);
    struct Case {
        const char *point;
        Image_ErrorCode expected;
    };
    // One fault hits the encoding step inside the call, the other the entry point itself. Both
    // must surface as the same code.
    for (const Case &test : {Case{"encode", IMAGE_ENCODE_FAILED},
                             Case{"OH_ImagePackerNative_PackToFileFromPixelmap", IMAGE_ENCODE_FAILED}}) {
        SCOPED_TRACE(test.point);
        pt::InjectFault(test.point, {});
        EXPECT_EQ(Pack(pixelmap), test.expected);
        EXPECT_TRUE(Written().empty());
        // The fault applies to one call only, so the same pack now succeeds.
        EXPECT_EQ(Pack(pixelmap), IMAGE_SUCCESS);
        // Empties the file again, because the next round expects nothing written after its own
        // failure.
        ASSERT_EQ(ftruncate(fd_, 0), 0);
        lseek(fd_, 0, SEEK_SET);
    }
    pt::InjectFault("OH_PackingOptions_SetQuality", {});
    // 50 is a valid quality, so the code can only come from the injected fault.
    EXPECT_EQ(OH_PackingOptions_SetQuality(options_, 50), IMAGE_BAD_PARAMETER);
    pt::InjectFault("OH_ImagePackerNative_Create", {});
    OH_ImagePackerNative *other = nullptr;
    EXPECT_EQ(OH_ImagePackerNative_Create(&other), IMAGE_ALLOC_FAILED);
    // A failed create must leave the caller's pointer as it was.
    EXPECT_EQ(other, nullptr);
    OH_PixelmapNative_Release(pixelmap);
}

TEST_F(ImagePackerTest, NullArgumentsAreBadParameters) {
    SetMime("image/png");
    OH_PixelmapNative *pixelmap = MakePixelmap(2, 2, 3);
    // One argument is null at a time while the rest are valid, so each refusal has a single cause.
    EXPECT_EQ(OH_ImagePackerNative_PackToFileFromPixelmap(nullptr, options_, pixelmap, fd_), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_ImagePackerNative_PackToFileFromPixelmap(packer_, nullptr, pixelmap, fd_), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_ImagePackerNative_PackToFileFromPixelmap(packer_, options_, nullptr, fd_), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_PackingOptions_SetMimeType(options_, nullptr), IMAGE_BAD_PARAMETER);
    // The size claims 9 bytes behind a null pointer, so checking the size alone would not catch
    // it.
    Image_MimeType dangling{nullptr, 9};
    EXPECT_EQ(OH_PackingOptions_SetMimeType(options_, &dangling), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_PackingOptions_SetQuality(nullptr, 10), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_PackingOptions_Create(nullptr), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_ImagePackerNative_Create(nullptr), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_PackingOptions_Release(nullptr), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_ImagePackerNative_Release(nullptr), IMAGE_BAD_PARAMETER);
    EXPECT_TRUE(Written().empty());
    OH_PixelmapNative_Release(pixelmap);
}

}  // namespace
