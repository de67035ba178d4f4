// KvtLog: the line form, the cut at 2046 characters, refused formats, levels and who decides loggability.
#include "logging/kvt_log.h"

#include <gtest/gtest.h>
#include <hilog/log.h>
#include <platform/testing.h>

#include <string>

namespace {

class KvtLogTest : public ::testing::Test {
protected:
    void SetUp() override { platform::testing::Reset(); }
    void TearDown() override { platform::testing::Reset(); }

    // Keeps the module's tag only, so lines that other code writes to the shared log do not
    // disturb the counts.
    static std::vector<platform::testing::LogLine> Lines() {
        std::vector<platform::testing::LogLine> lines;
        for (const auto &line : platform::testing::Logs()) {
            if (line.tag == "LOG_899211") {
                lines.push_back(line);
            }
        }
        return lines;
    }
};

TEST_F(KvtLogTest, WritesFileLineAndMessageUnderTheModuleTag) {
    // The line is a bracketed file and number, a space, the formatted message and an added
    // newline. The domain stays 0.
    KvtLog(KVT_LOG_LEVEL_INFO, "LOG_899211", "editor.cpp", 42, "id = %llu, %s", 7ull, "ok");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "[editor.cpp:42] id = 7, ok\n");
    EXPECT_EQ(lines[0].domain, 0u);
    EXPECT_EQ(lines[0].level, LOG_INFO);
}

TEST_F(KvtLogTest, NullFilePrintsUnknown) {
    KvtLog(KVT_LOG_LEVEL_ERROR, "LOG_899211", nullptr, 3, "x");
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].text, "[<unknown>:3] x\n");
}

TEST_F(KvtLogTest, LongMessagesAreCutTo2046Characters) {
    const std::string longText(3000, 'a');
    KvtLog(KVT_LOG_LEVEL_INFO, "LOG_899211", "f.cpp", 1, "%s", longText.c_str());
    ASSERT_EQ(Lines().size(), 1u);
    // The cut applies to the message alone: the prefix "[f.cpp:1] " and the newline come on top of
    // the 2046 characters.
    EXPECT_EQ(Lines()[0].text, "[f.cpp:1] " + std::string(2046, 'a') + "\n");
}

TEST_F(KvtLogTest, RefusedFormatsLogTheIllegalFormatText) {
    // A %n would make the formatter write through its argument. The format is replaced as a whole,
    // but prefix and level are kept.
    KvtLog(KVT_LOG_LEVEL_WARN, "LOG_899211", "f.cpp", 9, "count %n", nullptr);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].text, "[f.cpp:9] <illegal log format>\n");
    EXPECT_EQ(Lines()[0].level, LOG_WARN);
}

// The unknown level 9 falls back to INFO, whereas NONE writes no line at all and so is checked
// apart from the table.
TEST_F(KvtLogTest, EachLevelMapsToItsPlatformLevel) {
    const struct {
        int32_t level;
        int platformLevel;
    } cases[] = {{KVT_LOG_LEVEL_ERROR, LOG_ERROR},
                 {KVT_LOG_LEVEL_WARN, LOG_WARN},
                 {KVT_LOG_LEVEL_INFO, LOG_INFO},
                 {KVT_LOG_LEVEL_DEBUG, LOG_DEBUG},
                 {9, LOG_INFO}};
    for (const auto &c : cases) {
        // Lines from the previous level would otherwise add to the count of one.
        platform::testing::ClearLogs();
        KvtLog(c.level, "LOG_899211", "f.cpp", 1, "m");
        ASSERT_EQ(Lines().size(), 1u) << c.level;
        EXPECT_EQ(Lines()[0].level, c.platformLevel) << c.level;
    }
    platform::testing::ClearLogs();
    KvtLog(KVT_LOG_LEVEL_NONE, "LOG_899211", "f.cpp", 1, "m");
    EXPECT_TRUE(Lines().empty());
}

TEST_F(KvtLogTest, ThePlatformDecidesForTheModuleTag) {
    platform::testing::SetLoggable("LOG_899211", LOG_WARN);
    KVT_LOGI("dropped");
    KVT_LOGW("kept");
    ASSERT_EQ(Lines().size(), 1u);
    // The macro inserts its own source line, so only the text around that number is compared. The
    // prefix check also shows that the file name comes without its directory.
    EXPECT_NE(Lines()[0].text.find("] kept\n"), std::string::npos);
    EXPECT_EQ(Lines()[0].text.rfind("[kvt_log_test.cpp:", 0), 0u);
}

// The mask is read once at init, while ERROR is the limit. Lowering the limit to DEBUG afterwards
// has no effect, so the INFO line stays hidden.
TEST_F(KvtLogTest, InitStoresTheEditorTagsMaskOnce) {
    platform::testing::SetLoggable("QX_IMAGE_EDITOR_LOG", LOG_ERROR);
    KvtLogInit();
    platform::testing::SetLoggable("QX_IMAGE_EDITOR_LOG", LOG_DEBUG);
    KvtLog(KVT_LOG_LEVEL_INFO, "QX_IMAGE_EDITOR_LOG", "f.cpp", 1, "masked");
    KvtLog(KVT_LOG_LEVEL_ERROR, "QX_IMAGE_EDITOR_LOG", "f.cpp", 1, "kept");
    std::vector<std::string> texts;
    for (const auto &line : platform::testing::Logs()) {
        if (line.tag == "QX_IMAGE_EDITOR_LOG") {
            texts.push_back(line.text);
        }
    }
    EXPECT_EQ(texts, std::vector<std::string>{"[f.cpp:1] kept\n"});
    // The reset must come before the init, which reads the platform's setting; the other way
    // round, the strict mask would carry over into later tests.
    platform::testing::Reset();
    KvtLogInit();  // leave the mask as a fresh platform gives it
}

}  // namespace
