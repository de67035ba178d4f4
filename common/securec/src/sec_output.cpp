// The formatter: a state machine over the format text with its own integer, character and string
// conversions; floating-point conversions are handed to the C library one at a time.
#include "sec_output.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

enum State : uint8_t { kNormal, kPercent, kFlag, kWidth, kDot, kPrecision, kSize, kType, kInvalid };
enum CharClass : uint8_t { kOther, kPercentSign, kDotChar, kStar, kZero, kDigit, kFlagChar, kSizeChar, kTypeChar };

// Next state by character class (rows) and current state (columns normal ... type).
constexpr State kNext[9][8] = {
    /* other */ {kNormal, kInvalid, kInvalid, kInvalid, kInvalid, kInvalid, kInvalid, kNormal},
    /* %     */ {kPercent, kNormal, kInvalid, kInvalid, kInvalid, kInvalid, kInvalid, kPercent},
    /* .     */ {kNormal, kDot, kDot, kDot, kInvalid, kInvalid, kInvalid, kNormal},
    /* *     */ {kNormal, kWidth, kWidth, kInvalid, kPrecision, kInvalid, kInvalid, kNormal},
    /* 0     */ {kNormal, kFlag, kFlag, kWidth, kPrecision, kPrecision, kInvalid, kNormal},
    /* 1-9   */ {kNormal, kWidth, kWidth, kWidth, kPrecision, kPrecision, kInvalid, kNormal},
    /* flag  */ {kNormal, kFlag, kFlag, kFlag, kInvalid, kInvalid, kInvalid, kNormal},
    /* size  */ {kNormal, kSize, kSize, kSize, kSize, kSize, kSize, kNormal},
    /* type  */ {kNormal, kType, kType, kType, kType, kType, kType, kNormal},
};

struct ClassTable {
    CharClass of[256] = {};
    constexpr ClassTable() {
        of[static_cast<unsigned char>('%')] = kPercentSign;
        of[static_cast<unsigned char>('.')] = kDotChar;
        of[static_cast<unsigned char>('*')] = kStar;
        of[static_cast<unsigned char>('0')] = kZero;
        for (char c = '1'; c <= '9'; ++c) {
            of[static_cast<unsigned char>(c)] = kDigit;
        }
        for (char c : {' ', '#', '+', '-'}) {
            of[static_cast<unsigned char>(c)] = kFlagChar;
        }
        for (char c : {'I', 'L', 'N', 'Z', 'h', 'j', 'l', 'q', 't', 'w', 'z'}) {
            of[static_cast<unsigned char>(c)] = kSizeChar;
        }
        for (char c : {'C', 'E', 'F', 'G', 'S', 'X', 'c', 'd', 'e', 'f', 'g', 'i', 'o', 'p', 's', 'u', 'x'}) {
            of[static_cast<unsigned char>(c)] = kTypeChar;
        }
    }
};
constexpr ClassTable kClasses;

enum Flag : unsigned { kLeft = 1, kSign = 2, kSpace = 4, kAlternate = 8, kZeroPad = 16 };

enum class Size : uint8_t { kDefault, kChar, kShort, kLong, k64, k32, kIntMax, kSizeT, kPtrdiff };

constexpr int kMaxIntegerDigits = 512;
constexpr int kDefaultFloatPrecision = 6;
constexpr int kMaxFloatPrecision = 214748012;
constexpr int kMaxLongDoublePrecision = 214743389;
constexpr int kFloatExtra = 351;
constexpr int kLongDoubleExtra = 4974;
constexpr int kStackFloatBuffer = 512;

struct Spec {
    unsigned flags = 0;
    int width = 0;
    int precision = -1;  // -1: none given
    Size size = Size::kDefault;
    bool wide = false;
    bool narrow = false;  // "h" before c, C, s, S
    bool longDouble = false;
};

// The destination: `left` characters may still be written before the terminator's byte.
struct Out {
    char *cur;
    size_t left;
    bool truncated = false;

    bool Put(const char *text, size_t n) {
        if (n > left) {
            std::memcpy(cur, text, left);
            cur += left;
            left = 0;
            truncated = true;
            return false;
        }
        std::memcpy(cur, text, n);
        cur += n;
        left -= n;
        return true;
    }

    bool Fill(char c, size_t n) {
        if (n > left) {
            std::memset(cur, c, left);
            cur += left;
            left = 0;
            truncated = true;
            return false;
        }
        std::memset(cur, c, n);
        cur += n;
        left -= n;
        return true;
    }
};

// Writes prefix and text with the width's padding: left spaces, prefix, zeros, text, right spaces.
bool PutPadded(Out &out, const Spec &spec, const char *prefix, size_t prefixLen, const char *text, size_t textLen) {
    const size_t used = prefixLen + textLen;
    const size_t pad = static_cast<size_t>(spec.width) > used ? static_cast<size_t>(spec.width) - used : 0;
    const bool left = (spec.flags & kLeft) != 0;
    const bool zero = !left && (spec.flags & kZeroPad) != 0;
    if (!left && !zero && !out.Fill(' ', pad)) {
        return false;
    }
    if (!out.Put(prefix, prefixLen)) {
        return false;
    }
    if (zero && !out.Fill('0', pad)) {
        return false;
    }
    if (!out.Put(text, textLen)) {
        return false;
    }
    return !left || out.Fill(' ', pad);
}

int64_t ReadSigned(const Spec &spec, va_list &args) {
    switch (spec.size) {
        case Size::kChar:
            return static_cast<signed char>(va_arg(args, int));
        case Size::kShort:
            return static_cast<short>(va_arg(args, int));
        case Size::kLong:
            return va_arg(args, long);
        case Size::k64:
            return va_arg(args, long long);
        case Size::k32:
            return va_arg(args, int32_t);
        case Size::kIntMax:
            return va_arg(args, intmax_t);
        case Size::kSizeT:
            return static_cast<int64_t>(va_arg(args, ssize_t));
        case Size::kPtrdiff:
            return va_arg(args, ptrdiff_t);
        default:
            return va_arg(args, int);
    }
}

uint64_t ReadUnsigned(const Spec &spec, va_list &args) {
    switch (spec.size) {
        case Size::kChar:
            return static_cast<unsigned char>(va_arg(args, unsigned int));
        case Size::kShort:
            return static_cast<unsigned short>(va_arg(args, unsigned int));
        case Size::kLong:
            return va_arg(args, unsigned long);
        case Size::k64:
            return va_arg(args, unsigned long long);
        case Size::k32:
            return va_arg(args, uint32_t);
        case Size::kIntMax:
            return va_arg(args, uintmax_t);
        case Size::kSizeT:
            return va_arg(args, size_t);
        case Size::kPtrdiff:
            return static_cast<uint64_t>(va_arg(args, ptrdiff_t));
        default:
            return va_arg(args, unsigned int);
    }
}

bool PutInteger(Out &out, Spec spec, char type, va_list &args) {
    uint64_t magnitude = 0;
    const char *sign = "";
    if (type == 'd' || type == 'i') {
        const int64_t value = ReadSigned(spec, args);
        magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        if (value < 0) {
            sign = "-";
        } else if ((spec.flags & kSign) != 0) {
            sign = "+";
        } else if ((spec.flags & kSpace) != 0) {
            sign = " ";
        }
    } else {
        magnitude = ReadUnsigned(spec, args);
    }
    const unsigned base = type == 'o' ? 8 : (type == 'x' || type == 'X') ? 16 : 10;
    const char *digits = type == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    int precision = spec.precision < 0 ? 1 : spec.precision;
    if (spec.precision >= 0) {
        spec.flags &= ~static_cast<unsigned>(kZeroPad);
    }
    if (precision > kMaxIntegerDigits) {
        precision = kMaxIntegerDigits;
    }
    char buffer[kMaxIntegerDigits + 2];
    char *end = buffer + sizeof buffer;
    char *text = end;
    for (uint64_t rest = magnitude; rest != 0; rest /= base) {
        *--text = digits[rest % base];
    }
    while (end - text < precision) {
        *--text = '0';
    }
    if (type == 'o' && (spec.flags & kAlternate) != 0 && (text == end || *text != '0')) {
        *--text = '0';
    }
    const char *prefix = sign;
    if ((type == 'x' || type == 'X') && (spec.flags & kAlternate) != 0 && magnitude != 0) {
        prefix = type == 'x' ? "0x" : "0X";
    }
    return PutPadded(out, spec, prefix, std::strlen(prefix), text, static_cast<size_t>(end - text));
}

bool PutPointer(Out &out, Spec spec, va_list &args) {
    const auto value = reinterpret_cast<uintptr_t>(va_arg(args, void *));
    if (value == 0) {
        spec.flags &= ~static_cast<unsigned>(kZeroPad);
        return PutPadded(out, spec, "", 0, "(nil)", 5);
    }
    int precision = spec.precision < 0 ? 1 : spec.precision;
    if (precision > kMaxIntegerDigits) {
        precision = kMaxIntegerDigits;
    }
    char buffer[kMaxIntegerDigits + 2];
    char *end = buffer + sizeof buffer;
    char *text = end;
    for (uintptr_t rest = value; rest != 0; rest /= 16) {
        *--text = "0123456789abcdef"[rest % 16];
    }
    while (end - text < precision) {
        *--text = '0';
    }
    return PutPadded(out, spec, "0x", 2, text, static_cast<size_t>(end - text));
}

// One wide character as multibyte text; false when the locale cannot represent it.
bool WideToText(wchar_t wc, std::string *text) {
    char bytes[MB_LEN_MAX];
    const int n = std::wctomb(bytes, wc);
    if (n < 0) {
        return false;
    }
    text->append(bytes, static_cast<size_t>(n));
    return true;
}

// Returns false for a format error; truncation shows in out.truncated.
bool PutCharacter(Out &out, const Spec &spec, char type, va_list &args) {
    if ((type == 'C' || spec.wide) && !spec.narrow) {
        const auto wc = static_cast<wchar_t>(va_arg(args, wint_t));
        std::string text;
        if (!WideToText(wc, &text)) {
            return false;
        }
        PutPadded(out, spec, "", 0, text.data(), text.size());
        return true;
    }
    const char c = static_cast<char>(va_arg(args, int));
    PutPadded(out, spec, "", 0, &c, 1);
    return true;
}

bool PutString(Out &out, const Spec &spec, char type, va_list &args) {
    if ((type == 'S' || spec.wide) && !spec.narrow) {
        const wchar_t *wide = va_arg(args, const wchar_t *);
        if (wide == nullptr) {
            const size_t n = spec.precision >= 0 && spec.precision < 6 ? static_cast<size_t>(spec.precision) : 6;
            PutPadded(out, spec, "", 0, "(null)", n);
            return true;
        }
        std::string text;
        const size_t limit = spec.precision >= 0 ? static_cast<size_t>(spec.precision) : SIZE_MAX;
        for (; *wide != L'\0'; ++wide) {
            const size_t before = text.size();
            if (!WideToText(*wide, &text)) {
                return false;
            }
            if (text.size() > limit) {
                text.resize(before);
                break;
            }
        }
        PutPadded(out, spec, "", 0, text.data(), text.size());
        return true;
    }
    const char *narrow = va_arg(args, const char *);
    if (narrow == nullptr) {
        narrow = "(null)";
    }
    const size_t length =
        spec.precision >= 0 ? strnlen(narrow, static_cast<size_t>(spec.precision)) : std::strlen(narrow);
    PutPadded(out, spec, "", 0, narrow, length);
    return true;
}

// Floating point: the conversion alone goes to the C library with its width and precision.
bool PutFloat(Out &out, const Spec &spec, char type, va_list &args) {
    const int precision = spec.precision < 0 ? kDefaultFloatPrecision : spec.precision;
    if (precision >= (spec.longDouble ? kMaxLongDoublePrecision : kMaxFloatPrecision)) {
        return false;
    }
    size_t bufferSize = static_cast<size_t>(precision) + (spec.longDouble ? kLongDoubleExtra : kFloatExtra);
    if (static_cast<size_t>(spec.width) + 2 > bufferSize) {
        bufferSize = static_cast<size_t>(spec.width) + 2;
    }
    char conversion[16];
    char *c = conversion;
    *c++ = '%';
    for (const auto &[flag, text] :
         {std::pair{kLeft, '-'}, {kSign, '+'}, {kSpace, ' '}, {kAlternate, '#'}, std::pair{kZeroPad, '0'}}) {
        if ((spec.flags & flag) != 0) {
            *c++ = text;
        }
    }
    *c++ = '*';
    *c++ = '.';
    *c++ = '*';
    if (spec.longDouble) {
        *c++ = 'L';
    }
    *c++ = type;
    *c = '\0';

    char stackBuffer[kStackFloatBuffer];
    std::unique_ptr<char[]> heapBuffer;
    char *buffer = stackBuffer;
    if (bufferSize > sizeof stackBuffer) {
        heapBuffer.reset(new (std::nothrow) char[bufferSize]);
        if (heapBuffer == nullptr) {
            return false;
        }
        buffer = heapBuffer.get();
    }
    int written = 0;
    if (spec.longDouble) {
        written = std::snprintf(buffer, bufferSize, conversion, spec.width, precision, va_arg(args, long double));
    } else {
        written = std::snprintf(buffer, bufferSize, conversion, spec.width, precision, va_arg(args, double));
    }
    if (written > 0 && static_cast<size_t>(written) < bufferSize) {
        out.Put(buffer, static_cast<size_t>(written));
    }
    return true;
}

bool Convert(Out &out, const Spec &spec, char type, va_list &args) {
    switch (type) {
        case 'd':
        case 'i':
        case 'u':
        case 'o':
        case 'x':
        case 'X':
            PutInteger(out, spec, type, args);
            return true;
        case 'p':
            PutPointer(out, spec, args);
            return true;
        case 'c':
        case 'C':
            return PutCharacter(out, spec, type, args);
        case 's':
        case 'S':
            return PutString(out, spec, type, args);
        default:  // e, E, f, F, g, G
            return PutFloat(out, spec, type, args);
    }
}

bool IsIntegerType(char c) { return c == 'd' || c == 'i' || c == 'o' || c == 'u' || c == 'x' || c == 'X'; }

// Reads one size character (and the characters it pulls in: hh, ll, I64, I32). False for a bad size.
bool ReadSize(const char *&p, char c, Spec &spec) {
    switch (c) {
        case 'h':
            if (*p == 'h') {
                ++p;
                spec.size = Size::kChar;
            } else {
                spec.size = Size::kShort;
            }
            spec.narrow = true;
            return true;
        case 'l':
            if (*p == 'l') {
                ++p;
                spec.size = Size::k64;
            } else {
                spec.size = Size::kLong;
                spec.wide = true;
            }
            return true;
        case 'L':
        case 'q':
            spec.size = Size::k64;
            spec.longDouble = true;
            return true;
        case 'j':
            spec.size = Size::kIntMax;
            return true;
        case 'z':
        case 'Z':
            spec.size = Size::kSizeT;
            return true;
        case 't':
            spec.size = Size::kPtrdiff;
            return true;
        case 'w':
            spec.wide = true;
            return true;
        case 'N':
            return true;
        default:  // 'I'
            if (p[0] == '6' && p[1] == '4') {
                p += 2;
                spec.size = Size::k64;
            } else if (p[0] == '3' && p[1] == '2') {
                p += 2;
                spec.size = Size::k32;
            } else if (IsIntegerType(*p)) {
                spec.size = Size::k64;
            } else {
                return false;
            }
            return true;
    }
}

// Adds one digit to a width or precision; false once it reaches the limit.
bool AddDigit(int &value, char c) {
    value = value * 10 + (c - '0');
    return value < SECUREC_MAX_WIDTH_LEN;
}

int Format(Out &out, const char *format, va_list &args) {
    State state = kNormal;
    Spec spec;
    const char *p = format;
    while (*p != '\0') {
        if (state == kNormal || state == kType) {
            // Plain text up to the next conversion in one piece.
            const char *percent = std::strchr(p, '%');
            const size_t run = percent == nullptr ? std::strlen(p) : static_cast<size_t>(percent - p);
            if (run > 0) {
                state = kNormal;
                if (!out.Put(p, run)) {
                    return SECUREC_PRINTF_TRUNCATE;
                }
                p += run;
                continue;
            }
        }
        const char c = *p++;
        const State next = kNext[kClasses.of[static_cast<unsigned char>(c)]][state];
        switch (next) {
            case kNormal:
                if (!out.Put(&c, 1)) {
                    return SECUREC_PRINTF_TRUNCATE;
                }
                break;
            case kPercent:
                spec = Spec{};
                break;
            case kFlag:
                spec.flags |= c == '-'   ? kLeft
                              : c == '+' ? kSign
                              : c == ' ' ? kSpace
                              : c == '#' ? kAlternate
                                         : kZeroPad;
                break;
            case kWidth:
                if (c == '*') {
                    const int width = va_arg(args, int);
                    if (width < 0) {
                        spec.flags |= kLeft;
                        if (width <= -SECUREC_MAX_WIDTH_LEN) {
                            return SECUREC_PRINTF_ERROR;
                        }
                        spec.width = -width;
                    } else {
                        spec.width = width;
                    }
                    if (spec.width >= SECUREC_MAX_WIDTH_LEN) {
                        return SECUREC_PRINTF_ERROR;
                    }
                } else if (!AddDigit(spec.width, c)) {
                    return SECUREC_PRINTF_ERROR;
                }
                break;
            case kDot:
                spec.precision = 0;
                break;
            case kPrecision:
                if (c == '*') {
                    const int precision = va_arg(args, int);
                    spec.precision = precision < 0 ? -1 : precision;
                    if (spec.precision >= SECUREC_MAX_WIDTH_LEN) {
                        return SECUREC_PRINTF_ERROR;
                    }
                } else if (!AddDigit(spec.precision, c)) {
                    return SECUREC_PRINTF_ERROR;
                }
                break;
            case kSize:
                if (!ReadSize(p, c, spec)) {
                    return SECUREC_PRINTF_ERROR;
                }
                break;
            case kType:
                if (!Convert(out, spec, c, args)) {
                    return SECUREC_PRINTF_ERROR;
                }
                if (out.truncated) {
                    return SECUREC_PRINTF_TRUNCATE;
                }
                break;
            default:
                return SECUREC_PRINTF_ERROR;
        }
        state = next;
    }
    return state == kNormal || state == kType ? 0 : SECUREC_PRINTF_ERROR;
}

}  // namespace

int SecVsnprintfImpl(char *string, size_t count, const char *format, va_list argList) {
    Out out{string, count - 1};
    va_list args;
    va_copy(args, argList);
    const int result = Format(out, format, args);
    va_end(args);
    if (result == SECUREC_PRINTF_ERROR) {
        string[0] = '\0';
        return SECUREC_PRINTF_ERROR;
    }
    *out.cur = '\0';
    if (result == SECUREC_PRINTF_TRUNCATE) {
        return SECUREC_PRINTF_TRUNCATE;
    }
    return static_cast<int>(out.cur - string);
}
