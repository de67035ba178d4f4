/*
 * Checks the fault and call-log helpers that the other platform tests rely on. A fault is set by
 * name through InjectFault, then consumed either directly with FaultHit or inside a display call.
 * All of that state is shared by the whole process, so the fixture resets it before each test.
 */
#include "registry.h"

#include <gtest/gtest.h>
#include <window_manager/oh_display_manager.h>

#include "platform/testing.h"

namespace {

namespace pt = platform::testing;

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { pt::Reset(); }
};

TEST_F(RegistryTest, FaultWindowFollowsSkipAndCount) {
    struct Case {
        pt::FaultSpec spec;
        const char *pattern;  // one letter per call: f fails, p passes
    };
    // The first two numbers are calls to let through and calls to fail, so {1, 2} gives p, f, f,
    // p. A count of 0 sets no end: {1, 0} fails from the second call on.
    const Case cases[] = {
        {{0, 1, std::nullopt}, "fppp"},
        {{2, 1, std::nullopt}, "ppfp"},
        {{1, 2, std::nullopt}, "pffp"},
        {{1, 0, std::nullopt}, "pfff"},
    };
    for (const Case &c : cases) {
        // Setting the same point again starts its counting afresh, though the previous case
        // already made four calls.
        pt::InjectFault("point", c.spec);
        std::string seen;
        for (int i = 0; i < 4; ++i) {
            seen += platform::FaultHit("point", -7).has_value() ? 'f' : 'p';
        }
        EXPECT_EQ(seen, c.pattern);
    }
}

TEST_F(RegistryTest, FaultUsesItsCodeOrTheFunctionsOwn) {
    pt::InjectFault("a", {});
    pt::InjectFault("b", {0, 1, 42});
    EXPECT_EQ(platform::FaultHit("a", -2), -2);
    EXPECT_EQ(platform::FaultHit("b", -2), 42);
    EXPECT_FALSE(platform::FaultHit("c", -2).has_value());
}

TEST_F(RegistryTest, ResetRestoresDisplayFaultsAndCallLog) {
    pt::SetDisplaySize(800, 600);
    pt::InjectFault("OH_NativeDisplayManager_GetDefaultDisplayWidth", {});
    pt::RecordCalls(true);
    int32_t width = 0;
    EXPECT_NE(OH_NativeDisplayManager_GetDefaultDisplayWidth(&width), DISPLAY_MANAGER_OK);
    int32_t height = 0;
    EXPECT_EQ(OH_NativeDisplayManager_GetDefaultDisplayHeight(&height), DISPLAY_MANAGER_OK);
    EXPECT_EQ(height, 600);
    // The faulted width call is logged too.
    EXPECT_EQ(pt::Calls().size(), 2u);

    pt::Reset();
    EXPECT_TRUE(pt::Calls().empty());
    EXPECT_EQ(OH_NativeDisplayManager_GetDefaultDisplayWidth(&width), DISPLAY_MANAGER_OK);
    EXPECT_EQ(OH_NativeDisplayManager_GetDefaultDisplayHeight(&height), DISPLAY_MANAGER_OK);
    EXPECT_EQ(width, 1260);
    EXPECT_EQ(height, 2720);
    EXPECT_TRUE(pt::Calls().empty()) << "recording is off after a reset";
    EXPECT_EQ(OH_NativeDisplayManager_GetDefaultDisplayWidth(nullptr), DISPLAY_MANAGER_ERROR_INVALID_PARAM);
}

}  // namespace
