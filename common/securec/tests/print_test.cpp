// The bounds-checked print functions: overflow policies, parameter checks and the formatter's conversions.
#include <gtest/gtest.h>

#include <climits>
#include <cstdarg>
#include <cstdint>
#include <string>
#include <vector>

#include "securec.h"

namespace {

// What one print call returned together with the text it left, so a test can check both after the
// buffer is gone.
struct Printed {
    int result;
    std::string text;
};

// size bytes of destination, pre-filled with 'X' so a missing clear or terminator shows.
Printed Truncated(size_t size, const char *format, ...) {
    // A size of 0 still gets one real byte, so data() points at storage that strnlen may read; the
    // call under test receives the original 0.
    std::vector<char> buffer(size == 0 ? 1 : size, 'X');
    va_list args;
    va_start(args, format);
    const int result = vsnprintf_truncated_s(buffer.data(), size, format, args);
    va_end(args);
    // The search for the terminator stops at the buffer's end, so a missing one yields a text full
    // of 'X' instead of a read past the storage.
    return {result, std::string(buffer.data(), strnlen(buffer.data(), buffer.size()))};
}

// Counterpart of Truncated for vsnprintf_s; size and count are passed separately so that either
// one can be the tighter limit.
Printed Counted(size_t size, size_t count, const char *format, ...) {
    std::vector<char> buffer(size == 0 ? 1 : size, 'X');
    va_list args;
    va_start(args, format);
    const int result = vsnprintf_s(buffer.data(), size, count, format, args);
    va_end(args);
    return {result, std::string(buffer.data(), strnlen(buffer.data(), buffer.size()))};
}

TEST(SecurePrint, TruncatedKeepsWhatFits) {
    // Five bytes hold four characters and the terminator; the result is the number kept (4), not
    // the length of the full text (7).
    const Printed printed = Truncated(5, "abcdefg");
    EXPECT_EQ(printed.text, "abcd");
    EXPECT_EQ(printed.result, 4);
}

TEST(SecurePrint, TruncatedExactFitIsNotTruncation) {
    // Four characters plus the terminator fill all 5 bytes. The result equals that of the
    // truncated case above, so the return value alone does not tell the two apart.
    const Printed printed = Truncated(5, "%s", "abcd");
    EXPECT_EQ(printed.text, "abcd");
    EXPECT_EQ(printed.result, 4);
}

TEST(SecurePrint, CountedOverflowOfTheDestinationClearsIt) {
    // count (10) is not below the size (5), so the destination is the limit and overflowing it
    // discards the text.
    const Printed printed = Counted(5, 10, "abcdefg");
    EXPECT_EQ(printed.text, "");
    EXPECT_EQ(printed.result, -1);
}

TEST(SecurePrint, CountedLimitKeepsTheFirstCountCharacters) {
    // The size (10) exceeds count (3), so the formatter gets 4 bytes and its truncated text is
    // kept, though the call still returns -1.
    const Printed printed = Counted(10, 3, "abcdefg");
    EXPECT_EQ(printed.text, "abc");
    EXPECT_EQ(printed.result, -1);
    // Exactly count characters is a success: "ab1" has 3, and the length is returned.
    const Printed fits = Counted(10, 3, "ab%d", 1);
    EXPECT_EQ(fits.text, "ab1");
    EXPECT_EQ(fits.result, 3);
}

TEST(SecurePrint, RefusesBadSizesAndNullArguments) {
    EXPECT_EQ(Truncated(0, "a").result, -1);
    EXPECT_EQ(Counted(0, 0, "a").result, -1);
    char buffer[4] = "xyz";
    // An empty argument list is enough because each call below is refused by the parameter checks
    // before any argument is fetched.
    va_list none{};
    EXPECT_EQ(vsnprintf_truncated_s(buffer, size_t{1} << 31, "a", none), -1);
    EXPECT_EQ(buffer[0], 'x');  // an unusable size leaves the destination alone
    EXPECT_EQ(vsnprintf_s(buffer, sizeof buffer, size_t{1} << 31, "a", none), -1);
    EXPECT_EQ(buffer[0], '\0');  // a usable destination is cleared
    EXPECT_EQ(vsnprintf_truncated_s(nullptr, 4, "a", none), -1);
    // The previous clear is undone first; otherwise the last check would pass without the call
    // having written anything.
    buffer[0] = 'x';
    EXPECT_EQ(vsnprintf_truncated_s(buffer, sizeof buffer, nullptr, none), -1);
    EXPECT_EQ(buffer[0], '\0');
}

// One table row. printed is filled by a real print call while the table is being built, so the
// formatting has already happened when the test body compares it with expected.
struct Case {
    const char *name;
    Printed printed;
    Printed expected;
};

// GoogleTest finds this overload by argument type and shows the row's name instead of dumping the
// bytes of the struct.
void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class Conversions : public ::testing::TestWithParam<Case> {};

TEST_P(Conversions, MatchTheirText) {
    const Case &c = GetParam();
    EXPECT_EQ(c.printed.text, c.expected.text) << c.name;
    EXPECT_EQ(c.printed.result, c.expected.result) << c.name;
}

// The longest expected text has 20 characters, so no row is truncated and a -1 in the table comes
// from a format error.
constexpr size_t kRoom = 64;
// Typed constants give the variadic call an argument of the pointer type that the conversion
// reads.
const void *const kNullPointer = nullptr;
const char *const kNullText = nullptr;

// Some rows worked through: "%5.3d" first extends 7 to "007" and then pads to width 5; "%hhd"
// reduces 257 to 257 - 256 = 1, and "%hu" reduces 65537 to 1; a negative star width means left
// alignment, so -4 with 7 gives "7   "; a negative star precision counts as none given. Refused
// rows expect "" even where "ab" precedes the bad conversion, because an error clears the output
// already produced. Tests are named by index, since the row names contain spaces, which GoogleTest
// does not accept in test names.
INSTANTIATE_TEST_SUITE_P(
    Table, Conversions,
    ::testing::Values(Case{"width and precision", Truncated(kRoom, "%5.3d", 7), {5, "  007"}},
                      Case{"left string", Truncated(kRoom, "%-6s", "ab"), {6, "ab    "}},
                      Case{"zero with precision 0", Truncated(kRoom, "%.0d", 0), {0, ""}},
                      Case{"alternate hex", Truncated(kRoom, "%#x", 255), {4, "0xff"}},
                      Case{"alternate hex of 0", Truncated(kRoom, "%#x", 0), {1, "0"}},
                      Case{"alternate octal", Truncated(kRoom, "%#o", 8), {3, "010"}},
                      Case{"zero padding after the sign", Truncated(kRoom, "%05d", -42), {5, "-0042"}},
                      Case{"zero flag ignored when left", Truncated(kRoom, "%-05d", 42), {5, "42   "}},
                      Case{"negative star width", Truncated(kRoom, "%*d", -4, 7), {4, "7   "}},
                      Case{"negative star precision", Truncated(kRoom, "%.*d", -1, 7), {1, "7"}},
                      Case{"char size", Truncated(kRoom, "%hhd", 257), {1, "1"}},
                      Case{"short size", Truncated(kRoom, "%hu", 65537), {1, "1"}},
                      Case{"64-bit minimum", Truncated(kRoom, "%I64d", INT64_MIN), {20, "-9223372036854775808"}},
                      Case{"32-bit", Truncated(kRoom, "%I32u", 4294967295u), {10, "4294967295"}},
                      Case{
                          "long long", Truncated(kRoom, "%llu", 18446744073709551615ull), {20, "18446744073709551615"}},
                      Case{"size_t", Truncated(kRoom, "%zu", size_t{42}), {2, "42"}},
                      Case{"plus and space", Truncated(kRoom, "%+d % d", 3, 4), {5, "+3  4"}},
                      Case{"upper hex", Truncated(kRoom, "%#X", 0xabu), {4, "0XAB"}},
                      Case{"null pointer", Truncated(kRoom, "%p", kNullPointer), {5, "(nil)"}},
                      Case{"pointer", Truncated(kRoom, "%p", reinterpret_cast<const void *>(0x1f)), {4, "0x1f"}},
                      Case{"null string", Truncated(kRoom, "%s", kNullText), {6, "(null)"}},
                      Case{"string precision", Truncated(kRoom, "%.2s", "abc"), {2, "ab"}},
                      Case{"character", Truncated(kRoom, "%3c", 'z'), {3, "  z"}},
                      Case{"wide character", Truncated(kRoom, "%lc", static_cast<wint_t>(L'q')), {1, "q"}},
                      Case{"wide string", Truncated(kRoom, "%ls", L"ab"), {2, "ab"}},
                      Case{"upper wide string", Truncated(kRoom, "%S", L"cd"), {2, "cd"}},
                      Case{"percent", Truncated(kRoom, "100%%"), {4, "100%"}},
                      Case{"exponent", Truncated(kRoom, "%.2e", 12345.678), {8, "1.23e+04"}},
                      Case{"fixed default precision", Truncated(kRoom, "%f", 0.5), {8, "0.500000"}},
                      Case{"fixed star width", Truncated(kRoom, "%*.1f", 6, -2.25), {6, "  -2.2"}},
                      Case{"long double", Truncated(kRoom, "%.3Lf", 1.5L), {5, "1.500"}},
                      Case{"n refused", Truncated(kRoom, "ab%n", nullptr), {-1, ""}},
                      Case{"a refused", Truncated(kRoom, "ab%a", 1.0), {-1, ""}},
                      Case{"I before s refused", Truncated(kRoom, "ab%Is", "x"), {-1, ""}},
                      Case{"trailing percent refused", Truncated(kRoom, "ab%"), {-1, ""}},
                      Case{"second dot refused", Truncated(kRoom, "%.2.3d", 1), {-1, ""}},
                      Case{"width at the limit refused", Truncated(kRoom, "%214748361d", 1), {-1, ""}},
                      Case{"star width at the limit refused", Truncated(kRoom, "%*d", 214748361, 1), {-1, ""}},
                      Case{"float precision at the limit refused", Truncated(kRoom, "%.214748012f", 1.0), {-1, ""}}),
    [](const ::testing::TestParamInfo<Case> &info) { return "case" + std::to_string(info.index); });

TEST(SecurePrint, IntegerPrecisionStopsAt512Digits) {
    // The buffer has room for all 600 digits, so the 512 comes from the formatter's own limit: 511
    // zeros and the digit 1, reported as an ordinary length and not as an error.
    const Printed printed = Truncated(1024, "%.600d", 1);
    EXPECT_EQ(printed.result, 512);
    EXPECT_EQ(printed.text, std::string(511, '0') + "1");
}

}  // namespace
