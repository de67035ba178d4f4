/*
 * Exercises the steps from a pixel map or font to files on disk: packing rows, decoding image
 * files, writing the relief and rendering a character. Pixel maps are built directly over a pixel
 * store, so a test can choose the row stride and format and watch the store's lifetime.
 * ImageToMeshProcessInner takes over the pixel map it is given and releases it on success and on
 * failure, whereas ReadPackedRgbaRows leaves it to the caller. Output goes to a temporary
 * directory owned by the fixture.
 */
#include "relief/mesh/image_to_mesh_steps.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "pixel/pixel_store.h"
#include "platform/testing.h"
#include "relief_test_support.h"
#include "writer_test_support.h"

namespace {

namespace pt = platform::testing;
using relief_test::Logged;
using relief_test::TempDir;

// A pixel map over a store with `rowStride`-byte rows; in 4-byte formats pixel (x, y) is (x, y, 7, 255).
OH_PixelmapNative *MakePixelMap(int32_t width, int32_t height, uint32_t rowStride, int32_t format = 3) {
    auto store = platform::AllocatePixelStore(width, height, format, 0, rowStride);
    if (!store) {
        return nullptr;
    }
    for (int32_t y = 0; y < height && platform::BytesPerPixel(format) == 4; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            // The stride is taken from the store, since the argument may be 0.
            uint8_t *p = store->bytes.get() + size_t(y) * store->rowStride + size_t(x) * 4;
            p[0] = static_cast<uint8_t>(x);
            p[1] = static_cast<uint8_t>(y);
            p[2] = 7;
            p[3] = 255;
        }
    }
    // The local pointer goes away on return, leaving the map as the holder of the store; the
    // weak_ptr checks below rely on that.
    return new OH_PixelmapNative{store};
}

// White pixels with a black w x h rectangle at (x0, y0): a foreground the contour relief can outline.
void PaintRectangle(OH_PixelmapNative *pixelMap, int32_t x0, int32_t y0, int32_t w, int32_t h) {
    const auto &store = pixelMap->store;
    for (int32_t y = 0; y < store->height; ++y) {
        for (int32_t x = 0; x < store->width; ++x) {
            uint8_t *p = store->bytes.get() + size_t(y) * store->rowStride + size_t(x) * 4;
            // The far edges are exclusive: x0 = 12 and w = 40 cover columns 12 to 51.
            const bool inside = x >= x0 && x < x0 + w && y >= y0 && y < y0 + h;
            std::memset(p, inside ? 0 : 255, 3);
            p[3] = 255;
        }
    }
}

class ImageToMeshStepsTest : public ::testing::Test {
protected:
    void SetUp() override { pt::Reset(); }

    // Small valid settings that tests override where the geometry matters. Only the file name
    // varies by argument.
    ImageToMeshConfig Config(const std::string &name = "c") const {
        ImageToMeshConfig config;
        config.meshSaveDir = dir_.Dir();
        config.meshFileName = name;
        config.xyStep = 1;
        config.zStep = 1;
        config.thickness = 1;
        config.expand2d = 1;
        config.expand3dFace = 1;
        config.expand3dSide = 1;
        config.smoothStep = 1;
        config.meshSize = 1;
        return config;
    }

    // GoogleTest builds a new fixture object for each test, so no test sees another's files.
    TempDir dir_;
};

TEST_F(ImageToMeshStepsTest, PaddedRowsArePackedByStride) {
    // A row holds 3 * 4 = 12 bytes of pixels and 8 of padding. Pixel (0, 1) is at byte 20 in the
    // store but must land at byte 12 of the output; copying the block whole would bring the
    // padding along.
    OH_PixelmapNative *pixelMap = MakePixelMap(3, 2, 20);
    ASSERT_NE(pixelMap, nullptr);
    std::vector<uint8_t> bytes;
    uint32_t width = 0;
    uint32_t height = 0;
    ASSERT_TRUE(ReadPackedRgbaRows(pixelMap, bytes, width, height));
    EXPECT_EQ(width, 3u);
    EXPECT_EQ(height, 2u);
    const std::vector<uint8_t> expected = {0, 0, 7, 255, 1, 0, 7, 255, 2, 0, 7, 255,
                                           0, 1, 7, 255, 1, 1, 7, 255, 2, 1, 7, 255};
    EXPECT_EQ(bytes, expected);
    OH_PixelmapNative_Release(pixelMap);
}

TEST_F(ImageToMeshStepsTest, OnlyRgbaPixelMapsAreRead) {
    for (int32_t format : {4, 2, 5}) {
        OH_PixelmapNative *pixelMap = MakePixelMap(2, 2, 0, format);
        ASSERT_NE(pixelMap, nullptr);
        std::vector<uint8_t> bytes;
        uint32_t width = 0;
        uint32_t height = 0;
        EXPECT_FALSE(ReadPackedRgbaRows(pixelMap, bytes, width, height)) << format;
        EXPECT_TRUE(
            Logged("ImageToMeshProcessInner needs RGBA_8888 rows, pixel format: " + std::to_string(format) + "."))
            << format;
        OH_PixelmapNative_Release(pixelMap);
    }
}

TEST_F(ImageToMeshStepsTest, UnreadableImageFilesAreLoggedWithTheirCode) {
    // A missing file fails when the source is created; the garbage file below gets past that and
    // fails at decoding, with a different code.
    EXPECT_EQ(CreateOHPixelmapNative(dir_.Dir() + "none.png"), nullptr);
    EXPECT_TRUE(Logged("OH_ImageSourceNative_CreateFromUri fail! 7700004"));
    const std::string garbage = dir_.Dir() + "garbage.png";
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the file is read.
    std::ofstream(garbage) << "not a picture";
    EXPECT_EQ(CreateOHPixelmapNative(garbage), nullptr);
    EXPECT_TRUE(Logged("OH_ImageSourceNative_CreatePixelmap fail! 7700005"));
}

// A 40 x 24 rectangle at a step of 4 and a thickness of 2: a prism of 39 x 23 x 2 pixels between its
// outline points, scaled by 1 / 39.
TEST_F(ImageToMeshStepsTest, ReliefFilesAndSizesOnSuccess) {
    OH_PixelmapNative *pixelMap = MakePixelMap(64, 48, 0);
    PaintRectangle(pixelMap, 12, 12, 40, 24);
    // Observes the store without keeping it alive: it expires once the map, its last owner, is
    // released.
    std::weak_ptr<platform::PixelStore> store = pixelMap->store;
    ImageToMeshResult result;
    ImageToMeshConfig config = Config();
    config.xyStep = 4;
    config.thickness = 2;
    config.expand2d = 0;
    config.expand3dFace = 0;
    config.expand3dSide = 0;
    config.smoothStep = 0;
    ASSERT_TRUE(ImageToMeshProcessInner(pixelMap, config, result));
    EXPECT_TRUE(store.expired()) << "the pixel map is released";
    EXPECT_TRUE(result.result);
    EXPECT_EQ(result.gltfSavePath, dir_.Dir() + "c.gltf");
    EXPECT_EQ(result.objSavePath, dir_.Dir() + "c.obj");
    EXPECT_EQ(result.modelSizeX, 1.0f);
    // Written as a product with the rounded scale because the comparison is exact; 23.0f / 39.0f
    // may round differently.
    EXPECT_EQ(result.modelSizeY, 23.0f * (1.0f / 39.0f));
    EXPECT_EQ(result.modelSizeZ, 2.0f * (1.0f / 39.0f));
    // The .bin file has no path in the result, so only this loop checks for it.
    for (const char *ending : {".gltf", ".bin", ".obj"}) {
        EXPECT_TRUE(std::filesystem::exists(dir_.Dir() + "c" + ending)) << ending;
    }
}

TEST_F(ImageToMeshStepsTest, AnyFailingFileFailsTheRelief) {
    // Files are opened in the order gltf, bin, obj.
    for (int skip : {0, 1, 2}) {
        pt::Reset();
        // The first number is how many opens succeed before one fails: 0 hits the gltf file, 1 the
        // bin, 2 the obj.
        pt::InjectFault("open", {skip, 1, std::nullopt});
        OH_PixelmapNative *pixelMap = MakePixelMap(8, 8, 0);
        PaintRectangle(pixelMap, 2, 2, 4, 4);
        std::weak_ptr<platform::PixelStore> store = pixelMap->store;
        ImageToMeshResult result;
        EXPECT_FALSE(ImageToMeshProcessInner(pixelMap, Config("f" + std::to_string(skip)), result)) << skip;
        // The gltf and bin files are written by one step, so both failures give the same message.
        EXPECT_TRUE(Logged(skip == 2 ? "SaveMesh2Obj fail!" : "SaveMesh2Gltf fail!")) << skip;
        EXPECT_FALSE(result.result) << skip;
        EXPECT_TRUE(result.objSavePath.empty()) << skip;
        EXPECT_TRUE(store.expired()) << skip;
    }
}

TEST_F(ImageToMeshStepsTest, UnreadablePixelMapIsReleasedToo) {
    OH_PixelmapNative *pixelMap = MakePixelMap(4, 4, 0, 4);
    std::weak_ptr<platform::PixelStore> store = pixelMap->store;
    ImageToMeshResult result;
    // The map belongs to the callee from here on, even though its format is refused, so the test
    // must not release it again. The refusal also has to come before any file is created.
    EXPECT_FALSE(ImageToMeshProcessInner(pixelMap, Config(), result));
    EXPECT_TRUE(store.expired());
    EXPECT_TRUE(std::filesystem::is_empty(dir_.Dir()));
}

TEST_F(ImageToMeshStepsTest, FontAnswerNamesTheFileOnlyWhenRendered) {
    FontToImageConfig config;
    config.imageSaveDir = dir_.Dir();
    config.imageFileName = "A";
    // The test needs this font installed at this path.
    config.ttfPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    config.character = "A";
    config.fontWidth = 32;
    config.fontHeight = 32;
    config.fontPosX = 2;
    config.fontPosY = 28;
    config.fontSize = 24;
    FontToImageResult result = RenderFontToImage(config);
    EXPECT_TRUE(result.result);
    EXPECT_EQ(result.imageSavePath, dir_.Dir() + "A.png");
    // A.png from the first call is still in the directory, so the empty path must come from the
    // failed rendering and not from a missing file.
    config.fontWidth = 0;
    result = RenderFontToImage(config);
    EXPECT_FALSE(result.result);
    EXPECT_EQ(result.imageSavePath, "");
}

}  // namespace
