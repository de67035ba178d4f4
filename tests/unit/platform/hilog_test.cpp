// Logs through the OH_LOG macros and OH_LOG_Print, then reads the captured lines back from the
// test kit to check masking, formatting, length, level filtering and how many lines are kept. Each
// test starts with a Reset, so line counts and sequence numbers begin afresh. The domain and tag
// are defined ahead of the log header, whose macros use them for each line.
#define LOG_DOMAIN 0xFF00
#define LOG_TAG "HilogTest"
#include <gtest/gtest.h>
#include <hilog/log.h>

#include <cstdint>
#include <string>

#include "platform/testing.h"

namespace {

namespace pt = platform::testing;

class HilogTest : public ::testing::Test {
protected:
    void SetUp() override { pt::Reset(); }
};

// The marker tells a missing line from a line with empty text.
std::string LastText() {
    auto lines = pt::Logs();
    return lines.empty() ? std::string("<none>") : lines.back().text;
}

TEST_F(HilogTest, PrivateArgumentIsHiddenAndLineKeepsDomainTagLevel) {
    OH_LOG_INFO(LOG_APP, "%{public}s %{private}d", "a", 7);
    auto lines = pt::Logs();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "a <private>");
    EXPECT_EQ(lines[0].domain, 0xFF00u);
    EXPECT_EQ(lines[0].tag, "HilogTest");
    EXPECT_EQ(lines[0].level, LOG_INFO);
    EXPECT_EQ(lines[0].seq, 1u);
}

TEST_F(HilogTest, ConversionsConsumeTheirArgumentTypes) {
    // A private conversion must still consume its argument, or the next one would read garbage.
    OH_LOG_ERROR(LOG_APP, "%{private}lld|%{public}.2f|%s", static_cast<long long>(1) << 40, 2.5, "x");
    EXPECT_EQ(LastText(), "<private>|2.50|x");
    // %hhd keeps the low byte: 300 - 256 = 44.
    OH_LOG_ERROR(LOG_APP, "%5d|%-3u|%hhd|%zu|%x|%%|%c", 42, 7u, 300, size_t{9}, 255u, 'q');
    EXPECT_EQ(LastText(), "   42|7  |44|9|ff|%|q");
    // Each * takes an int from the arguments: width 4 pads the 1, and precision 2 cuts the text to
    // "ab".
    OH_LOG_ERROR(LOG_APP, "%*d|%.*s", 4, 1, 2, "abcdef");
    EXPECT_EQ(LastText(), "   1|ab");
}

TEST_F(HilogTest, MalformedAndUnsafeSpecifiersStayText) {
    const char *nullText = nullptr;
    // The malformed specifiers and %n take no argument, so the null pointer reaches the last %s.
    OH_LOG_WARN(LOG_APP, "%{public{d %n %{secret}s %s", nullText);
    EXPECT_EQ(LastText(), "%{public{d %n %{secret}s (null)");
}

TEST_F(HilogTest, TextIsCutAt4095Bytes) {
    std::string longText(5000, 'z');
    OH_LOG_DEBUG(LOG_APP, "%{public}s", longText.c_str());
    EXPECT_EQ(LastText().size(), 4095u);
}

TEST_F(HilogTest, NullFormatFailsAndNullTagIsEmpty) {
    EXPECT_EQ(OH_LOG_Print(LOG_APP, LOG_INFO, 1, "t", nullptr), -1);
    // The result is the length of the text, 3 for "abc".
    EXPECT_EQ(OH_LOG_Print(LOG_APP, LOG_INFO, 1, nullptr, "abc"), 3);
    EXPECT_EQ(pt::Logs().back().tag, "");
}

TEST_F(HilogTest, LoggableMinimumDropsLowerLevels) {
    pt::SetLoggable("HilogTest", LOG_WARN);
    EXPECT_FALSE(OH_LOG_IsLoggable(0xFF00, "HilogTest", LOG_INFO));
    OH_LOG_INFO(LOG_APP, "dropped");
    OH_LOG_WARN(LOG_APP, "kept");
    auto lines = pt::Logs();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "kept");
    pt::Reset();
    EXPECT_TRUE(OH_LOG_IsLoggable(0xFF00, "HilogTest", LOG_DEBUG));
}

TEST_F(HilogTest, CaptureKeepsTheLast65536LinesWithAGapInSeq) {
    // Logs 65546 lines, so the first 10 are dropped. The oldest one left has i = 10 and, as seq
    // starts at 1, seq 11.
    for (int i = 0; i < 65536 + 10; ++i) {
        OH_LOG_DEBUG(LOG_APP, "%d", i);
    }
    auto lines = pt::Logs();
    ASSERT_EQ(lines.size(), 65536u);
    EXPECT_EQ(lines.front().seq, 11u);
    EXPECT_EQ(lines.front().text, "10");
}

}  // namespace
