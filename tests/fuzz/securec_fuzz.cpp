// The bounds-checked copies and formatters with arbitrary sizes, offsets and overlaps: a call either
// copies exactly what it was asked to or reports an error, and never writes past the destination's
// destMax bytes (guard bytes around it and AddressSanitizer around the buffer).
#include <securec.h>

#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_input.h"

namespace {

constexpr size_t kBuffer = 512;
constexpr uint8_t kGuard = 0xA5;

using Copy = int (*)(void *, size_t, const void *, size_t);
const Copy kCopies[] = {memcpy_s, memcpy_sOptAsm, memcpy_sOptTc};

// A size near the interesting edges: small, near the buffer, or huge.
size_t SizeFrom(fuzz_input::Reader &in) {
    const uint8_t pick = in.Byte();
    switch (pick % 4) {
        case 0:
            return in.Byte();
        case 1:
            return in.Word() % (2 * kBuffer);
        case 2:
            return static_cast<size_t>(-1) - in.Byte();
        default:
            return (static_cast<size_t>(1) << (31 + in.Byte() % 33)) - in.Byte() % 3;
    }
}

int Print(char *dest, size_t destMax, size_t count, bool truncated, const char *fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const int written =
        truncated ? vsnprintf_truncated_s(dest, destMax, fmt, args) : vsnprintf_s(dest, destMax, count, fmt, args);
    va_end(args);
    return written;
}

void CheckGuards(const std::vector<uint8_t> &buffer, size_t begin, size_t end) {
    for (size_t i = 0; i < buffer.size(); ++i) {
        if ((i < begin || i >= end) && buffer[i] != kGuard) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_input::Reader in(data, size);
    const uint8_t op = in.Byte();
    std::vector<uint8_t> buffer(kBuffer, kGuard);
    const size_t destOffset = in.Word() % kBuffer;
    // destMax never exceeds the real destination: the contract every caller keeps.
    const size_t destMax = SizeFrom(in) % (kBuffer - destOffset + 1);
    uint8_t *dest = buffer.data() + destOffset;
    if (op % 2 == 0) {
        // A copy from a separate source, or from the same buffer (overlapping or not).
        std::vector<uint8_t> source = in.Rest();
        source.resize(kBuffer, 0x5A);
        const bool sameBuffer = (op & 2) != 0;
        const size_t sourceOffset = sameBuffer ? (op >> 2) * 8 % kBuffer : 0;
        const uint8_t *src = sameBuffer ? buffer.data() + sourceOffset : source.data();
        const size_t sourceRoom = kBuffer - sourceOffset;
        size_t count = size > 0 ? data[size - 1] % (sourceRoom + 1) : 0;
        if ((op & 0x80) != 0) {
            count = SizeFrom(in);
        }
        const std::vector<uint8_t> before(src, src + (count <= sourceRoom ? count : 0));
        const int result = kCopies[(op >> 4) % 3](dest, destMax, src, count);
        if (result == 0) {
            if (count > destMax || count > sourceRoom ||
                (!before.empty() && std::memcmp(dest, before.data(), before.size()) != 0)) {
                std::abort();
            }
        }
        if (!sameBuffer) {
            CheckGuards(buffer, destOffset, destOffset + destMax);
        }
        return 0;
    }
    // A formatted text of a string and a number from the input.
    const int number = in.Int32();
    const size_t count = SizeFrom(in);
    std::string text(reinterpret_cast<const char *>(data), size);
    text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
    char *out = reinterpret_cast<char *>(dest);
    const int written =
        Print(destMax == 0 ? nullptr : out, destMax, count, (op & 2) != 0, "%s|%d", text.c_str(), number);
    if (written >= 0 && static_cast<size_t>(written) >= destMax) {
        std::abort();
    }
    CheckGuards(buffer, destOffset, destOffset + destMax);
    return 0;
}
