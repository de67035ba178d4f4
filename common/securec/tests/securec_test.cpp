/*
 * Runs three bounds-checked copy functions through the same tests and compares whole buffers, not
 * just the destination, with an expected image. One suite crosses each function with a table of
 * argument errors and boundary cases, checking the return code and whether the destination was
 * left alone, zeroed or filled. A second suite sweeps sizes, alignments and destMax values for
 * valid copies. Both take their functions from kImpls, whose limitsDestMax flag selects the
 * expectations for the variant that tolerates an oversized destMax. A final test checks the
 * version query.
 */
#include "securec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using CopyFn = int (*)(void *, size_t, const void *, size_t);

// A function under test. The flag picks the expected column in the edge cases and adds a third
// destMax mode to the size sweep.
struct CopyImpl {
    const char *name;
    CopyFn fn;
    bool limitsDestMax;  // false when an oversized destMax still lets a valid copy through
};

// Both parameterised suites draw from this table, so a row added here is run through the edge
// cases and the sweep. The names become parts of test names and must stay unique, made of letters,
// digits and underscores.
const CopyImpl kImpls[] = {
    {"memcpy_s", memcpy_s, true},
    {"memcpy_sOptAsm", memcpy_sOptAsm, true},
    {"memcpy_sOptTc", memcpy_sOptTc, false},
};

void PrintTo(const CopyImpl &impl, std::ostream *os) { *os << impl.name; }

// The largest destMax that all the functions accept, 2^31 - 1; kTooLarge is the first value beyond
// it.
constexpr size_t kMaxAccepted = 0x7FFFFFFF;
constexpr size_t kTooLarge = kMaxAccepted + 1;
constexpr size_t kHuge = std::numeric_limits<size_t>::max();

// Returns the index of the first byte where the two buffers differ, or -1 when they are equal.
std::ptrdiff_t FirstMismatch(const std::vector<unsigned char> &actual, const std::vector<unsigned char> &expected) {
    // Only the common length is compared here; a difference in length is handled after the loop.
    for (size_t i = 0; i < actual.size() && i < expected.size(); ++i) {
        if (actual[i] != expected[i]) {
            return static_cast<std::ptrdiff_t>(i);
        }
    }
    // When one buffer is a prefix of the other, the shorter length is reported: sizes 3 and 5 with
    // equal first bytes give 3.
    return actual.size() == expected.size() ? -1
                                            : static_cast<std::ptrdiff_t>(std::min(actual.size(), expected.size()));
}

// ---------------------------------------------------------------------------------------------------------------
// Argument checks and error handling. Every case works inside one patterned arena, so the guard bytes around the
// destination and the source are checked along with the destination itself.

enum class After { kUntouched, kZeroed, kCopied };

// The expected return code and the expected state of the destination, checked together because a
// right code can come with a wrong write.
struct Outcome {
    int code;
    After after;
};

// Real offsets are never negative (the smallest in the table is kDest - 10 = 22), so -1 is free to
// stand for a null pointer.
constexpr std::ptrdiff_t kNull = -1;
constexpr std::ptrdiff_t kDest = 32;  // usual destination offset in the arena
constexpr std::ptrdiff_t kSrc = 96;   // usual source offset, far from the destination
constexpr size_t kArenaSize = 160;

// One call described by offsets into the arena instead of pointers, so the table can be constant
// and each test can build its own arena. A row expecting kZeroed needs a non-null destination with
// destOffset + destMax inside kArenaSize, because the whole destMax is cleared.
struct EdgeCase {
    const char *name;
    std::ptrdiff_t destOffset;  // kNull for a null pointer
    std::ptrdiff_t srcOffset;   // kNull for a null pointer
    size_t destMax;
    size_t count;
    Outcome limited;  // memcpy_s and memcpy_sOptAsm
    // Differs from limited when destMax is over the limit but the copy is otherwise valid: this
    // variant copies, while the same destMax with a zero count, an overlap or a null source still
    // gives the range error.
    Outcome tc;       // memcpy_sOptTc
};

// The rows also fix which error wins when several apply: a bad destMax comes before a null
// destination, a null source before a count over destMax, and that before an overlap. For example,
// destMax 10, count 11 and a source one byte further on expects kTooLong, not kOverlap.
constexpr Outcome kCopied{SECUREC_OK, After::kCopied};
// Success without a write, for a zero count or for a source equal to the destination.
constexpr Outcome kNothing{SECUREC_OK, After::kUntouched};
constexpr Outcome kRange{SECUREC_ERR_RANGE, After::kUntouched};
constexpr Outcome kNullDest{SECUREC_ERR_INVALID, After::kUntouched};
constexpr Outcome kNullSrc{SECUREC_ERR_INVALID_RESET, After::kZeroed};
constexpr Outcome kTooLong{SECUREC_ERR_RANGE_RESET, After::kZeroed};
// A single shared byte is enough: with count 10 the destination covers offsets 32 to 41, so a
// source at 41 overlaps while one at 42 is merely adjacent and is copied.
constexpr Outcome kOverlap{SECUREC_ERR_OVERLAP_RESET, After::kZeroed};

// Columns: name, destination offset, source offset, destMax, count, outcome of memcpy_s and memcpy_sOptAsm, outcome of
// memcpy_sOptTc.
const EdgeCase kEdgeCases[] = {
    {"PlainCopy", kDest, kSrc, 20, 10, kCopied, kCopied},
    {"CountEqualsDestMax", kDest, kSrc, 10, 10, kCopied, kCopied},
    {"CountZero", kDest, kSrc, 10, 0, kNothing, kNothing},
    {"DestEqualsSrc", kDest, kDest, 20, 10, kNothing, kNothing},
    {"SrcStartsWhereDestEnds", kDest, kDest + 10, 10, 10, kCopied, kCopied},
    {"DestStartsWhereSrcEnds", kDest, kDest - 10, 20, 10, kCopied, kCopied},
    {"SrcIsDestPlusOne", kDest, kDest + 1, 20, 10, kOverlap, kOverlap},
    {"DestIsSrcPlusOne", kDest, kDest - 1, 20, 10, kOverlap, kOverlap},
    {"SrcOverlapsLastDestByte", kDest, kDest + 9, 10, 10, kOverlap, kOverlap},
    {"DestOverlapsLastSrcByte", kDest, kDest - 9, 10, 10, kOverlap, kOverlap},
    {"CountOneOverDestMax", kDest, kSrc, 10, 11, kTooLong, kTooLong},
    {"CountOverDestMaxBeatsOverlap", kDest, kDest + 1, 10, 11, kTooLong, kTooLong},
    {"DestMaxZero", kDest, kSrc, 0, 0, kRange, kRange},
    {"DestMaxZeroWithCount", kDest, kSrc, 0, 5, kRange, kRange},
    {"DestMaxAtLimit", kDest, kSrc, kMaxAccepted, 10, kCopied, kCopied},
    {"DestMaxOverLimit", kDest, kSrc, kTooLarge, 10, kRange, kCopied},
    {"DestMaxHuge", kDest, kSrc, kHuge, 10, kRange, kCopied},
    {"DestMaxOverLimitCountZero", kDest, kSrc, kTooLarge, 0, kRange, kRange},
    {"DestMaxOverLimitOverlap", kDest, kDest + 1, kTooLarge, 10, kRange, kRange},
    {"DestMaxOverLimitNullSrc", kDest, kNull, kTooLarge, 10, kRange, kRange},
    {"NullSrc", kDest, kNull, 8, 8, kNullSrc, kNullSrc},
    {"NullSrcCountZero", kDest, kNull, 8, 0, kNullSrc, kNullSrc},
    {"NullSrcBeatsCountOverDestMax", kDest, kNull, 8, 20, kNullSrc, kNullSrc},
    {"NullDest", kNull, kSrc, 8, 8, kNullDest, kNullDest},
    {"NullDestAndSrc", kNull, kNull, 8, 8, kNullDest, kNullDest},
    {"NullDestDestMaxZero", kNull, kSrc, 0, 8, kRange, kRange},
    {"NullDestDestMaxOverLimit", kNull, kSrc, kTooLarge, 8, kRange, kRange},
};

void PrintTo(const EdgeCase &c, std::ostream *os) { *os << c.name; }

class EdgeCaseTest : public ::testing::TestWithParam<std::tuple<CopyImpl, EdgeCase>> {};

// Makes the call inside a patterned arena, applies the expected effect to a copy of the original
// bytes, and compares the two in full, so a stray write before or after the destination also
// fails.
TEST_P(EdgeCaseTest, ReturnsCodeAndLeavesDestinationAsExpected) {
    const CopyImpl &impl = std::get<0>(GetParam());
    const EdgeCase &c = std::get<1>(GetParam());
    const Outcome &want = impl.limitsDestMax ? c.limited : c.tc;

    std::vector<unsigned char> arena(kArenaSize);
    for (size_t i = 0; i < arena.size(); ++i) {
        // With 160 bytes the values run from 64 to 223 without repeating, so bytes copied from a
        // wrong offset show up too.
        arena[i] = static_cast<unsigned char>(0x40 + i % 160);  // never 0, so zeroing always shows
    }
    const std::vector<unsigned char> original = arena;

    void *dest = c.destOffset == kNull ? nullptr : arena.data() + c.destOffset;
    const void *src = c.srcOffset == kNull ? nullptr : arena.data() + c.srcOffset;
    EXPECT_EQ(impl.fn(dest, c.destMax, src, c.count), want.code);

    std::vector<unsigned char> expected = original;
    switch (want.after) {
        case After::kUntouched:
            break;
        case After::kZeroed:
            // A reset clears destMax bytes, not count: in a row with destMax 10 and count 11, ten
            // bytes become zero.
            std::memset(expected.data() + c.destOffset, 0, c.destMax);
            break;
        case After::kCopied:
            // Reads from the untouched snapshot, so the expectation does not depend on what the
            // call did to the arena.
            std::memcpy(expected.data() + c.destOffset, original.data() + c.srcOffset, c.count);
            break;
    }
    const std::ptrdiff_t at = FirstMismatch(arena, expected);
    // The message operands are evaluated only on failure, when at is a real index; on success
    // arena[-1] is never formed.
    EXPECT_EQ(at, -1) << "arena byte " << at << " is " << int{arena[at]} << ", expected " << int{expected[at]};
}

// Yields names such as memcpy_s_PlainCopy; the function name is needed because each row runs once
// per function.
std::string EdgeCaseName(const ::testing::TestParamInfo<EdgeCaseTest::ParamType> &info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(MemcpyFamily, EdgeCaseTest,
                         ::testing::Combine(::testing::ValuesIn(kImpls), ::testing::ValuesIn(kEdgeCases)),
                         EdgeCaseName);

// ---------------------------------------------------------------------------------------------------------------
// Valid copies of many sizes at every alignment pairing, checked byte for byte against a plain copy. The sizes cross
// the boundary between the size-specific routines and the block copy.

constexpr size_t kGuard = 16;
constexpr size_t kMaxOffset = 8;  // offsets 0..8 from a 16-byte boundary, so both-aligned and mixed pairs occur
constexpr size_t kSlack = 3;      // extra room inside destMax that the copy must not write
constexpr unsigned char kDestFill = 0xEE;

// Ascending order matters: the sweep takes back() as the maximum when it sizes its buffers, so a
// larger size placed earlier would overrun them.
std::vector<size_t> SweepSizes() {
    std::vector<size_t> sizes;
    for (size_t n = 1; n <= 70; ++n) {
        sizes.push_back(n);
    }
    for (size_t n : {127, 128, 255, 1000, 4099}) {
        sizes.push_back(n);
    }
    return sizes;
}

// A heap buffer with a 16-byte aligned working area surrounded by guard bytes.
class GuardedBuffer {
public:
    // The extra 16 bytes absorb the alignment shift of at most 15, so a full guard remains behind
    // the area.
    explicit GuardedBuffer(size_t size) : storage_(size + 2 * kGuard + 16) {
        const auto addr = reinterpret_cast<std::uintptr_t>(storage_.data());
        // Skips the guard and then moves up to the next 16-byte boundary. With addr % 16 == 8 the
        // shift is 8 and base_ is 24; for an aligned address the outer modulo turns 16 into 0 and
        // base_ stays 16.
        base_ = kGuard + (16 - addr % 16) % 16;
    }
    unsigned char *Area() { return storage_.data() + base_; }
    // Exposes the guards along with the area, so comparisons cover both. Resizing the vector
    // through this reference could move the storage and lose the alignment computed in the
    // constructor.
    std::vector<unsigned char> &Bytes() { return storage_; }
    size_t Base() const { return base_; }

private:
    std::vector<unsigned char> storage_;
    // An index into storage_, not a pointer, so the same position can be used in a separate vector
    // of expected bytes.
    size_t base_ = 0;
};

class SizeSweepTest : public ::testing::TestWithParam<CopyImpl> {};

// For each size, offset pair and destMax mode, the whole destination buffer must match an image
// made with std::memcpy, and the source must be unchanged.
TEST_P(SizeSweepTest, MatchesPlainCopyAndKeepsGuards) {
    const CopyImpl &impl = GetParam();
    const std::vector<size_t> sizes = SweepSizes();
    const size_t maxSize = sizes.back();

    GuardedBuffer srcBuf(maxSize + kMaxOffset);
    for (size_t i = 0; i < srcBuf.Bytes().size(); ++i) {
        // Values stay within 1 to 200, below the fill value 238, so an uncopied byte cannot pass
        // for a copied one. As 37 and 200 share no factor, the pattern repeats only after 200
        // bytes, which exposes copies shifted by a few bytes.
        srcBuf.Bytes()[i] = static_cast<unsigned char>(1 + (i * 37) % 200);  // never equal to kDestFill
    }
    const std::vector<unsigned char> srcOriginal = srcBuf.Bytes();

    GuardedBuffer destBuf(maxSize + kMaxOffset + kSlack);
    std::vector<unsigned char> expected(destBuf.Bytes().size());

    std::vector<size_t> destMaxExtras = {0, kSlack};
    for (size_t count : sizes) {
        for (size_t destOff = 0; destOff <= kMaxOffset; ++destOff) {
            for (size_t srcOff = 0; srcOff <= kMaxOffset; ++srcOff) {
                // destMaxExtras has two entries, for modes 0 and 1; mode 2 takes the oversized
                // value and does not index it.
                for (int mode = 0; mode < (impl.limitsDestMax ? 2 : 3); ++mode) {
                    // Modes: destMax == count, destMax with slack, and (no-limit variant only) an oversized destMax.
                    const size_t destMax = mode == 2 ? kTooLarge : count + destMaxExtras[mode];
                    // Refilled for every call; otherwise correct bytes from the previous round
                    // could hide ones this call failed to write.
                    std::fill(destBuf.Bytes().begin(), destBuf.Bytes().end(), kDestFill);
                    std::fill(expected.begin(), expected.end(), kDestFill);
                    std::memcpy(expected.data() + destBuf.Base() + destOff, srcBuf.Area() + srcOff, count);

                    const int rc = impl.fn(destBuf.Area() + destOff, destMax, srcBuf.Area() + srcOff, count);

                    const std::ptrdiff_t at = FirstMismatch(destBuf.Bytes(), expected);
                    // The assertions stop the sweep at its first failure, so one defect does not
                    // produce thousands of messages.
                    ASSERT_EQ(rc, SECUREC_OK) << "count " << count << " destOff " << destOff << " srcOff " << srcOff
                                              << " destMax " << destMax;
                    // The reported position is relative to the destination: a negative number is a
                    // write in front of it, and count or more is a write behind the copied range.
                    ASSERT_EQ(at, -1) << "count " << count << " destOff " << destOff << " srcOff " << srcOff
                                      << " destMax " << destMax << ": byte "
                                      << at - static_cast<std::ptrdiff_t>(destBuf.Base() + destOff)
                                      << " relative to dest differs";
                    ASSERT_EQ(srcBuf.Bytes(), srcOriginal) << "source modified, count " << count;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(MemcpyFamily, SizeSweepTest, ::testing::ValuesIn(kImpls),
                         [](const ::testing::TestParamInfo<CopyImpl> &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------------------

TEST(GetQxSecureCVersionTest, StoresVersionNumberAndReturnsConstantBanner) {
    unsigned short version = 0;
    const char *banner = GetQxSecureCVersion(&version);
    // High byte 5 and low byte 11, matching the V5.11 in the banner.
    EXPECT_EQ(version, 0x050B);
    ASSERT_NE(banner, nullptr);
    EXPECT_GT(std::strlen(banner), 0u);
    // Compares pointers, not text: a null argument is accepted and the same constant string comes
    // back.
    EXPECT_EQ(GetQxSecureCVersion(nullptr), banner);
}

}  // namespace
