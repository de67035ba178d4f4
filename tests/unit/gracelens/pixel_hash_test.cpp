// The picture hash over bytes and the buffer size it may read.
#include "aesthetic/interface/pixel_hash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

TEST(PixelHash, KnownValues) {
    const std::vector<uint8_t> ordered = {1, 2, 3, 4};
    EXPECT_EQ(hashPixelBytes(ordered.data(), ordered.size()), 31810u);  // ((1*31+2)*31+3)*31+4
    const std::vector<uint8_t> zeros(4, 0);
    EXPECT_EQ(hashPixelBytes(zeros.data(), zeros.size()), 0u);
    const std::vector<uint8_t> high(7, 255);
    EXPECT_EQ(hashPixelBytes(high.data(), high.size()), 857218304u);  // wraps the modulus
    EXPECT_EQ(hashPixelBytes(nullptr, 0), 0u);
}

TEST(PixelHash, StaysBelowTheModulus) {
    std::vector<uint8_t> bytes(300000);
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<uint8_t>(i * 7 % 256);
    }
    const uint64_t hash = hashPixelBytes(bytes.data(), bytes.size());
    EXPECT_EQ(hash, 701561557u);
    EXPECT_LT(hash, kHashModulus);
}

TEST(PixelHash, BufferSizeFollowsTheStoredLayout) {
    struct Case {
        OhosPixelMapInfos infos;
        uint64_t bytes;
    };
    const Case cases[] = {
        {{10, 3, 48, 3}, 144},                    // padded RGBA rows
        {{10, 10, 10, 8}, 150},                   // NV21: luma plus half as much chroma
        {{10, 10, 10, 9}, 150},                   // NV12
        {{5, 2, 10, 2}, 20},                      // RGB_565
        {{32767, 32767, 131068, 3}, 4294705156},  // beyond 32 bits
    };
    for (const Case &c : cases) {
        EXPECT_EQ(pixelBufferBytes(c.infos), c.bytes) << c.infos.pixelFormat;
    }
}
