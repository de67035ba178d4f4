// Reading the captured log lines of the gracelens tag in C++ tests.
#ifndef TESTS_UNIT_GRACELENS_TEST_LOGS_H
#define TESTS_UNIT_GRACELENS_TEST_LOGS_H

#include <platform/testing.h>

#include <string>
#include <vector>

inline std::vector<platform::testing::LogLine> gracelensLogs() {
    std::vector<platform::testing::LogLine> lines;
    for (const auto &line : platform::testing::Logs()) {
        // Both tag and domain must match; a line with this tag from another domain is left out.
        if (line.tag == "AestheticComposition" && line.domain == 0xFF00) {
            lines.push_back(line);
        }
    }
    return lines;
}

// The whole text must be equal; a negative level, the default, accepts a line of any level.
inline bool hasLog(const std::string &text, int level = -1) {
    for (const auto &line : gracelensLogs()) {
        if (line.text == text && (level < 0 || line.level == level)) {
            return true;
        }
    }
    return false;
}

inline bool hasLogStartingWith(const std::string &prefix) {
    for (const auto &line : gracelensLogs()) {
        // Searching backwards from position 0 can match only at the start of the text, so the rest
        // of the line is not scanned.
        if (line.text.rfind(prefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

#endif
