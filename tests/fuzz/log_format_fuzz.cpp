// The log formatter on arbitrary format text: flags, widths, precisions, length modifiers and the
// privacy specifiers, with literal text and "%%" between them. The arguments must match the
// conversions (as every caller's do), so each input picks one kind of argument and the text only holds
// conversions of that kind, at most eight, each given its argument.
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "log_capture.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

constexpr int kArguments = 8;
constexpr size_t kMaxText = 4095;

std::string Format(const char *fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = platform::FormatLogText(fmt, args);
    va_end(args);
    return text;
}

struct Kind {
    const char *conversions;  // the conversions that take this kind of argument
    const char *lengths[4];   // the length modifiers that keep it, "" first
};

const Kind kKinds[] = {
    {"di", {"", "hh", "h", ""}},  // int (char and short promote to int)
    {"ouxX", {"", "hh", "h", ""}}, {"di", {"ll", "ll", "ll", "ll"}}, {"fFeEgGaA", {"", "", "", ""}},
    {"s", {"", "", "", ""}},       {"p", {"", "", "", ""}},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_input::Reader in(data, size);
    const size_t kind = in.Byte() % (sizeof kKinds / sizeof kKinds[0]);
    const Kind &k = kKinds[kind];
    std::string fmt;
    int conversions = 0;
    while (!in.Empty()) {
        const uint8_t op = in.Byte();
        if (op < 160 || conversions == kArguments) {
            // Literal text; '%' only as "%%".
            const char c = static_cast<char>(op < 32 ? ' ' + op : op);
            fmt += c == '%' ? "%%" : std::string(1, c);
            continue;
        }
        fmt += '%';
        if (op & 1) {
            fmt += (op & 2) ? "{public}" : "{private}";
        }
        static const char kFlags[] = "-+ #0";
        for (uint8_t flags = in.Byte(), i = 0; i < 5; ++i) {
            if (flags & (1 << i)) fmt += kFlags[i];
        }
        if (op & 4) fmt += std::to_string(in.Byte() % 64);
        if (op & 8) fmt += "." + std::to_string(in.Byte() % 64);
        fmt += k.lengths[in.Byte() % 4];
        const size_t count = std::char_traits<char>::length(k.conversions);
        fmt += k.conversions[in.Byte() % count];
        ++conversions;
    }
    std::string text;
    switch (kind) {
        case 0:
        case 1:
            text = Format(fmt.c_str(), -1, 0, 1, 65, 0x7fffffff, -0x7fffffff - 1, 255, 42);
            break;
        case 2:
            text = Format(fmt.c_str(), -1LL, 0LL, 1LL << 62, -(1LL << 62), 7LL, 9LL, 11LL, 13LL);
            break;
        case 3:
            text = Format(fmt.c_str(), 0.0, -0.0, 1e308, -1e-308, 3.5, __builtin_inf(), __builtin_nan(""), 1e-320);
            break;
        case 4:
            text = Format(fmt.c_str(), "", "a", "%s%d%n", "long text here", "\xff\xfe", "x", "yy", "zzz");
            break;
        default:
            text = Format(fmt.c_str(), nullptr, &text, &fmt, &in, nullptr, &text, &fmt, &in);
            break;
    }
    if (text.size() > kMaxText) {
        std::abort();
    }
    return 0;
}
