/*
 * Checks how fixed device paths are mapped to real paths below the folder named by DEVICE_ROOT.
 * The fixture gives each test a fresh temporary root and points the variable at it, so
 * ResolveDevicePath is driven through the environment rather than through an argument. Accepted
 * paths must come back as the root plus the tidied path, and refused ones must give a reason.
 * Tests that create folders or links have to remove them again before TearDown, which deletes only
 * an empty root.
 */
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
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/device-root-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        const char *previous = getenv("DEVICE_ROOT");
        previous_ = previous == nullptr ? "" : previous;
        setenv("DEVICE_ROOT", root_.c_str(), 1);
    }
    void TearDown() override {
        setenv("DEVICE_ROOT", previous_.c_str(), 1);
        // rmdir fails on a folder that still has entries, so whatever a test creates below the
        // root must be gone by now.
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
    // Double slashes and "." parts are dropped, while a trailing slash is kept. The root is empty
    // here, so these paths also show that a target need not exist.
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
    // The explicit length of 9 keeps the NUL and the letter behind it; without it the string would
    // end at "/data/a" and be a valid path.
    const std::string withNul("/data/a\0b", 9);
    // "/data/.." would still end inside the root, yet it is refused like the ones that climb out.
    const std::string refused[] = {"/../etc/passwd", "/data/../../etc", "/data/..", "relative/path", "", withNul};
    for (const std::string &path : refused) {
        std::string why;
        EXPECT_FALSE(platform::ResolveDevicePath(path, &why).has_value()) << path;
        EXPECT_FALSE(why.empty()) << path;
    }
}

TEST_F(DevicePathTest, LinksAreFollowedAndMayNotLeaveTheRoot) {
    // /system/etc links out of the root; /data/shared links to a folder inside it; /data/gone to nothing.
    const std::string system = root_ + "/system";
    const std::string data = root_ + "/data";
    const std::string inside = root_ + "/data/real";
    ASSERT_EQ(mkdir(system.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(data.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(inside.c_str(), 0755), 0);
    ASSERT_EQ(symlink("/etc", (system + "/etc").c_str()), 0);
    ASSERT_EQ(symlink(inside.c_str(), (data + "/shared").c_str()), 0);
    ASSERT_EQ(symlink((root_ + "/nowhere").c_str(), (data + "/gone").c_str()), 0);
    struct Case {
        const char *fixed;
        bool accepted;
        const char *reason;
    };
    // A link out of the root is refused for itself and for everything below it, even names that do
    // not exist. "/system/etcetera" only begins with the same letters as the link and must pass,
    // so names have to be compared as whole parts.
    const Case cases[] = {
        {"/system/etc", false, "leads out of DEVICE_ROOT"},
        {"/system/etc/passwd", false, "leads out of DEVICE_ROOT"},
        {"/system/etc/missing/file", false, "leads out of DEVICE_ROOT"},
        {"/data/shared/new.txt", true, nullptr},
        {"/data/real/a/b", true, nullptr},
        {"/data/gone/x", false, "a link that leads nowhere"},
        {"/system/etcetera", true, nullptr},
    };
    for (const Case &c : cases) {
        std::string why;
        const auto resolved = platform::ResolveDevicePath(c.fixed, &why);
        EXPECT_EQ(resolved.has_value(), c.accepted) << c.fixed << ": " << why;
        if (c.accepted && resolved.has_value()) {
            // The path keeps the link's name: "/data/shared/new.txt" is not rewritten to
            // "/data/real/new.txt".
            EXPECT_EQ(*resolved, root_ + c.fixed);
        } else if (!c.accepted) {
            EXPECT_NE(why.find(c.reason), std::string::npos) << c.fixed << ": " << why;
        }
    }
    // Links go first, then folders from the inside out, since rmdir needs them empty. unlink
    // removes the link itself and leaves its target alone.
    unlink((system + "/etc").c_str());
    unlink((data + "/shared").c_str());
    unlink((data + "/gone").c_str());
    rmdir(inside.c_str());
    rmdir(data.c_str());
    rmdir(system.c_str());
}

TEST_F(DevicePathTest, PathsBeyondPathMaxAreRefused) {
    std::string why;
    // 5006 characters, above the 4096 of PATH_MAX on Linux. The path built below reaches 4400 from
    // parts of three letters, so no single name is too long there.
    const std::string longPath = "/data/" + std::string(5000, 'a');
    EXPECT_FALSE(platform::ResolveDevicePath(longPath, &why).has_value());
    EXPECT_NE(why.find("PATH_MAX"), std::string::npos) << why;
    // Many short parts add up the same way.
    std::string deep;
    for (int i = 0; i < 1100; ++i) {
        deep += "/abc";
    }
    EXPECT_FALSE(platform::ResolveDevicePath(deep, &why).has_value());
}

TEST_F(DevicePathTest, MissingRootIsRefused) {
    unsetenv("DEVICE_ROOT");
    std::string why;
    EXPECT_FALSE(platform::ResolveDevicePath("/system/x", &why).has_value());
    EXPECT_NE(why.find("DEVICE_ROOT"), std::string::npos);
    // The variable is set now but names a folder that does not exist, which must be refused too.
    // The call below also leaves out the reason argument, which is optional.
    setenv("DEVICE_ROOT", (root_ + "/missing").c_str(), 1);
    EXPECT_FALSE(platform::ResolveDevicePath("/system/x").has_value());
}

}  // namespace
