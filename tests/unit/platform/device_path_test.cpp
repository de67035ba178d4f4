#include "platform/device_path.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace {

class DevicePathTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/device-root-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        const char *previous = getenv("DEVICE_ROOT");
        previous_ = previous == nullptr ? "" : previous;
        setenv("DEVICE_ROOT", root_.c_str(), 1);
    }
    void TearDown() override {
        setenv("DEVICE_ROOT", previous_.c_str(), 1);
        rmdir(root_.c_str());
    }
    std::string root_;
    std::string previous_;
};

TEST_F(DevicePathTest, FixedPathsLandUnderTheRoot) {
    struct Case {
        const char *fixed;
        std::string expected;
    };
    const Case cases[] = {
        {"/system/lib64/a.so", "/system/lib64/a.so"},
        {"/data//./storage/el2/", "/data/storage/el2/"},
        {"/", "/"},
        {"/a/b.c/", "/a/b.c/"},
    };
    for (const Case &c : cases) {
        std::string why;
        auto resolved = platform::ResolveDevicePath(c.fixed, &why);
        ASSERT_TRUE(resolved.has_value()) << c.fixed << ": " << why;
        EXPECT_EQ(*resolved, root_ + c.expected) << c.fixed;
    }
}

TEST_F(DevicePathTest, EscapesAndMalformedPathsAreRefusedWithAReason) {
    const std::string withNul("/data/a\0b", 9);
    const std::string refused[] = {"/../etc/passwd", "/data/../../etc", "/data/..", "relative/path", "", withNul};
    for (const std::string &path : refused) {
        std::string why;
        EXPECT_FALSE(platform::ResolveDevicePath(path, &why).has_value()) << path;
        EXPECT_FALSE(why.empty()) << path;
    }
}

TEST_F(DevicePathTest, MissingRootIsRefused) {
    unsetenv("DEVICE_ROOT");
    std::string why;
    EXPECT_FALSE(platform::ResolveDevicePath("/system/x", &why).has_value());
    EXPECT_NE(why.find("DEVICE_ROOT"), std::string::npos);
    setenv("DEVICE_ROOT", (root_ + "/missing").c_str(), 1);
    EXPECT_FALSE(platform::ResolveDevicePath("/system/x").has_value());
}

}  // namespace
