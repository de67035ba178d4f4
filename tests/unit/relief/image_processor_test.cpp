// The GPU blur passes against their CPU twin, their edge cases, and the CPU fallback when EGL fails.
#include "relief/mesh/image_processor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "../platform/mesa_driver_pin.h"
#include "platform/testing.h"
#include "relief/mesh/image_blur_reference.h"

// The sanitizer runtimes look these two functions up by name, so they need C linkage and must stay
// outside the unnamed namespace.
extern "C" const char *__lsan_default_suppressions() { return kMesaLeakSuppressions; }
extern "C" const char *__asan_default_options() { return kMesaSanitizerOptions; }

namespace {

using Bytes = std::vector<uint8_t>;

// Matches a whole log line, so a changed word or full stop in the message makes it false.
bool Logged(const std::string &text) {
    for (const platform::testing::LogLine &line : platform::testing::Logs()) {
        if (line.text == text) {
            return true;
        }
    }
    return false;
}

// The Process calls also return true when they fall back to the CPU, so their result does not show
// that the GPU did the work. Tests that compare GPU with CPU call this as well, or they might
// compare the CPU passes with themselves.
bool GpuFailed() {
    for (const platform::testing::LogLine &line : platform::testing::Logs()) {
        if (line.text.find("fail") != std::string::npos) {
            return true;
        }
    }
    return false;
}

// About a quarter of the bytes are forced to 0, and the fixed seed gives the same mask on every
// run.
Bytes RandomMask(int w, int h, uint32_t seed) {
    std::mt19937 random(seed);
    Bytes mask(static_cast<size_t>(w) * h);
    for (uint8_t &b : mask) {
        b = static_cast<uint8_t>(random() % 4 == 0 ? 0 : random() % 256);
    }
    return mask;
}

// Alpha from a few levels that exercise every branch of the fill: transparent, rim, counted, opaque.
Bytes RandomTexture(int w, int h, uint32_t seed) {
    std::mt19937 random(seed);
    // 0 and 255 are listed twice, so each is drawn about two times in seven.
    const uint8_t alphas[] = {0, 0, 90, 170, 200, 255, 255};
    Bytes texture(4 * static_cast<size_t>(w) * h);
    for (size_t p = 0; p < texture.size(); p += 4) {
        texture[p] = static_cast<uint8_t>(random() % 256);
        texture[p + 1] = static_cast<uint8_t>(random() % 256);
        texture[p + 2] = static_cast<uint8_t>(random() % 256);
        texture[p + 3] = alphas[random() % 7];
    }
    return texture;
}

class ImageProcessorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The driver is pinned before a test body creates its processor, and so before any EGL
        // call made there.
        PinMesaDriver();
        platform::testing::Reset();
    }
    void TearDown() override { platform::testing::Reset(); }
};

struct Size {
    int w;
    int h;
};

class GpuAgainstCpu : public ImageProcessorTest, public ::testing::WithParamInterface<Size> {};

TEST_P(GpuAgainstCpu, MaskBlurMatchesExactly) {
    const Size s = GetParam();
    const Bytes src = RandomMask(s.w, s.h, 7u + static_cast<uint32_t>(s.w));
    // The two buffers start with different values, so output that was not written cannot compare
    // equal.
    Bytes gpu(src.size(), 1);
    Bytes cpu(src.size(), 2);
    ImageProcessor processor;
    ASSERT_TRUE(processor.ProcessMask(src.data(), gpu.data(), s.w, s.h));
    ASSERT_FALSE(GpuFailed());
    ImageBlurReference::BlurMask(src.data(), cpu.data(), s.w, s.h, 20);
    // 39 taps, an odd count: no mean of bytes lies half way, so no pixel may differ.
    EXPECT_EQ(gpu, cpu);
}

TEST_P(GpuAgainstCpu, ColorFillMatchesExceptAtTies) {
    const Size s = GetParam();
    const Bytes src = RandomTexture(s.w, s.h, 11u + static_cast<uint32_t>(s.h));
    // ProcessForeground works on this buffer in place, so it gets a copy and src stays intact for
    // the reference. Afterwards near holds the fill of radius 4 and wide that of radius 15.
    Bytes near = src;
    Bytes wide(src.size(), 3);
    ImageProcessor processor;
    ASSERT_TRUE(processor.ProcessForeground(near.data(), wide.data(), s.w, s.h, true));
    ASSERT_FALSE(GpuFailed());
    for (int radius : {4, 15}) {
        const Bytes &gpu = radius == 4 ? near : wide;
        Bytes cpu(src.size(), 0);
        ImageBlurReference::FillColor(src.data(), cpu.data(), s.w, s.h, radius);
        // Holds one byte per pixel while the images hold four, hence the 4 * p + c below.
        const Bytes ties = ImageBlurReference::ColorTies(src.data(), s.w, s.h, radius);
        size_t exact = 0;
        for (size_t p = 0; p < ties.size(); ++p) {
            if (ties[p] == ImageBlurReference::kThresholdTie) {
                continue;  // a sample's membership hangs on how a half-way alpha was rounded
            }
            for (int c = 0; c < 4; ++c) {
                const int diff = std::abs(gpu[4 * p + c] - cpu[4 * p + c]);
                EXPECT_LE(diff, ties[p] == ImageBlurReference::kTie ? 1 : 0)
                    << "radius " << radius << " pixel " << p << " channel " << c;
            }
            exact += ties[p] == ImageBlurReference::kExact;
        }
        // Guards against a test that passes because every pixel was skipped or given the tolerance
        // for ties.
        EXPECT_GT(exact, 0u);
    }
}

// The first two sizes are smaller than the 39 taps in both directions, so each pixel's window runs
// over the edges. The unequal sides would expose swapped width and height.
INSTANTIATE_TEST_SUITE_P(Sizes, GpuAgainstCpu, ::testing::Values(Size{1, 1}, Size{7, 3}, Size{64, 40}, Size{700, 300}),
                         [](const ::testing::TestParamInfo<Size> &info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

// At the left edge only 20 of the 39 taps lie inside the image. Counting the others as 0 would
// darken 137 to about 70 in a single pass.
TEST_F(ImageProcessorTest, UniformMaskStaysUniformAtItsEdges) {
    const Bytes src(23 * 17, 137);
    Bytes dst(src.size(), 0);
    ImageProcessor processor;
    ASSERT_TRUE(processor.ProcessMask(src.data(), dst.data(), 23, 17));
    EXPECT_EQ(dst, src);
}

TEST_F(ImageProcessorTest, StepBecomesA39PixelRamp) {
    const int w = 100;
    const int h = 4;
    Bytes src(w * h, 0);
    for (int y = 0; y < h; ++y) {
        std::fill(src.begin() + y * w + 50, src.begin() + (y + 1) * w, uint8_t{255});
    }
    Bytes dst(src.size(), 0);
    ImageProcessor processor;
    ASSERT_TRUE(processor.ProcessMask(src.data(), dst.data(), w, h));
    for (int x = 0; x < w; ++x) {
        // Taps x - 19 ... x + 19; those at 50 or beyond carry 255.
        const int k = std::clamp(x + 19 - 50 + 1, 0, 39);
        const int expected = static_cast<int>(std::lround(k * 255.0 / 39.0));
        for (int y = 0; y < h; ++y) {
            EXPECT_EQ(dst[y * w + x], expected) << "x " << x << " y " << y;
        }
    }
}

TEST_F(ImageProcessorTest, OpaqueTextureIsUnchanged) {
    Bytes image = RandomTexture(31, 9, 5);
    for (size_t p = 3; p < image.size(); p += 4) {
        // Gives alphas from 243 to 255, so the test also requires values a little below 255 to
        // count as opaque. The colours stay random, and any mixing between neighbours would show.
        image[p] = static_cast<uint8_t>(243 + p % 13);
    }
    const Bytes before = image;
    Bytes wide(image.size(), 0);
    ImageProcessor processor;
    ASSERT_TRUE(processor.ProcessForeground(image.data(), wide.data(), 31, 9, true));
    EXPECT_EQ(image, before);
    EXPECT_EQ(wide, before);
}

// Four opaque red columns, then transparent ones: the rim takes (own + opaque neighbours) / (n + 1).
TEST_F(ImageProcessorTest, TransparentPixelsBesideAnEdgeTakeItsColour) {
    const int w = 16;
    const int h = 3;
    Bytes image(4 * w * h, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < 4; ++x) {
            image[4 * (y * w + x)] = 255;
            image[4 * (y * w + x) + 3] = 255;
        }
    }
    ImageProcessor processor;
    ASSERT_TRUE(processor.ProcessForeground(image.data(), image.data(), w, h, false));
    ASSERT_FALSE(GpuFailed());
    // Columns 3 to 7 of each row. Column 4 has three opaque neighbours within reach, so 3 * 255 /
    // 4 = 191; column 5 has two, 2 * 255 / 3 = 170; column 6 has one, 255 / 2. Column 7 is out of
    // reach and stays empty.
    const int expected[][4] = {{255, 0, 0, 255}, {191, 0, 0, 191}, {170, 0, 0, 170}, {128, 0, 0, 128}, {0, 0, 0, 0}};
    for (int y = 0; y < h; ++y) {
        for (int k = 0; k < 5; ++k) {
            const int x = 3 + k;
            for (int c = 0; c < 4; ++c) {
                // 128 is 255 / 2: half way, where either byte is right.
                const int tolerance = k == 3 && (c == 0 || c == 3) ? 1 : 0;
                EXPECT_NEAR(image[4 * (y * w + x) + c], expected[k][c], tolerance) << "x " << x << " c " << c;
            }
        }
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(image[4 * (y * w + w - 1) + c], 0);
        }
    }
}

TEST_F(ImageProcessorTest, FailingEglFallsBackToTheCpuPasses) {
    // Both calls below must meet the failure, so the fault is set before the processor exists.
    platform::testing::InjectFault("eglInitialize", {0, 0, std::nullopt});
    const Bytes mask = RandomMask(40, 30, 3);
    const Bytes texture = RandomTexture(40, 30, 4);
    Bytes blurred(mask.size(), 0);
    Bytes near = texture;
    Bytes wide(texture.size(), 0);
    ImageProcessor processor;
    EXPECT_TRUE(processor.ProcessMask(mask.data(), blurred.data(), 40, 30));
    EXPECT_TRUE(processor.ProcessForeground(near.data(), wide.data(), 40, 30, true));
    EXPECT_TRUE(Logged("ImageProcessor eglInitialize fail!"));
    EXPECT_TRUE(Logged("ImageProcessor SetupEGLEnv fail!"));
    Bytes expected(mask.size(), 0);
    // With no GPU involved the results must equal the reference byte for byte, ties included.
    ImageBlurReference::BlurMask(mask.data(), expected.data(), 40, 30, 20);
    EXPECT_EQ(blurred, expected);
    Bytes expectedNear(texture.size(), 0);
    Bytes expectedWide(texture.size(), 0);
    ImageBlurReference::FillColor(texture.data(), expectedNear.data(), 40, 30, 4);
    ImageBlurReference::FillColor(texture.data(), expectedWide.data(), 40, 30, 15);
    EXPECT_EQ(near, expectedNear);
    EXPECT_EQ(wide, expectedWide);
}

TEST_F(ImageProcessorTest, BrokenShaderIsReported) {
    ImageProcessor processor;
    // Compiling needs a current GL context, which the Process calls are not here to set up.
    ASSERT_TRUE(processor.SetupEGLEnv());
    EXPECT_FALSE(processor.CompileShader("#version 310 es\nthis is not a shader\n"));
    EXPECT_TRUE(Logged("ImageProcessor compiling shader failed!"));
    EXPECT_TRUE(Logged("ImageProcessor load fragment shader failed!"));
    EXPECT_TRUE(Logged("ImageProcessor blur program compiles failed!"));
    // A shader without the uniforms the passes set cannot be driven.
    EXPECT_FALSE(processor.CompileShader(
        "#version 310 es\nprecision mediump float;\nout vec4 fragColor;\nvoid main() { fragColor = vec4(1.0); }\n"));
    EXPECT_TRUE(Logged("ImageProcessor get handler failed!"));
}

TEST_F(ImageProcessorTest, TwoProcessorsOnOneThreadEachUseTheirContext) {
    const Bytes src = RandomMask(50, 20, 9);
    Bytes expected(src.size(), 0);
    ImageBlurReference::BlurMask(src.data(), expected.data(), 50, 20, 20);
    ImageProcessor first;
    ImageProcessor second;
    // In the second round each processor runs after the other has used the thread. As a thread has
    // one current context, a processor that did not make its own current again would draw with the
    // other's objects.
    for (int round = 0; round < 2; ++round) {
        for (ImageProcessor *processor : {&first, &second}) {
            Bytes dst(src.size(), 0);
            ASSERT_TRUE(processor->ProcessMask(src.data(), dst.data(), 50, 20));
            EXPECT_EQ(dst, expected);
        }
    }
    EXPECT_FALSE(GpuFailed());
}

TEST_F(ImageProcessorTest, LifetimeIsLogged) {
    { ImageProcessor processor; }
    EXPECT_TRUE(Logged("ImageProcessor constructor."));
    EXPECT_TRUE(Logged("ImageProcessor destructor."));
}

TEST_F(ImageProcessorTest, RejectsEmptyInput) {
    ImageProcessor processor;
    uint8_t byte = 0;
    // Covers a null source, a width of 0, and a missing wide buffer when the last argument asks
    // for that fill. The one-byte buffer is enough because each call must return before touching
    // pixels.
    EXPECT_FALSE(processor.ProcessMask(nullptr, &byte, 1, 1));
    EXPECT_FALSE(processor.ProcessMask(&byte, &byte, 0, 1));
    EXPECT_FALSE(processor.ProcessForeground(&byte, nullptr, 1, 1, true));
}

}  // namespace
