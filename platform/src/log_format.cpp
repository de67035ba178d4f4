// printf-style formatting with HiLog's privacy specifiers. Each conversion is formatted alone with
// snprintf, so arguments are consumed with exactly the type the conversion names.
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "log_capture.h"

namespace platform {
namespace {

constexpr size_t kMaxLogText = 4095;

enum class Length { kNone, kHH, kH, kL, kLL, kZ, kJ, kT, kBigL };

struct Spec {
    std::string flagsWidthPrecision;  // copied into the single-conversion format
    Length length = Length::kNone;
    char conversion = 0;
    bool widthFromArg = false;
    bool precisionFromArg = false;
    bool isPrivate = false;
    size_t end = 0;  // index just past the conversion character
};

bool IsFlag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0'; }

// Parses the conversion starting at fmt[pos] == '%'. Returns false for a malformed one.
bool ParseSpec(const char *fmt, size_t pos, Spec *spec) {
    size_t i = pos + 1;
    if (fmt[i] == '{') {
        const char *close = std::strchr(fmt + i, '}');
        if (close == nullptr) {
            return false;
        }
        std::string word(fmt + i + 1, close);
        if (word == "public") {
            spec->isPrivate = false;
        } else if (word == "private") {
            spec->isPrivate = true;
        } else {
            return false;
        }
        i = static_cast<size_t>(close - fmt) + 1;
    }
    while (IsFlag(fmt[i])) {
        spec->flagsWidthPrecision += fmt[i++];
    }
    if (fmt[i] == '*') {
        spec->widthFromArg = true;
        spec->flagsWidthPrecision += fmt[i++];
    } else {
        while (fmt[i] >= '0' && fmt[i] <= '9') {
            spec->flagsWidthPrecision += fmt[i++];
        }
    }
    if (fmt[i] == '.') {
        spec->flagsWidthPrecision += fmt[i++];
        if (fmt[i] == '*') {
            spec->precisionFromArg = true;
            spec->flagsWidthPrecision += fmt[i++];
        } else {
            while (fmt[i] >= '0' && fmt[i] <= '9') {
                spec->flagsWidthPrecision += fmt[i++];
            }
        }
    }
    switch (fmt[i]) {
        case 'h':
            spec->length = fmt[i + 1] == 'h' ? Length::kHH : Length::kH;
            i += spec->length == Length::kHH ? 2 : 1;
            break;
        case 'l':
            spec->length = fmt[i + 1] == 'l' ? Length::kLL : Length::kL;
            i += spec->length == Length::kLL ? 2 : 1;
            break;
        case 'z':
            spec->length = Length::kZ;
            ++i;
            break;
        case 'j':
            spec->length = Length::kJ;
            ++i;
            break;
        case 't':
            spec->length = Length::kT;
            ++i;
            break;
        case 'L':
            spec->length = Length::kBigL;
            ++i;
            break;
        default:
            break;
    }
    const char c = fmt[i];
    if (c == '\0' || std::strchr("diouxXcspfFeEgGaA", c) == nullptr) {
        return false;  // %n and unknown conversions stay text
    }
    spec->conversion = c;
    spec->end = i + 1;
    return true;
}

const char *LengthText(Length length) {
    switch (length) {
        case Length::kHH:
            return "hh";
        case Length::kH:
            return "h";
        case Length::kL:
            return "l";
        case Length::kLL:
            return "ll";
        case Length::kZ:
            return "z";
        case Length::kJ:
            return "j";
        case Length::kT:
            return "t";
        case Length::kBigL:
            return "L";
        case Length::kNone:
            break;
    }
    return "";
}

template <typename T>
std::string FormatOne(const std::string &single, const Spec &spec, int width, int precision, T value) {
    char buffer[kMaxLogText + 1];
    int written;
    if (spec.widthFromArg && spec.precisionFromArg) {
        written = std::snprintf(buffer, sizeof(buffer), single.c_str(), width, precision, value);
    } else if (spec.widthFromArg) {
        written = std::snprintf(buffer, sizeof(buffer), single.c_str(), width, value);
    } else if (spec.precisionFromArg) {
        written = std::snprintf(buffer, sizeof(buffer), single.c_str(), precision, value);
    } else {
        written = std::snprintf(buffer, sizeof(buffer), single.c_str(), value);
    }
    return written < 0 ? std::string() : std::string(buffer);
}

// Consumes the conversion's argument(s); returns the text it prints.
std::string FormatArgument(const Spec &spec, va_list &args) {
    const int width = spec.widthFromArg ? va_arg(args, int) : 0;
    const int precision = spec.precisionFromArg ? va_arg(args, int) : 0;
    const std::string single = "%" + spec.flagsWidthPrecision + LengthText(spec.length) + spec.conversion;
    std::string text;
    switch (spec.conversion) {
        case 'd':
        case 'i':
            switch (spec.length) {
                case Length::kL:
                    text = FormatOne(single, spec, width, precision, va_arg(args, long));
                    break;
                case Length::kLL:
                    text = FormatOne(single, spec, width, precision, va_arg(args, long long));
                    break;
                case Length::kZ:
                    text = FormatOne(single, spec, width, precision, va_arg(args, std::ptrdiff_t));
                    break;
                case Length::kJ:
                    text = FormatOne(single, spec, width, precision, va_arg(args, intmax_t));
                    break;
                case Length::kT:
                    text = FormatOne(single, spec, width, precision, va_arg(args, std::ptrdiff_t));
                    break;
                default:
                    text = FormatOne(single, spec, width, precision, va_arg(args, int));
                    break;
            }
            break;
        case 'o':
        case 'u':
        case 'x':
        case 'X':
            switch (spec.length) {
                case Length::kL:
                    text = FormatOne(single, spec, width, precision, va_arg(args, unsigned long));
                    break;
                case Length::kLL:
                    text = FormatOne(single, spec, width, precision, va_arg(args, unsigned long long));
                    break;
                case Length::kZ:
                    text = FormatOne(single, spec, width, precision, va_arg(args, size_t));
                    break;
                case Length::kJ:
                    text = FormatOne(single, spec, width, precision, va_arg(args, uintmax_t));
                    break;
                case Length::kT:
                    text = FormatOne(single, spec, width, precision, va_arg(args, std::ptrdiff_t));
                    break;
                default:
                    text = FormatOne(single, spec, width, precision, va_arg(args, unsigned int));
                    break;
            }
            break;
        case 'c':
            text = FormatOne(single, spec, width, precision, va_arg(args, int));
            break;
        case 's': {
            const char *value = va_arg(args, const char *);
            text = FormatOne(single, spec, width, precision, value == nullptr ? "(null)" : value);
            break;
        }
        case 'p':
            text = FormatOne(single, spec, width, precision, va_arg(args, void *));
            break;
        default:  // floating point
            if (spec.length == Length::kBigL) {
                text = FormatOne(single, spec, width, precision, va_arg(args, long double));
            } else {
                text = FormatOne(single, spec, width, precision, va_arg(args, double));
            }
            break;
    }
    return spec.isPrivate ? std::string("<private>") : text;
}

// Formats with the "C" locale for this thread only, so decimal points never follow the process locale.
class CLocaleScope {
public:
    CLocaleScope() : cLocale_(newlocale(LC_ALL_MASK, "C", nullptr)) {
        if (cLocale_ != nullptr) {
            previous_ = uselocale(cLocale_);
        }
    }
    ~CLocaleScope() {
        if (cLocale_ != nullptr) {
            uselocale(previous_);
            freelocale(cLocale_);
        }
    }
    CLocaleScope(const CLocaleScope &) = delete;
    CLocaleScope &operator=(const CLocaleScope &) = delete;

private:
    locale_t cLocale_;
    locale_t previous_ = nullptr;
};

}  // namespace

std::string FormatLogText(const char *fmt, va_list args) {
    CLocaleScope cLocale;
    std::string out;
    va_list cursor;
    va_copy(cursor, args);
    size_t pos = 0;
    while (fmt[pos] != '\0' && out.size() < kMaxLogText) {
        if (fmt[pos] != '%') {
            out += fmt[pos++];
            continue;
        }
        if (fmt[pos + 1] == '%') {
            out += '%';
            pos += 2;
            continue;
        }
        Spec spec;
        if (!ParseSpec(fmt, pos, &spec)) {
            out += fmt[pos++];
            continue;
        }
        out += FormatArgument(spec, cursor);
        pos = spec.end;
    }
    va_end(cursor);
    if (out.size() > kMaxLogText) {
        out.resize(kMaxLogText);
    }
    return out;
}

}  // namespace platform
