/*
 * Draws characters through FontGenerator into PNG files in a temporary directory, then decodes
 * those files to judge the result. The fixture resets the platform test layer before each test,
 * since its log lines, recorded calls and injected faults are shared state. Argument checks,
 * faults at single steps and drawings that leave no ink are told apart by return value, log lines
 * and whether a file exists. Two tests look at the file itself, its mode and its replacement, and
 * one hands pixels straight to SaveTexture without drawing.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "relief/mesh/font_generator.h"
#include "relief_test_support.h"
#include "writer_test_support.h"

namespace {

namespace pt = platform::testing;
using relief_test::Logged;
using relief_test::ReadPng;
using relief_test::TempDir;

// Tests that draw need this font installed; without it the typeface step fails, as
// MissingFontFileFailsTheTypeface shows for another path.
constexpr const char *kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The values are width, height, x, y and size, in the order the refused cases below vary them.
const FontTextureParams kLetterParams{128, 128, 20.0f, 100.0f, 96.0f};

class FontTextureTest : public ::testing::Test {
protected:
    void SetUp() override { pt::Reset(); }

    // No separator is added between directory and name, so Dir() has to end with one for the file
    // to land inside the directory.
    std::string Out(const std::string &name = "A") const { return dir_.Dir() + name + ".png"; }

    // Declared before the generator and so destroyed after it: the directory object outlives the
    // object that writes into it.
    TempDir dir_;
    FontGenerator generator_;
};

TEST_F(FontTextureTest, LetterIsWhiteOnTransparentInsideItsBox) {
    ASSERT_TRUE(generator_.GetFontTexturePixels(kLetterParams, "A", kFontPath, Out()));
    EXPECT_TRUE(Logged("succeed to GetFontTexturePixels."));
    const auto png = ReadPng(Out());
    ASSERT_TRUE(png.ok);
    ASSERT_EQ(png.width, 128u);
    ASSERT_EQ(png.height, 128u);
    // The bounds start inside out, so the first inked pixel sets all four. If nothing is inked,
    // right - left + 1 is -1 - 128 + 1 = -128 and the size checks below fail.
    int left = 128, right = -1, top = 128, bottom = -1;
    for (uint32_t y = 0; y < png.height; ++y) {
        for (uint32_t x = 0; x < png.width; ++x) {
            const uint8_t *p = png.At(x, y);
            // A fully transparent pixel must carry no colour either, and it must not widen the
            // box.
            if (p[3] == 0) {
                EXPECT_EQ(p[0] + p[1] + p[2], 0) << x << "," << y;
                continue;
            }
            // Un-premultiplying may round white down by one.
            EXPECT_GE(p[0], 254) << x << "," << y;
            EXPECT_GE(p[1], 254) << x << "," << y;
            EXPECT_GE(p[2], 254) << x << "," << y;
            left = std::min<int>(left, x);
            right = std::max<int>(right, x);
            top = std::min<int>(top, y);
            bottom = std::max<int>(bottom, y);
        }
    }
    // The origin is x 20, y 100: ink may start 2 pixels left of it and reach 1 pixel below. The
    // two minimum sizes keep a speck from passing as a letter.
    EXPECT_GE(left, 18);
    EXPECT_LE(bottom, 101);
    EXPECT_GE(right - left + 1, 30);
    EXPECT_GE(bottom - top + 1, 40);
}

TEST_F(FontTextureTest, UnusableArgumentsAreRefusedBeforeAnyDrawing) {
    struct Case {
        const char *what;
        FontTextureParams params;
        std::string character;
        std::string ttfPath;
        std::string outPath;
    };
    const std::string out = Out();
    // Rows start from usable values and spoil one argument, or both sides in the uint32 row. The
    // 8193 x 16 and 16 x 70000 rows have few pixels in total, so a limit on the product alone
    // would let them through.
    const Case cases[] = {
        {"width 0", {0, 128, 20, 100, 96}, "A", kFontPath, out},
        {"height 0", {128, 0, 20, 100, 96}, "A", kFontPath, out},
        {"width above 8192", {8193, 16, 20, 100, 96}, "A", kFontPath, out},
        {"height 70000", {16, 70000, 20, 100, 96}, "A", kFontPath, out},
        {"both sides at the uint32 limit", {UINT32_MAX, UINT32_MAX, 20, 100, 96}, "A", kFontPath, out},
        {"no character", kLetterParams, "", kFontPath, out},
        {"no font path", kLetterParams, "A", "", out},
        {"no output path", kLetterParams, "A", kFontPath, ""},
        {"x not a number", {128, 128, kNaN, 100, 96}, "A", kFontPath, out},
        {"y infinite", {128, 128, 20, -kInfinity, 96}, "A", kFontPath, out},
        {"size infinite", {128, 128, 20, 100, kInfinity}, "A", kFontPath, out},
        {"size 0", {128, 128, 20, 100, 0}, "A", kFontPath, out},
        {"size negative", {128, 128, 20, 100, -5}, "A", kFontPath, out},
    };
    // Recording starts before the loop and is read once after it, so a platform call made by any
    // of the cases shows up.
    pt::RecordCalls(true);
    for (const Case &c : cases) {
        // Clearing the log for each case keeps an earlier "Invalid arguments" line from satisfying
        // a later check.
        pt::ClearLogs();
        EXPECT_FALSE(generator_.GetFontTexturePixels(c.params, c.character, c.ttfPath, c.outPath)) << c.what;
        EXPECT_TRUE(Logged("Invalid arguments")) << c.what;
    }
    EXPECT_TRUE(pt::Calls().empty());
    EXPECT_FALSE(std::filesystem::exists(out));
}

// Together with the refused width of 8193 this pins the limit: 8192 itself is still allowed.
TEST_F(FontTextureTest, LargestSideIsAccepted) {
    EXPECT_TRUE(generator_.GetFontTexturePixels({8192, 1, 0, 1, 1}, "A", kFontPath, Out()));
    EXPECT_EQ(ReadPng(Out()).width, 8192u);
}

TEST_F(FontTextureTest, EachFailingStepIsLoggedAndFails) {
    struct Case {
        const char *faultPoint;
        std::vector<std::string> lines;
        // Number of matching calls let through before the fault strikes: with "open", 0 hits the
        // font file and 1 the texture.
        int skip = 0;
    };
    // The lines of a row go from the step that failed to the caller that gave up, so both levels
    // of logging are checked.
    const Case cases[] = {
        {"OH_Drawing_BitmapCreate", {"Failed to create bitmap", "Failed to create bitmap and canvas"}},
        {"OH_Drawing_CanvasCreate", {"Failed to create canvas", "Failed to create bitmap and canvas"}},
        {"OH_Drawing_TypefaceCreateFromFile", {"Failed to create typeface", "Failed to create typeface and font"}},
        {"OH_Drawing_FontCreate", {"Failed to create font", "Failed to create typeface and font"}},
        {"OH_Drawing_BrushCreate", {"Failed to create brush", "Failed to create brush and attach to canvas"}},
        {"OH_Drawing_TextBlobCreateFromString",
         {"Failed to create stringTextBlob", "Failed to create text blob and draw on canvas"}},
        {"OH_Drawing_BitmapReadPixels",
         {"ReadPixelsAndWriteToTexture: failed to read pixels", "Failed to read pixels and write to texture"}},
        // The font file is the first file opened, the texture the second.
        {"open", {"Failed to create typeface", "Failed to create typeface and font"}},
        {"open", {"failed to open out texture", "Failed to save texture"}, 1},
        {"OH_ImagePackerNative_Create",
         {"CreatePacker OH_ImagePackerNative_Create failed, errCode: 7700002.", "Failed to save texture"}},
        {"OH_PixelmapInitializationOptions_Create",
         {"Failed to create createOpts", "Failed to initialize createOpts", "Failed to save texture"}},
        {"OH_PixelmapNative_CreatePixelmap",
         {"OH_PixelmapNative_CreatePixelmap failed, errCode: 401.", "Failed to save texture"}},
        {"OH_PackingOptions_Create", {"Failed to create packing options, errCode: 7700002.", "Failed to save texture"}},
        {"encode", {"OH_ImagePackerNative_PackToFileFromPixelmap failed, errCode: 7700006.", "Failed to save texture"}},
    };
    for (const Case &c : cases) {
        // Reset and the removal of the file make the cases independent: a line or texture left by
        // one would otherwise decide the checks of the next.
        pt::Reset();
        std::filesystem::remove(Out());
        pt::InjectFault(c.faultPoint, {c.skip, 1, std::nullopt});
        EXPECT_FALSE(generator_.GetFontTexturePixels(kLetterParams, "A", kFontPath, Out())) << c.faultPoint;
        for (const std::string &line : c.lines) {
            EXPECT_TRUE(Logged(line)) << c.faultPoint << ": " << line;
        }
        EXPECT_FALSE(Logged("succeed to GetFontTexturePixels.")) << c.faultPoint;
        // The texture is put at its name only once packed: a failed step leaves nothing there.
        EXPECT_FALSE(std::filesystem::exists(Out())) << c.faultPoint;
    }
}

// Uses a path that really does not exist, with no injected fault, and expects the same two lines
// as the typeface rows above.
TEST_F(FontTextureTest, MissingFontFileFailsTheTypeface) {
    EXPECT_FALSE(generator_.GetFontTexturePixels(kLetterParams, "A", dir_.Dir() + "none.ttf", Out()));
    EXPECT_TRUE(Logged("Failed to create typeface"));
    EXPECT_TRUE(Logged("Failed to create typeface and font"));
    EXPECT_FALSE(std::filesystem::exists(Out()));
}

TEST_F(FontTextureTest, TextThatDrawsNothingGivesATransparentTexture) {
    struct Case {
        const char *what;
        FontTextureParams params;
        std::string character;
    };
    // None of these is an error: the call succeeds and the texture is written, only without ink.
    // In the UTF-8 row, C3 announces a two-byte sequence but 28 is not a continuation byte.
    const Case cases[] = {
        {"origin right of the texture", {128, 128, 500, 100, 96}, "A"},
        {"origin above the texture", {128, 128, 20, -300, 96}, "A"},
        {"invalid UTF-8", kLetterParams, "\xC3\x28"},
        {"a blank", kLetterParams, " "},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(generator_.GetFontTexturePixels(c.params, c.character, kFontPath, Out())) << c.what;
        const auto png = ReadPng(Out());
        ASSERT_TRUE(png.ok) << c.what;
        // all_of is also true for an empty buffer, which is why png.ok is asserted first.
        EXPECT_TRUE(std::all_of(png.rgba.begin(), png.rgba.end(), [](uint8_t b) { return b == 0; })) << c.what;
    }
}

TEST_F(FontTextureTest, SeveralCharactersRunLeftToRight) {
    const FontTextureParams params{256, 64, 4, 50, 40};
    ASSERT_TRUE(generator_.GetFontTexturePixels(params, "I", kFontPath, Out("one")));
    ASSERT_TRUE(generator_.GetFontTexturePixels(params, "III", kFontPath, Out("three")));
    // Counts the columns holding at least one pixel that is not fully transparent, so gaps between
    // letters do not count.
    auto columns = [](const relief_test::DecodedPng &png) {
        int count = 0;
        for (uint32_t x = 0; x < png.width; ++x) {
            bool inked = false;
            for (uint32_t y = 0; y < png.height; ++y) {
                inked = inked || png.At(x, y)[3] != 0;
            }
            count += inked;
        }
        return count;
    };
    EXPECT_EQ(columns(ReadPng(Out("three"))), 3 * columns(ReadPng(Out("one"))));
}

TEST_F(FontTextureTest, PremultipliedPixelsAreWrittenStraight) {
    // Four RGBA pixels with colour already multiplied by alpha. Dividing it out gives 128 * 255 /
    // 128 = 255 and 64 * 255 / 64 = 255, while alpha stays as it is. The pixel with alpha 0 has
    // nothing to divide by and stays zero.
    std::vector<uint8_t> pixels = {128, 128, 128, 128, 255, 255, 255, 255, 0, 0, 0, 0, 64, 64, 64, 64};
    ASSERT_TRUE(generator_.SaveTexture({2, 2, 0, 0, 1}, Out(), pixels));
    const auto png = ReadPng(Out());
    ASSERT_TRUE(png.ok);
    const std::vector<uint8_t> expected = {255, 255, 255, 128, 255, 255, 255, 255, 0, 0, 0, 0, 255, 255, 255, 64};
    EXPECT_EQ(png.rgba, expected);
}

TEST_F(FontTextureTest, TextureFileIsCreatedWithTheModeOfTheOtherOutputFiles) {
    // The umask can only be read by setting it, so it is set to 0 and put back at once. It belongs
    // to the whole process, and files created in between would get wider permissions.
    const mode_t mask = umask(0);
    umask(mask);
    ASSERT_TRUE(generator_.GetFontTexturePixels({8, 8, 0, 7, 8}, "A", kFontPath, Out()));
    struct stat status {};
    ASSERT_EQ(stat(Out().c_str(), &status), 0);
    // With a umask of 022 the file must be 0644, with 077 it must be 0600.
    EXPECT_EQ(status.st_mode & 0777, 0644u & ~mask);
}

TEST_F(FontTextureTest, ExistingFileIsReplaced) {
    {
        // The inner scope closes the stream, so all 100000 bytes are on disk before the generator
        // writes to the same name.
        std::ofstream old(Out());
        old << std::string(100000, 'x');
    }
    ASSERT_TRUE(generator_.GetFontTexturePixels({8, 8, 0, 7, 8}, "A", kFontPath, Out()));
    EXPECT_TRUE(ReadPng(Out()).ok);
    // A valid PNG could still be followed by leftover bytes of the longer old file; the size limit
    // rules that out.
    EXPECT_LT(std::filesystem::file_size(Out()), 1000u);
}

}  // namespace
