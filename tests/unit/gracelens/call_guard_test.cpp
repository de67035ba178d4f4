// GuardedCall keeps every C++ exception inside and answers the failure value.
#include "common/napi/call_guard.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

TEST(CallGuard, ReturnsTheBodysValue) {
    EXPECT_EQ(napi_common::GuardedCall([] { return 7; }, [](const char *) { return -1; }), 7);
}

TEST(CallGuard, StandardExceptionsPassTheirText) {
    std::string seen;
    const int result = napi_common::GuardedCall([]() -> int { throw std::runtime_error("boom"); },
                                                [&](const char *what) {
                                                    // Null is turned into a word first, because
                                                    // assigning a null pointer to a std::string is
                                                    // undefined.
                                                    seen = what == nullptr ? "null" : what;
                                                    return -1;
                                                });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(seen, "boom");
}

// An int is not a std::exception, so there is no text to pass on: the handler gets null and its -2
// still becomes the result.
TEST(CallGuard, OtherExceptionsPassNoText) {
    bool sawNull = false;
    const int result = napi_common::GuardedCall([]() -> int { throw 42; },
                                                [&](const char *what) {
                                                    sawNull = what == nullptr;
                                                    return -2;
                                                });
    EXPECT_EQ(result, -2);
    EXPECT_TRUE(sawNull);
}

// The handler throws as well, which leaves no failure value to return; the result is then a
// value-initialised int, 0.
TEST(CallGuard, AFailingFailureHandlerGivesTheValueInitialisedResult) {
    const int result = napi_common::GuardedCall([]() -> int { throw std::bad_alloc(); },
                                                [](const char *) -> int { throw std::logic_error("again"); });
    EXPECT_EQ(result, 0);
}

// With no result to compare, the handler is judged by its effect: the throwing body takes calls
// from 0 to 1, and the body that finishes leaves it there.
TEST(CallGuard, VoidBodies) {
    int calls = 0;
    napi_common::GuardedCall([]() { throw std::runtime_error("x"); }, [&](const char *) { ++calls; });
    napi_common::GuardedCall([]() {}, [&](const char *) { ++calls; });
    EXPECT_EQ(calls, 1);
}
