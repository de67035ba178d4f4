// Shared helpers of the dollyrig core tests: log queries and temporary device roots.
#ifndef TESTS_UNIT_DOLLYRIG_DOLLYRIG_TEST_SUPPORT_H
#define TESTS_UNIT_DOLLYRIG_DOLLYRIG_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"

namespace dollyrig_test {

// Lines of one tag whose text contains `part`.
inline std::vector<platform::testing::LogLine> LinesWith(const std::string &tag, const std::string &part) {
    std::vector<platform::testing::LogLine> found;
    for (const auto &line : platform::testing::Logs()) {
        if (line.tag == tag && line.text.find(part) != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

inline bool Logged(const std::string &tag, const std::string &part) { return !LinesWith(tag, part).empty(); }

// An error line "[E] <function> : <line number>   <text>", whatever the number.
inline bool LoggedAt(const std::string &function, const std::string &text) {
    const std::string prefix = "[E] " + function + " : ";
    for (const auto &line : platform::testing::Logs()) {
        if (line.text.rfind(prefix, 0) != 0) {
            continue;
        }
        const std::string rest = line.text.substr(prefix.size());
        const size_t digits = rest.find_first_not_of("0123456789");
        if (digits > 0 && digits != std::string::npos && rest.substr(digits) == "   " + text) {
            return true;
        }
    }
    return false;
}

// A temporary DEVICE_ROOT, laid out by the test; the previous root comes back at destruction.
class ScratchDeviceRoot {
public:
    ScratchDeviceRoot();
    ~ScratchDeviceRoot();
    ScratchDeviceRoot(const ScratchDeviceRoot &) = delete;
    ScratchDeviceRoot &operator=(const ScratchDeviceRoot &) = delete;

    const std::string &Path() const { return root_; }
    // Creates the folders of `fixedDir` under the root.
    void MakeDir(const std::string &fixedDir) const;
    void Copy(const std::string &from, const std::string &fixedPath) const;
    // The same file under a second name (a copy where no hard link can be made).
    void HardLink(const std::string &from, const std::string &fixedPath) const;
    void Write(const std::string &fixedPath, const std::string &text) const;

private:
    std::string root_;
    std::string previous_;
    bool hadPrevious_ = false;
};

// The repository's device/ folder (the default root) and its OpenCV.
std::string RepositoryDeviceRoot();
std::string RealOpencvLibrary(const std::string &name);  // "imgproc" or "core"

// Hard-links OpenCV into the chipset SDK ("chipset-sdk") or the public one ("chipset-pub-sdk").
void PlaceOpencv(const ScratchDeviceRoot &root, const std::string &sdk);

}  // namespace dollyrig_test

#endif
