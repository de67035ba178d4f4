/*
 * Size-specific copy routines for small counts.
 *
 * Each count from 1 to kMaxUnrolledCopy has two routines: one for when both addresses are 8-byte aligned, which moves
 * the whole block as a single fixed-size copy, and one for any alignment, which moves the block as a fixed sequence
 * of 8, 4, 2 and 1 byte moves. Every routine writes exactly the bytes a plain copy would.
 */
#include <array>
#include <cstring>
#include <utility>

#include "memcpy_internal.h"

namespace securec {
namespace {

constexpr std::uintptr_t kWordAlignMask = 7;

using FixedCopy = void (*)(void *dest, const void *src);

template <size_t N>
void CopyAlignedBlock(void *dest, const void *src) {
    std::memcpy(__builtin_assume_aligned(dest, 8), __builtin_assume_aligned(src, 8), N);
}

template <size_t Width>
inline void Move(unsigned char *dest, const unsigned char *src) {
    std::memcpy(dest, src, Width);
}

template <size_t N>
void CopyMoves(void *dest, const void *src) {
    auto *d = static_cast<unsigned char *>(dest);
    const auto *s = static_cast<const unsigned char *>(src);
    constexpr size_t kWords = N / 8;
    for (size_t i = 0; i < kWords; ++i) {
        Move<8>(d + i * 8, s + i * 8);
    }
    size_t offset = kWords * 8;
    if constexpr (N % 8 >= 4) {
        Move<4>(d + offset, s + offset);
        offset += 4;
    }
    if constexpr (N % 4 >= 2) {
        Move<2>(d + offset, s + offset);
        offset += 2;
    }
    if constexpr (N % 2 == 1) {
        Move<1>(d + offset, s + offset);
    }
}

// Entry i of each table copies i + 1 bytes.
template <size_t... I>
constexpr std::array<FixedCopy, sizeof...(I)> MakeAlignedTable(std::index_sequence<I...>) {
    return {{&CopyAlignedBlock<I + 1>...}};
}

template <size_t... I>
constexpr std::array<FixedCopy, sizeof...(I)> MakeMovesTable(std::index_sequence<I...>) {
    return {{&CopyMoves<I + 1>...}};
}

constexpr auto kAlignedCopies = MakeAlignedTable(std::make_index_sequence<kMaxUnrolledCopy>{});
constexpr auto kMovesCopies = MakeMovesTable(std::make_index_sequence<kMaxUnrolledCopy>{});

}  // namespace

void CopyUnrolled(void *dest, const void *src, size_t count) {
    if (count > kMaxUnrolledCopy) {
        std::memcpy(dest, src, count);
        return;
    }
    if (count == 0) {
        return;
    }
    const bool wordAligned =
        ((reinterpret_cast<std::uintptr_t>(dest) | reinterpret_cast<std::uintptr_t>(src)) & kWordAlignMask) == 0;
    const FixedCopy copy = wordAligned ? kAlignedCopies[count - 1] : kMovesCopies[count - 1];
    copy(dest, src);
}

}  // namespace securec
