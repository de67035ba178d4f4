// The image source's C entry points: files in, pixel maps out, every failure a code and a log line.
#include <gtest/gtest.h>
#include <multimedia/image_framework/image/image_source_native.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "codec/jpeg_encode.h"
#include "codec_fixtures.h"
#include "pixel/pixel_store.h"
#include "platform/testing.h"

namespace {

namespace pt = platform::testing;

// Drives the image source as a C caller would. File writes a picture to disk, Decode takes it
// through source, options and pixel map, and the tests compare the returned code, the pixels and
// the captured log. Pictures come from RgbaPng when exact bytes matter and from Jpeg when only
// size, opacity or damage does.
class ImageSourceTest : public ::testing::Test {
protected:
    void SetUp() override { pt::Reset(); }

    // Removes what File created, also after a failed assertion, so no pictures pile up in the
    // temporary folder.
    void TearDown() override {
        for (const std::string &path : files_) {
            unlink(path.c_str());
        }
    }

    // Files must be made through here rather than with WriteTempFile directly, as only recorded
    // paths are removed in TearDown.
    std::string File(const std::string &name, const std::vector<uint8_t> &bytes) {
        files_.push_back(codec_fixtures::WriteTempFile(name, bytes));
        return files_.back();
    }

    // The copy provides the writable pointer the C signature asks for. The length is passed
    // separately and leaves out the terminating NUL, so a URI with a NUL in its middle reaches the
    // call whole.
    static Image_ErrorCode Open(const std::string &uri, OH_ImageSourceNative **source) {
        std::string copy = uri;
        return OH_ImageSourceNative_CreateFromUri(copy.data(), copy.size(), source);
    }

    // Opens and decodes `path` in `format`: the first failing step's code. The source and options are
    // released on every path.
    static Image_ErrorCode Decode(const std::string &path, int32_t format, OH_PixelmapNative **pixelmap) {
        OH_ImageSourceNative *source = nullptr;
        Image_ErrorCode code = Open(path, &source);
        if (code != IMAGE_SUCCESS) {
            // Nothing has to be released here: a failed open leaves the source null, which
            // FilesThatCannotBeReadAreBadSources checks.
            return code;
        }
        OH_DecodingOptions *options = nullptr;
        code = OH_DecodingOptions_Create(&options);
        // Each later step runs only while the code is still success, so the first failure is the
        // one returned and control still reaches the releases.
        if (code == IMAGE_SUCCESS) {
            code = OH_DecodingOptions_SetPixelFormat(options, format);
        }
        if (code == IMAGE_SUCCESS) {
            code = OH_ImageSourceNative_CreatePixelmap(source, options, pixelmap);
        }
        // Options stay null when their creation failed, and releasing null returns
        // IMAGE_BAD_PARAMETER, which would add a second, misleading failure.
        if (options != nullptr) {
            EXPECT_EQ(OH_DecodingOptions_Release(options), IMAGE_SUCCESS);
        }
        // Release results are checked on the spot and never replace the code of the decoding
        // steps.
        EXPECT_EQ(OH_ImageSourceNative_Release(source), IMAGE_SUCCESS);
        return code;
    }

    // Looks through all captured lines, not just the last, so a test that loops over cases has to
    // clear the log before each one.
    static bool LogsContain(const std::string &text) {
        for (const pt::LogLine &line : pt::Logs()) {
            if (line.text.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Streamed into failed assertions, so that the reason logged by the platform appears in the
    // test report.
    static std::string AllLogs() {
        std::string all;
        for (const pt::LogLine &line : pt::Logs()) {
            all += line.text + "\n";
        }
        return all;
    }

    std::vector<uint8_t> RgbaPng(int32_t width, int32_t height) {
        codec_fixtures::PngSpec spec;
        spec.width = static_cast<uint32_t>(width);
        spec.height = static_cast<uint32_t>(height);
        spec.colorType = PNG_COLOR_TYPE_RGB_ALPHA;
        // The pattern's rows are tight, width * 4 bytes each, which is how PNG stores 8-bit RGBA.
        // The depth can therefore stay at the default of 8.
        spec.rows = codec_fixtures::PatternRgba(width, height);
        return codec_fixtures::WritePng(spec);
    }

    std::vector<uint8_t> Jpeg(int32_t width, int32_t height) {
        const std::vector<uint8_t> rgba = codec_fixtures::PatternRgba(width, height);
        // The view only points into `rgba`, which has to live until encoding is done. Its fifth
        // value is the row stride: 40 pixels wide gives 160 bytes.
        platform::codec::PixelView view{width, height, 3, 0, static_cast<uint32_t>(width) * 4, rgba.data()};
        std::vector<uint8_t> jpeg;
        std::string error;
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(platform::codec::EncodeJpeg(view, 90, jpeg, error));
        return jpeg;
    }

private:
    std::vector<std::string> files_;
};

TEST_F(ImageSourceTest, PngDecodesToTightRgbaWithStraightAlpha) {
    const std::string path = File("rgba.png", RgbaPng(9, 5));
    for (const std::string &uri : {path, "file://" + path}) {
        SCOPED_TRACE(uri);
        OH_PixelmapNative *pixelmap = nullptr;
        ASSERT_EQ(Decode(uri, 3, &pixelmap), IMAGE_SUCCESS) << AllLogs();
        const platform::PixelStore &store = *pixelmap->store;
        EXPECT_EQ(store.width, 9);
        EXPECT_EQ(store.height, 5);
        EXPECT_EQ(store.format, 3);
        EXPECT_EQ(store.alphaType, 3);
        // 9 pixels * 4 bytes = 36, so rows have no padding, and the 5 rows compared below are 180
        // bytes.
        EXPECT_EQ(store.rowStride, 36u);
        // An exact comparison works because PNG is lossless. It also shows that colours were not
        // multiplied by alpha on the way.
        EXPECT_EQ(std::vector<uint8_t>(store.bytes.get(), store.bytes.get() + store.byteCount),
                  codec_fixtures::PatternRgba(9, 5));
        EXPECT_EQ(OH_PixelmapNative_Release(pixelmap), IMAGE_SUCCESS);
    }
}

TEST_F(ImageSourceTest, BgraIsDecodedWithRedAndBlueSwapped) {
    const std::string path = File("bgra.png", RgbaPng(3, 2));
    OH_PixelmapNative *pixelmap = nullptr;
    ASSERT_EQ(Decode(path, 4, &pixelmap), IMAGE_SUCCESS);
    const std::vector<uint8_t> rgba = codec_fixtures::PatternRgba(3, 2);
    const uint8_t *bgra = pixelmap->store->bytes.get();
    EXPECT_EQ(pixelmap->store->format, 4);
    // Walks 3 * 2 = 6 pixels in 24 bytes. Only bytes 0 and 2 of each pixel trade places; green and
    // alpha stay put. The expected values come from the RGBA pattern, so the check does not lean
    // on another decode.
    for (size_t i = 0; i < rgba.size(); i += 4) {
        EXPECT_EQ(bgra[i], rgba[i + 2]);
        EXPECT_EQ(bgra[i + 1], rgba[i + 1]);
        EXPECT_EQ(bgra[i + 2], rgba[i]);
        EXPECT_EQ(bgra[i + 3], rgba[i + 3]);
    }
    OH_PixelmapNative_Release(pixelmap);
}

TEST_F(ImageSourceTest, OpaquePicturesHaveOpaqueAlphaType) {
    codec_fixtures::PngSpec rgb;
    rgb.width = 2;
    rgb.colorType = PNG_COLOR_TYPE_RGB;
    // One row, as height defaults to 1: two pixels of three bytes, with no alpha stored.
    rgb.rows = {1, 2, 3, 4, 5, 6};
    const std::string files[] = {File("rgb.png", codec_fixtures::WritePng(rgb)), File("photo.jpg", Jpeg(40, 30))};
    for (const std::string &path : files) {
        SCOPED_TRACE(path);
        OH_PixelmapNative *pixelmap = nullptr;
        ASSERT_EQ(Decode(path, 3, &pixelmap), IMAGE_SUCCESS) << AllLogs();
        // 1 is the opaque alpha type, against 3 for the picture with an alpha channel above. Byte
        // 3 is the first pixel's alpha, which the decoder has to fill in because neither file has
        // one.
        EXPECT_EQ(pixelmap->store->alphaType, 1);
        EXPECT_EQ(pixelmap->store->bytes[3], 255);
        OH_PixelmapNative_Release(pixelmap);
    }
}

TEST_F(ImageSourceTest, JpegDecodesToItsSize) {
    OH_PixelmapNative *pixelmap = nullptr;
    // JPEG codes whole 8x8 blocks, and neither 123 = 15 * 8 + 3 nor 45 = 5 * 8 + 5 fills them. The
    // padding has to be trimmed for the size to come out right.
    ASSERT_EQ(Decode(File("size.jpg", Jpeg(123, 45)), 3, &pixelmap), IMAGE_SUCCESS) << AllLogs();
    EXPECT_EQ(pixelmap->store->width, 123);
    EXPECT_EQ(pixelmap->store->height, 45);
    EXPECT_EQ(pixelmap->store->rowStride, 123u * 4);
    OH_PixelmapNative_Release(pixelmap);
}

TEST_F(ImageSourceTest, FilesThatCannotBeReadAreBadSources) {
    // A writable array, because mkdtemp replaces the six X characters in place.
    char directory[] = "/tmp/codec_test_dirXXXXXX";
    ASSERT_NE(mkdtemp(directory), nullptr);
    struct Case {
        std::string uri;
        const char *logged;
    };
    // All four fail at opening, before any decoding. In the last case the part ahead of the NUL
    // names a file that exists, so a reader that stopped at the NUL would complain about the empty
    // file instead.
    const Case cases[] = {
        {"/nonexistent/picture.png", "No such file or directory"},
        {File("empty.png", {}), "the file is empty"},
        {directory, "not a regular file"},
        {File("nul.png", {}) + std::string(1, '\0') + "x", "holds a NUL byte"},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.uri);
        pt::ClearLogs();
        OH_ImageSourceNative *source = nullptr;
        EXPECT_EQ(Open(test.uri, &source), IMAGE_BAD_SOURCE);
        EXPECT_EQ(source, nullptr);
        // The log is searched for the URI up to its first NUL. Without a NUL, find returns npos
        // and substr keeps the whole string.
        EXPECT_TRUE(LogsContain(test.uri.substr(0, test.uri.find('\0'))) && LogsContain(test.logged)) << AllLogs();
    }
    // The directory is not in the list TearDown works through, so it is removed here.
    rmdir(directory);
}

TEST_F(ImageSourceTest, DamagedOrForeignDataFailsToDecodeWithTheLibrarysMessage) {
    const std::vector<uint8_t> png = RgbaPng(32, 32);
    const std::vector<uint8_t> jpeg = Jpeg(64, 64);
    const std::string text = "plain text, not a picture";
    struct Case {
        const char *name;
        std::vector<uint8_t> bytes;
        const char *logged;
    };
    // These files open normally and fail only while decoding, hence one code for all. The kind is
    // judged by content: text.png is refused despite its name, while signature.png holds just the
    // 8 signature bytes, is taken for a PNG and then runs out of data.
    const Case cases[] = {
        {"cut.png", std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2)),
         "unexpected end of PNG data"},
        {"cut.jpg", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2)),
         "Premature end of JPEG file"},
        {"text.png", std::vector<uint8_t>(text.begin(), text.end()), "neither PNG nor JPEG"},
        {"signature.png", std::vector<uint8_t>(png.begin(), png.begin() + 8), "unexpected end of PNG data"},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        pt::ClearLogs();
        OH_PixelmapNative *pixelmap = nullptr;
        EXPECT_EQ(Decode(File(test.name, test.bytes), 3, &pixelmap), IMAGE_DECODE_FAILED);
        // A failed decode must not hand out a partly filled pixel map.
        EXPECT_EQ(pixelmap, nullptr);
        EXPECT_TRUE(LogsContain(test.logged)) << AllLogs();
    }
}

TEST_F(ImageSourceTest, DecodingOptionsTakeOnlyRgbaOrBgra) {
    OH_DecodingOptions *options = nullptr;
    ASSERT_EQ(OH_DecodingOptions_Create(&options), IMAGE_SUCCESS);
    // 5 is refused here too, though the packer can write it. The same options are used for the
    // decode below, which shows that refused values leave the default in place.
    for (int32_t format : {0, 2, 5, 6, 8, 9, -1}) {
        EXPECT_EQ(OH_DecodingOptions_SetPixelFormat(options, format), IMAGE_BAD_PARAMETER) << format;
    }
    // Unset, the format is RGBA_8888.
    OH_ImageSourceNative *source = nullptr;
    ASSERT_EQ(Open(File("default.png", RgbaPng(2, 2)), &source), IMAGE_SUCCESS);
    OH_PixelmapNative *pixelmap = nullptr;
    ASSERT_EQ(OH_ImageSourceNative_CreatePixelmap(source, options, &pixelmap), IMAGE_SUCCESS);
    EXPECT_EQ(pixelmap->store->format, 3);
    OH_PixelmapNative_Release(pixelmap);
    OH_ImageSourceNative_Release(source);
    OH_DecodingOptions_Release(options);
}

TEST_F(ImageSourceTest, NullArgumentsAreBadParameters) {
    OH_ImageSourceNative *source = nullptr;
    // The file need not exist, because these calls are refused for their arguments before a
    // missing file could matter.
    char path[] = "/tmp/x.png";
    EXPECT_EQ(OH_ImageSourceNative_CreateFromUri(nullptr, 5, &source), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_ImageSourceNative_CreateFromUri(path, 0, &source), IMAGE_BAD_PARAMETER);
    // sizeof counts the terminating NUL, so 1 is taken off to pass just the path.
    EXPECT_EQ(OH_ImageSourceNative_CreateFromUri(path, sizeof(path) - 1, nullptr), IMAGE_BAD_PARAMETER);
    // A real source and real options are needed from here on, so that the null argument is the
    // only thing wrong in each call.
    ASSERT_EQ(Open(File("null.png", RgbaPng(1, 1)), &source), IMAGE_SUCCESS);
    OH_DecodingOptions *options = nullptr;
    ASSERT_EQ(OH_DecodingOptions_Create(&options), IMAGE_SUCCESS);
    OH_PixelmapNative *pixelmap = nullptr;
    EXPECT_EQ(OH_ImageSourceNative_CreatePixelmap(nullptr, options, &pixelmap), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_ImageSourceNative_CreatePixelmap(source, nullptr, &pixelmap), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_ImageSourceNative_CreatePixelmap(source, options, nullptr), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_DecodingOptions_SetPixelFormat(nullptr, 3), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_DecodingOptions_Create(nullptr), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_ImageSourceNative_Release(nullptr), IMAGE_BAD_PARAMETER);
    EXPECT_EQ(OH_DecodingOptions_Release(nullptr), IMAGE_BAD_PARAMETER);
    OH_DecodingOptions_Release(options);
    OH_ImageSourceNative_Release(source);
}

TEST_F(ImageSourceTest, OnlyTheGivenUriBytesAreThePath) {
    const std::string path = File("sized.png", RgbaPng(1, 1));
    // No file has this longer name, and the byte after the path is '-', not NUL. Opening succeeds
    // only if the given length marks the end.
    std::string uri = path + "-and-more";
    OH_ImageSourceNative *source = nullptr;
    ASSERT_EQ(OH_ImageSourceNative_CreateFromUri(uri.data(), path.size(), &source), IMAGE_SUCCESS);
    OH_ImageSourceNative_Release(source);
}

TEST_F(ImageSourceTest, InjectedFaultsFailTheirStep) {
    const std::string path = File("faults.png", RgbaPng(2, 2));
    struct Case {
        const char *point;
        // Without a code the fault yields the failing step's usual error; with one, that number
        // reaches the caller unchanged, as the 7700009 case shows.
        std::optional<int> code;
        Image_ErrorCode expected;
    };
    const Case cases[] = {
        {"open", std::nullopt, IMAGE_BAD_SOURCE},
        {"open", 7700009, static_cast<Image_ErrorCode>(7700009)},
        {"OH_ImageSourceNative_CreateFromUri", std::nullopt, IMAGE_BAD_SOURCE},
        {"OH_ImageSourceNative_CreatePixelmap", std::nullopt, IMAGE_DECODE_FAILED},
        {"OH_DecodingOptions_Create", std::nullopt, IMAGE_ALLOC_FAILED},
        {"OH_DecodingOptions_SetPixelFormat", std::nullopt, IMAGE_BAD_PARAMETER},
        {"alloc", std::nullopt, IMAGE_ALLOC_FAILED},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.point);
        // Starts each case afresh, so a fault that was not used up cannot spill into the next one.
        pt::Reset();
        pt::InjectFault(test.point, {0, 1, test.code});
        OH_PixelmapNative *pixelmap = nullptr;
        EXPECT_EQ(Decode(path, 3, &pixelmap), test.expected);
        if (pixelmap != nullptr) {
            OH_PixelmapNative_Release(pixelmap);
        }
        // The fault is spent: the same call passes again.
        ASSERT_EQ(Decode(path, 3, &pixelmap), IMAGE_SUCCESS);
        OH_PixelmapNative_Release(pixelmap);
    }
}

TEST_F(ImageSourceTest, CallsAreLoggedWithPathAndFormat) {
    const std::string path = File("calls.png", RgbaPng(4, 3));
    // Switched on just before the decode, so the record starts with its calls.
    pt::RecordCalls(true);
    OH_PixelmapNative *pixelmap = nullptr;
    ASSERT_EQ(Decode(path, 4, &pixelmap), IMAGE_SUCCESS);
    OH_PixelmapNative_Release(pixelmap);
    std::vector<std::string> seen;
    for (const pt::CallRecord &call : pt::Calls()) {
        // rfind with position 0 matches only at the start of the name. This leaves out the pixel
        // map's release, which is no part of the expected list.
        if (call.fn.rfind("OH_ImageSource", 0) == 0 || call.fn.rfind("OH_Decoding", 0) == 0) {
            seen.push_back(call.fn + "(" + call.args + ")=" + std::to_string(call.result));
        }
    }
    // The order is that of Decode, with the options released before the source. The decode entry
    // also gives the picture's size, 4x3, and each result 0 is IMAGE_SUCCESS.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "OH_ImageSourceNative_CreateFromUri(" + path + ")=0",
                        "OH_DecodingOptions_Create()=0",
                        "OH_DecodingOptions_SetPixelFormat(format 4)=0",
                        "OH_ImageSourceNative_CreatePixelmap(format 4, 4x3)=0",
                        "OH_DecodingOptions_Release()=0",
                        "OH_ImageSourceNative_Release()=0",
                    }));
}

// The demo photo shipped by Debian's plasma-workspace-wallpapers, through the whole C path.
TEST_F(ImageSourceTest, DemoPhotoDecodes) {
    const std::string path = "/usr/share/wallpapers/ColorfulCups/contents/images/2560x1600.jpg";
    // The photo comes from an optional package, so its absence skips the test instead of failing
    // it.
    if (access(path.c_str(), R_OK) != 0) {
        GTEST_SKIP() << path << " is absent: install plasma-workspace-wallpapers (scripts/setup-debian.sh)";
    }
    OH_PixelmapNative *pixelmap = nullptr;
    ASSERT_EQ(Decode(path, 3, &pixelmap), IMAGE_SUCCESS) << AllLogs();
    EXPECT_EQ(pixelmap->store->width, 2560);
    EXPECT_EQ(pixelmap->store->height, 1600);
    EXPECT_EQ(pixelmap->store->alphaType, 1);
    OH_PixelmapNative_Release(pixelmap);
}

}  // namespace
