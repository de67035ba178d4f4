/*
 * Exercises the pixel store beneath the native handles: which shapes are accepted and how many
 * bytes they take, allocation faults, the lock count, copying from a BGRA source, and scaling in
 * place. Most expectations sit in case tables, and a scoped trace names the row that failed.
 * Refusals are told apart by code, so the order in which shape, size and allocation are checked is
 * part of what is pinned down. BgraRows builds source bytes for a store, while Numbered builds a
 * finished store whose bytes reveal their own coordinates.
 */
#include "pixel/pixel_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

#include "pixel/pixel_convert.h"
#include "pixel/pixel_scale.h"
#include "platform/testing.h"

namespace {

namespace pt = platform::testing;
using platform::PixelStoreRef;
using platform::ShapeCheck;

class PixelStoreTest : public ::testing::Test {
protected:
    // Faults are armed by name outside the fixture, so one left unspent by an earlier test could
    // otherwise fail an allocation in the next.
    void SetUp() override { pt::Reset(); }
};

TEST_F(PixelStoreTest, ShapesGiveStrideAndByteCount) {
    struct Case {
        int32_t format, width, height;
        uint32_t rowStride;  // 0: tight
        uint32_t wantStride;
        size_t wantBytes;
    };
    // A tight stride is width times bytes per pixel, so 5 pixels of format 5 give 15. Formats 8
    // and 9 count one byte per pixel in the stride but half as much again in the total: 6 x 4
    // gives 24 + 12 = 36. An explicit stride is kept as given and its padding is counted: 13 x 3 =
    // 39.
    const Case cases[] = {
        {3, 1, 1, 0, 4, 4},
        {3, 3, 5, 0, 12, 60},
        {4, 7, 1, 0, 28, 28},
        {2, 7, 3, 0, 14, 42},
        {5, 5, 2, 0, 15, 30},
        {6, 9, 1, 0, 9, 9},
        {3, 3, 2, 16, 16, 32},
        {5, 3, 3, 13, 13, 39},
        {6, 1, 1, 64, 64, 64},
        {8, 4, 2, 0, 4, 12},
        {9, 6, 4, 0, 6, 36},
        {8, 2, 2, 0, 2, 6},
        {6, 32767, 1, 0, 32767, 32767},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << " " << c.width << "x" << c.height << " stride "
                                        << c.rowStride);
        PixelStoreRef store = platform::AllocatePixelStore(c.width, c.height, c.format, 2, c.rowStride);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->width, c.width);
        EXPECT_EQ(store->height, c.height);
        EXPECT_EQ(store->format, c.format);
        EXPECT_EQ(store->alphaType, 2);
        EXPECT_EQ(store->rowStride, c.wantStride);
        EXPECT_EQ(store->byteCount, c.wantBytes);
        EXPECT_EQ(store->colorSpace, 0);
        EXPECT_EQ(store->lockCount, 0);
        // A new store has to be zero over its whole byteCount, row padding included.
        const std::vector<uint8_t> zeros(c.wantBytes, 0);
        EXPECT_EQ(std::memcmp(store->bytes.get(), zeros.data(), zeros.size()), 0);
    }
}

TEST_F(PixelStoreTest, RefusesBadShapes) {
    struct Case {
        int32_t format, width, height;
        uint32_t rowStride;
        ShapeCheck want;
    };
    // Bad covers an unknown format, a side outside 1 to 32767, a stride below the tight one (11 <
    // 3 x 4) and an odd side in formats 8 and 9. Too large is a valid shape with too many bytes:
    // 32767 x 4 x 8193 is just above 1 GiB, while 8192 such rows would equal the accepted row's
    // count. In the format 9 row, width x height alone stays under 1 GiB and the extra half takes
    // it over.
    const Case cases[] = {
        {0, 2, 2, 0, ShapeCheck::kBad},
        {1, 2, 2, 0, ShapeCheck::kBad},
        {7, 2, 2, 0, ShapeCheck::kBad},
        {10, 2, 2, 0, ShapeCheck::kBad},
        {3, 0, 2, 0, ShapeCheck::kBad},
        {3, 2, 0, 0, ShapeCheck::kBad},
        {3, -1, 2, 0, ShapeCheck::kBad},
        {3, 32768, 1, 0, ShapeCheck::kBad},
        {3, 1, 32768, 0, ShapeCheck::kBad},
        {3, 3, 1, 11, ShapeCheck::kBad},
        {8, 3, 2, 0, ShapeCheck::kBad},
        {9, 4, 3, 0, ShapeCheck::kBad},
        {8, 1, 1, 0, ShapeCheck::kBad},
        {3, 32767, 8193, 0, ShapeCheck::kTooLarge},
        {6, 1, 32767, 40000, ShapeCheck::kTooLarge},
        {6, 1, 32767, 32768, ShapeCheck::kOk},  // 1 GiB - 32 KiB
        {9, 32766, 32766, 0, ShapeCheck::kTooLarge},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << " " << c.width << "x" << c.height << " stride "
                                        << c.rowStride);
        size_t bytes = 0;
        EXPECT_EQ(platform::CheckStoreShape(c.width, c.height, c.format, c.rowStride, &bytes), c.want);
        // Only the bad rows go on to the allocator, so the accepted row does not really reserve
        // almost 1 GiB.
        if (c.want == ShapeCheck::kBad) {
            EXPECT_EQ(platform::AllocatePixelStore(c.width, c.height, c.format, 0, c.rowStride), nullptr);
        }
    }
}

TEST_F(PixelStoreTest, AllocFaultFailsTheArmedCallsOnly) {
    // The fault's fields are the calls to let through, the calls to fail and an optional code.
    // Here the first allocation passes, the second fails and the third finds the fault used up.
    pt::InjectFault("alloc", {1, 1, std::nullopt});
    EXPECT_NE(platform::AllocatePixelStore(2, 2, 3, 0), nullptr);
    EXPECT_EQ(platform::AllocatePixelStore(2, 2, 3, 0), nullptr);
    EXPECT_NE(platform::AllocatePixelStore(2, 2, 3, 0), nullptr);

    int failure = 0;
    // An empty fault fails the next call with the caller's own allocation code, here -2. A code
    // inside the fault, such as 77 below, replaces it.
    pt::InjectFault("alloc", {});
    EXPECT_EQ(platform::CreatePixelStore(2, 2, 3, 0, 0, true, {-1, -3, -2}, &failure), nullptr);
    EXPECT_EQ(failure, -2);
    pt::InjectFault("alloc", {0, 1, 77});
    EXPECT_EQ(platform::CreatePixelStore(2, 2, 3, 0, 0, true, {-1, -3, -2}, &failure), nullptr);
    EXPECT_EQ(failure, 77);
    // A refused shape fails before allocating, so it does not use up the fault.
    pt::InjectFault("alloc", {});
    EXPECT_EQ(platform::CreatePixelStore(3, 2, 8, 0, 0, true, {-1, -3, -2}, &failure), nullptr);
    EXPECT_EQ(failure, -1);
    EXPECT_EQ(platform::CreatePixelStore(32767, 32767, 3, 0, 0, true, {-1, -3, -2}, &failure), nullptr);
    EXPECT_EQ(failure, -3);
    // The fault is still armed after the two refusals and strikes the first shape that gets as far
    // as allocating.
    EXPECT_EQ(platform::CreatePixelStore(1, 1, 3, 0, 0, true, {-1, -3, -2}, &failure), nullptr);
    EXPECT_EQ(failure, -2);
}

TEST_F(PixelStoreTest, LocksCountUpAndDown) {
    PixelStoreRef store = platform::AllocatePixelStore(1, 1, 3, 0);
    // Unlocking at zero must be refused without touching the count. If it dropped to -1, the next
    // lock would bring it to 0 and a locked store would look free.
    EXPECT_FALSE(platform::UnlockPixels(*store));
    EXPECT_EQ(platform::LockPixels(*store), store->bytes.get());
    // Locks nest: a second lock returns the same address, and it takes two unlocks to free the
    // store.
    EXPECT_EQ(platform::LockPixels(*store), store->bytes.get());
    EXPECT_EQ(store->lockCount, 2);
    EXPECT_TRUE(platform::UnlockPixels(*store));
    EXPECT_TRUE(platform::UnlockPixels(*store));
    EXPECT_FALSE(platform::UnlockPixels(*store));
    EXPECT_EQ(store->lockCount, 0);
}

// BGRA pixels b, g, r, a with four different channels; the padding bytes must never reach the store.
std::vector<uint8_t> BgraRows(uint32_t width, uint32_t height, uint32_t rowStride) {
    // 0xEE lies outside the channel values for the widths used here, since red, the highest, ends
    // at 0xEC for x = 36. A padding byte copied by mistake therefore fails the comparison.
    std::vector<uint8_t> rows(size_t{rowStride} * height, 0xEE);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            uint8_t *p = &rows[y * rowStride + 4 * x];
            p[0] = static_cast<uint8_t>(x + 1);         // B
            p[1] = static_cast<uint8_t>(y + 0x40);      // G
            p[2] = static_cast<uint8_t>(x * 3 + 0x80);  // R
            p[3] = static_cast<uint8_t>(0xC0 + x % 7);  // A
        }
    }
    return rows;
}

TEST_F(PixelStoreTest, BgraSourceBecomesRgbaOrStaysBgra) {
    struct Case {
        uint32_t width, height, rowStride;
    };
    // Odd widths, a single pixel, a long contiguous run (vector body and tail) and padded source rows.
    const Case cases[] = {{1, 1, 4}, {3, 2, 12}, {37, 3, 148}, {5, 3, 24}, {1, 2, 9}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " stride " << c.rowStride);
        const std::vector<uint8_t> src = BgraRows(c.width, c.height, c.rowStride);
        // Format 3 exchanges bytes 0 and 2 of each pixel and format 4 keeps them. Source pixel (1,
        // 0) is 02 40 83 C1, which becomes 83 40 02 C1 in format 3.
        for (int32_t format : {3, 4}) {
            PixelStoreRef store;
            ASSERT_EQ(platform::StoreFromBgraSource(c.width, c.height, format, 3, src.data(), src.size(), c.rowStride,
                                                    &store),
                      0);
            EXPECT_EQ(store->format, format);
            EXPECT_EQ(store->alphaType, 3);
            EXPECT_EQ(store->rowStride, 4 * c.width);
            for (uint32_t y = 0; y < c.height; ++y) {
                for (uint32_t x = 0; x < c.width; ++x) {
                    const uint8_t *in = &src[y * c.rowStride + 4 * x];
                    // Source and store each use their own stride, as the store is tight whatever
                    // the source was: with 5 pixels and a source stride of 24, row 1 starts at
                    // byte 24 in the source and at byte 20 in the store.
                    const uint8_t *out = store->bytes.get() + y * store->rowStride + 4 * x;
                    if (format == 3) {
                        EXPECT_EQ(out[0], in[2]);
                        EXPECT_EQ(out[2], in[0]);
                    } else {
                        EXPECT_EQ(out[0], in[0]);
                        EXPECT_EQ(out[2], in[2]);
                    }
                    EXPECT_EQ(out[1], in[1]);
                    EXPECT_EQ(out[3], in[3]);
                }
            }
        }
    }
}

TEST_F(PixelStoreTest, BgraSourceRefusals) {
    const std::vector<uint8_t> src(64, 1);
    struct Case {
        uint32_t width, height;
        int32_t format;
        size_t len;
        // Signed, so that a negative stride can be passed and seen to be refused.
        int64_t rowStride;
    };
    // Only formats 3 and 4 are accepted as targets. The length must cover stride x height in full,
    // last row's padding included: 24 x 3 = 72 is refused for 64 bytes, although the last pixel
    // would end at byte 56.
    const Case cases[] = {
        {2, 2, 2, 64, 8}, {2, 2, 5, 64, 8}, {2, 2, 0, 64, 8},  {0, 2, 3, 64, 8},     {2, 0, 3, 64, 8},
        {2, 2, 3, 64, 7}, {2, 2, 3, 15, 8}, {2, 2, 3, 64, -8}, {32768, 1, 3, 64, 8}, {2, 3, 3, 64, 24},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " format " << c.format << " len " << c.len
                                        << " stride " << c.rowStride);
        PixelStoreRef store;
        EXPECT_EQ(platform::StoreFromBgraSource(c.width, c.height, c.format, 0, src.data(), c.len, c.rowStride, &store),
                  -1);
        EXPECT_EQ(store, nullptr);
    }
    PixelStoreRef store;
    EXPECT_EQ(platform::StoreFromBgraSource(2, 2, 3, 0, nullptr, 64, 8, &store), -1);
    // The exact length rowStride x height is enough.
    EXPECT_EQ(platform::StoreFromBgraSource(2, 2, 3, 0, src.data(), 16, 8, &store), 0);
    pt::InjectFault("alloc", {});
    // Emptied first, so that the null check below shows the failed call stored nothing.
    store.reset();
    EXPECT_EQ(platform::StoreFromBgraSource(2, 2, 3, 0, src.data(), 16, 8, &store), -2);
    EXPECT_EQ(store, nullptr);
}

TEST_F(PixelStoreTest, ScaledSides) {
    struct Case {
        int32_t side;
        float scale;
        int32_t want;
    };
    // A product of 1.5 becomes 2, and one below 1 becomes 1, as with 4 x 0.12 = 0.48. The upper
    // limit applies to the result: 16383 x 2 = 32766 passes and 16384 x 2 = 32768 gives -1.
    const Case cases[] = {
        {10, 0.5f, 5}, {3, 0.5f, 2},   {1, 0.1f, 1},    {5, 0.3f, 2},      {7, 2.0f, 14},     {4, 0.12f, 1},
        {9, 1.0f, 9},  {10, 0.0f, -1}, {10, -1.0f, -1}, {20000, 2.0f, -1}, {16384, 2.0f, -1}, {16383, 2.0f, 32766},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(platform::ScaledSide(c.side, c.scale), c.want) << c.side << " x " << c.scale;
    }
    // NaN makes every ordered comparison false, so a plain test for scale <= 0 would let it
    // through.
    EXPECT_EQ(platform::ScaledSide(10, std::numeric_limits<float>::quiet_NaN()), -1);
    EXPECT_EQ(platform::ScaledSide(10, std::numeric_limits<float>::infinity()), -1);
}

// In order: the code for a bad shape or argument, for too large, and for a failed allocation.
constexpr platform::StoreFailureCodes kCodes{-1, -3, -2};

// Each pixel's first byte is x + 16 y; the rest are its copies with an offset, so any mix-up shows.
PixelStoreRef Numbered(int32_t width, int32_t height, int32_t format, uint32_t rowStride = 0) {
    PixelStoreRef store = platform::AllocatePixelStore(width, height, format, 1, rowStride);
    const int32_t bpp = platform::BytesPerPixel(format);
    std::memset(store->bytes.get(), 0xEE, store->byteCount);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            for (int32_t b = 0; b < bpp; ++b) {
                // The sum wraps at 256: pixel (3, 1) of a four-byte format holds 19, 119, 219, 63.
                // First bytes stay distinct while the width is at most 16 and the height at most
                // 16.
                store->bytes[y * store->rowStride + x * bpp + b] = static_cast<uint8_t>(x + 16 * y + 100 * b);
            }
        }
    }
    return store;
}

TEST_F(PixelStoreTest, ScaleSamplesNearestAtPixelCentres) {
    struct Case {
        int32_t format, width, height;
        uint32_t rowStride;
        float sx, sy;
        int32_t wantWidth, wantHeight;
        std::vector<int> wantFirstBytes;  // x + 16 y of the sampled source pixels, row by row
    };
    // The source column is (x + 0.5) x old width / new width, rounded down, and rows work alike.
    // Going from 4 to 2 columns gives 1 and 3, which in row 1 are 17 and 19. The ratio uses the
    // real sides, not the scale: 3 columns at 0.5 become 2, so the first sample is 0.5 x 3 / 2 =
    // 0.75, column 0, where dividing by 0.5 would pick column 1.
    const Case cases[] = {
        {3, 4, 2, 0, 0.5f, 0.5f, 2, 1, {17, 19}},
        {6, 2, 1, 0, 2.0f, 2.0f, 4, 2, {0, 0, 1, 1, 0, 0, 1, 1}},
        {5, 3, 3, 11, 0.5f, 1.0f, 2, 3, {0, 2, 16, 18, 32, 34}},
        {2, 5, 1, 0, 0.6f, 1.0f, 3, 1, {0, 2, 4}},
        {4, 3, 1, 0, 0.01f, 0.01f, 1, 1, {1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << " " << c.width << "x" << c.height);
        PixelStoreRef store = Numbered(c.width, c.height, c.format, c.rowStride);
        ASSERT_EQ(platform::ScaleStore(*store, c.sx, c.sy, kCodes), 0);
        const int32_t bpp = platform::BytesPerPixel(c.format);
        EXPECT_EQ(store->width, c.wantWidth);
        EXPECT_EQ(store->height, c.wantHeight);
        // The result is tight even when the source was padded, as in the row with stride 11.
        EXPECT_EQ(store->rowStride, static_cast<uint32_t>(c.wantWidth * bpp));
        EXPECT_EQ(store->byteCount, static_cast<size_t>(c.wantWidth * c.wantHeight * bpp));
        EXPECT_EQ(store->alphaType, 1);
        std::vector<int> first;
        for (int32_t i = 0; i < c.wantWidth * c.wantHeight; ++i) {
            first.push_back(store->bytes[i * bpp]);
            for (int32_t b = 1; b < bpp; ++b) {
                // The other bytes must come from the same source pixel as the first one, so a copy
                // that mixes neighbouring pixels is caught.
                EXPECT_EQ(store->bytes[i * bpp + b], static_cast<uint8_t>(store->bytes[i * bpp] + 100 * b));
            }
        }
        EXPECT_EQ(first, c.wantFirstBytes);
    }
}

TEST_F(PixelStoreTest, ScaleRefusalsLeaveTheStoreAsItWas) {
    PixelStoreRef yuv = platform::AllocatePixelStore(4, 4, 8, 0);
    EXPECT_EQ(platform::ScaleStore(*yuv, 0.5f, 0.5f, kCodes), -1);
    EXPECT_EQ(yuv->width, 4);

    PixelStoreRef store = Numbered(4, 4, 3);
    const uint8_t *before = store->bytes.get();
    platform::LockPixels(*store);
    // A locked store has given out its address, so it may not be scaled until the lock is
    // returned.
    EXPECT_EQ(platform::ScaleStore(*store, 0.5f, 0.5f, kCodes), -1);
    platform::UnlockPixels(*store);
    EXPECT_EQ(platform::ScaleStore(*store, 0.0f, 0.5f, kCodes), -1);
    EXPECT_EQ(platform::ScaleStore(*store, 0.5f, std::numeric_limits<float>::infinity(), kCodes), -1);
    // 4 x 10000 exceeds the side limit and is reported as too large, unlike the zero and infinite
    // scales, which are bad arguments.
    EXPECT_EQ(platform::ScaleStore(*store, 10000.0f, 1.0f, kCodes), -3);
    pt::InjectFault("alloc", {});
    EXPECT_EQ(platform::ScaleStore(*store, 0.5f, 0.5f, kCodes), -2);
    EXPECT_EQ(store->width, 4);
    EXPECT_EQ(store->bytes.get(), before);
    // Pixel 5 of the 4 x 4 image is (1, 1), so its first byte is still 1 + 16 = 17.
    EXPECT_EQ(store->bytes[5 * 4], 17);
}

}  // namespace
