/*
 * Drives the native window calls the way a renderer does, then checks the result through the test
 * kit's view of the surface. A surface is created by id, a window is opened on it and given a
 * geometry, and buffers are then requested, drawn and flushed into the surface's frame. The
 * XComponent test gets its window from callbacks instead, and draws on it with the same helper.
 * Surfaces and components belong to the kit and end at Reset, while a window opened from an id is
 * destroyed by the test.
 */
#include <ace/xcomponent/native_interface_xcomponent.h>
#include <gtest/gtest.h>
#include <native_window/external_window.h>
#include <sys/mman.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "platform/testing_window.h"

namespace {

namespace pt = platform::testing;

class NativeWindowTest : public ::testing::Test {
protected:
    void SetUp() override { pt::Reset(); }
    void TearDown() override { pt::Reset(); }

    // Surface ids are decimal text in the kit and numbers in the window call. The caller destroys
    // the window it gets.
    OHNativeWindow *Open(const std::string &id) {
        OHNativeWindow *window = nullptr;
        EXPECT_EQ(OH_NativeWindow_CreateNativeWindowFromSurfaceId(std::stoull(id), &window), 0);
        return window;
    }
};

// Fills a requested buffer through its own mapping, the way a caller draws.
void Draw(OHNativeWindow *window, uint8_t value) {
    // Returns void because ASSERT needs it; a failed ASSERT ends Draw alone and the calling test
    // goes on.
    OHNativeWindowBuffer *buffer = nullptr;
    int fence = 0;
    ASSERT_EQ(OH_NativeWindow_NativeWindowRequestBuffer(window, &buffer, &fence), 0);
    // -1 means there is no fence to wait for, so drawing can start at once.
    EXPECT_EQ(fence, -1);
    BufferHandle *handle = OH_NativeWindow_GetBufferHandleFromNative(buffer);
    ASSERT_NE(handle, nullptr);
    // MAP_SHARED makes the writes reach the memory behind fd, where the flush can see them; a
    // private mapping would keep them to itself. Without MAP_FIXED the address is a mere hint.
    void *mapping = mmap(handle->virAddr, handle->size, PROT_READ | PROT_WRITE, MAP_SHARED, handle->fd, 0);
    ASSERT_NE(mapping, MAP_FAILED);
    for (int32_t row = 0; row < handle->height; ++row) {
        // Steps by stride but fills only width * 4 bytes, so padding is left alone. Each row has
        // its own value: starting from 40, row 1 is filled with 41.
        std::memset(static_cast<uint8_t *>(mapping) + row * handle->stride, value + row, handle->width * 4);
    }
    munmap(mapping, handle->size);
    EXPECT_EQ(OH_NativeWindow_NativeWindowFlushBuffer(window, buffer, -1, Region{nullptr, 0}), 0);
}

TEST_F(NativeWindowTest, SurfaceIdsCountFrom1001AndRestartAtReset) {
    EXPECT_EQ(pt::CreateSurface(), "1001");
    EXPECT_EQ(pt::CreateSurface(), "1002");
    pt::Reset();
    EXPECT_EQ(pt::CreateSurface(), "1001");
    OHNativeWindow *window = nullptr;
    // 1002 was valid before the Reset, so this shows that old surfaces are dropped and not just
    // that the counter restarts.
    EXPECT_NE(OH_NativeWindow_CreateNativeWindowFromSurfaceId(1002, &window), 0);
    EXPECT_NE(OH_NativeWindow_CreateNativeWindowFromSurfaceId(7, &window), 0);
}

TEST_F(NativeWindowTest, HandleOperationsSetAndReadTheGeometryFormatAndUsage) {
    const std::string id = pt::CreateSurface();
    OHNativeWindow *window = Open(id);
    EXPECT_EQ(OH_NativeWindow_NativeWindowHandleOpt(window, SET_BUFFER_GEOMETRY, 30, 20), 0);
    EXPECT_EQ(OH_NativeWindow_NativeWindowHandleOpt(window, SET_FORMAT, NATIVEBUFFER_PIXEL_FMT_RGBA_8888), 0);
    // The call takes variable arguments, which are not converted to the expected type, so the
    // usage must be passed as a 64-bit value; a plain 11 would be an int.
    EXPECT_EQ(OH_NativeWindow_NativeWindowHandleOpt(window, SET_USAGE, uint64_t{11}), 0);
    int32_t height = 0;
    int32_t width = 0;
    // Reading gives height first, then width, the reverse of the order used for setting.
    EXPECT_EQ(OH_NativeWindow_NativeWindowHandleOpt(window, GET_BUFFER_GEOMETRY, &height, &width), 0);
    EXPECT_EQ(width, 30);
    EXPECT_EQ(height, 20);
    EXPECT_NE(OH_NativeWindow_NativeWindowHandleOpt(window, 99), 0);

    const auto state = pt::Surface(id);
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->format, 12);
    EXPECT_EQ(state->usage, 11u);
    EXPECT_EQ(state->stride, 128);  // 30 × 4 bytes, rounded up to 64
    // Three sets, one get and the refused code 99 make five: failed operations are recorded too.
    ASSERT_EQ(state->ops.size(), 5u);
    EXPECT_EQ(state->ops[0].values, (std::vector<int64_t>{30, 20}));
    EXPECT_EQ(state->ops[2].values, (std::vector<int64_t>{11}));
    EXPECT_EQ(state->ops[4].code, 99);
    OH_NativeWindow_DestroyNativeWindow(window);
}

TEST_F(NativeWindowTest, FlushShowsTheBufferRowsWithoutTheirPadding) {
    const std::string id = pt::CreateSurface();
    OHNativeWindow *window = Open(id);
    // A row is 3 * 4 = 12 bytes, which the rounding to 64 seen above pads with 52 more.
    OH_NativeWindow_NativeWindowHandleOpt(window, SET_BUFFER_GEOMETRY, 3, 2);
    Draw(window, 40);
    const auto state = pt::Surface(id);
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->flushes, 1);
    // Two rows of 12 bytes, 40 and then 41, and nothing between them: 24 bytes, not 128.
    std::vector<uint8_t> expected(12, 40);
    expected.insert(expected.end(), 12, 41);
    EXPECT_EQ(state->frame, expected);
    OH_NativeWindow_DestroyNativeWindow(window);
    EXPECT_EQ(pt::Surface(id)->flushes, 1);  // the surface outlives the window
}

TEST_F(NativeWindowTest, ThreeBuffersAtMostAndNoneBeforeAGeometry) {
    OHNativeWindow *window = Open(pt::CreateSurface());
    OHNativeWindowBuffer *buffers[4] = {};
    int fence = 0;
    // Without a geometry there is no size to allocate.
    EXPECT_NE(OH_NativeWindow_NativeWindowRequestBuffer(window, &buffers[0], &fence), 0);
    OH_NativeWindow_NativeWindowHandleOpt(window, SET_BUFFER_GEOMETRY, 8, 8);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(OH_NativeWindow_NativeWindowRequestBuffer(window, &buffers[i], &fence), 0) << i;
    }
    // All three buffers are out with the caller, so a fourth request fails at once and does not
    // wait.
    EXPECT_NE(OH_NativeWindow_NativeWindowRequestBuffer(window, &buffers[3], &fence), 0);
    EXPECT_EQ(OH_NativeWindow_NativeWindowFlushBuffer(window, buffers[1], -1, Region{nullptr, 0}), 0);
    // The first flush gave the buffer back, so it can't be flushed again until it has been
    // requested anew.
    EXPECT_NE(OH_NativeWindow_NativeWindowFlushBuffer(window, buffers[1], -1, Region{nullptr, 0}), 0);
    EXPECT_EQ(OH_NativeWindow_NativeWindowRequestBuffer(window, &buffers[3], &fence), 0);
    // The flushed buffer is reused, so the window still has three in total.
    EXPECT_EQ(buffers[3], buffers[1]);
    OH_NativeWindow_DestroyNativeWindow(window);
}

TEST_F(NativeWindowTest, FaultedRequestFails) {
    OHNativeWindow *window = Open(pt::CreateSurface());
    OH_NativeWindow_NativeWindowHandleOpt(window, SET_BUFFER_GEOMETRY, 8, 8);
    // The last value is the code returned by the faulted call; the request after it works
    // normally.
    pt::InjectFault("OH_NativeWindow_NativeWindowRequestBuffer", {0, 1, 1234});
    OHNativeWindowBuffer *buffer = nullptr;
    int fence = 0;
    EXPECT_EQ(OH_NativeWindow_NativeWindowRequestBuffer(window, &buffer, &fence), 1234);
    EXPECT_EQ(OH_NativeWindow_NativeWindowRequestBuffer(window, &buffer, &fence), 0);
    OH_NativeWindow_DestroyNativeWindow(window);
}

// Sets the name alone; callers fill in the fields their event needs.
pt::XComponentEvent Event(const char *name) {
    pt::XComponentEvent event;
    event.name = name;
    return event;
}

struct Seen {
    std::vector<std::string> events;
    void *window = nullptr;
};
// Global because the component's callbacks are plain function pointers and their lambdas can
// capture nothing.
Seen g_seen;

// Keeps every event name but just the latest window, so a test that compares windows must save the
// earlier one.
void Note(const char *name, void *window) {
    g_seen.events.push_back(name);
    g_seen.window = window;
}

TEST_F(NativeWindowTest, XComponentEventsReachTheRegisteredCallbacksWithOneDrawableWindow) {
    // Clears what an earlier run in the same process may have left.
    g_seen = {};
    OH_NativeXComponent *component = pt::CreateXComponent("preview", 112, 176);
    ASSERT_NE(component, nullptr);
    char id[OH_XCOMPONENT_ID_LEN_MAX + 1] = {};
    // Passed by pointer as the room in the buffer.
    uint64_t size = sizeof(id);
    ASSERT_EQ(OH_NativeXComponent_GetXComponentId(component, id, &size), OH_NATIVEXCOMPONENT_RESULT_SUCCESS);
    EXPECT_STREQ(id, "preview");
    // "preview" needs 8 bytes with its terminator, so 4 must be refused and not filled with a cut
    // name.
    uint64_t small = 4;
    EXPECT_NE(OH_NativeXComponent_GetXComponentId(component, id, &small), OH_NATIVEXCOMPONENT_RESULT_SUCCESS);

    EXPECT_FALSE(pt::FireXComponent("preview", Event("created")));  // nothing registered yet
    // Filled by position, so the order has to match the struct: created, changed, destroyed,
    // touch.
    OH_NativeXComponent_Callback callback{[](OH_NativeXComponent *, void *w) { Note("created", w); },
                                          [](OH_NativeXComponent *, void *w) { Note("changed", w); },
                                          [](OH_NativeXComponent *, void *w) { Note("destroyed", w); },
                                          [](OH_NativeXComponent *, void *w) { Note("touch", w); }};
    ASSERT_EQ(OH_NativeXComponent_RegisterCallback(component, &callback), OH_NATIVEXCOMPONENT_RESULT_SUCCESS);
    ASSERT_TRUE(pt::FireXComponent("preview", Event("created")));
    void *window = g_seen.window;
    ASSERT_NE(window, nullptr);
    pt::XComponentEvent changed = Event("changed");
    // Differs from the 112 by 176 given at creation, so the size read below must come from this
    // event.
    changed.width = 200;
    changed.height = 300;
    ASSERT_TRUE(pt::FireXComponent("preview", changed));
    uint64_t width = 0;
    uint64_t height = 0;
    EXPECT_EQ(OH_NativeXComponent_GetXComponentSize(component, window, &width, &height), 0);
    EXPECT_EQ(width, 200u);
    EXPECT_EQ(height, 300u);
    pt::XComponentEvent touch = Event("touch");
    touch.toolType = OH_NATIVEXCOMPONENT_TOOL_TYPE_PEN;
    touch.tiltX = 0.5f;
    ASSERT_TRUE(pt::FireXComponent("preview", touch));
    OH_NativeXComponent_TouchPointToolType tool = OH_NATIVEXCOMPONENT_TOOL_TYPE_UNKNOWN;
    EXPECT_EQ(OH_NativeXComponent_GetTouchPointToolType(component, 0, &tool), 0);
    EXPECT_EQ(tool, OH_NATIVEXCOMPONENT_TOOL_TYPE_PEN);
    float tilt = 0;
    EXPECT_EQ(OH_NativeXComponent_GetTouchPointTiltX(component, 0, &tilt), 0);
    EXPECT_FLOAT_EQ(tilt, 0.5f);
    // The event carries one touch point, so index 1 is out of range.
    EXPECT_NE(OH_NativeXComponent_GetTouchPointTiltX(component, 1, &tilt), 0);
    ASSERT_TRUE(pt::FireXComponent("preview", Event("destroyed")));
    // A name with no callback behind it is refused and adds nothing to the events compared next.
    EXPECT_FALSE(pt::FireXComponent("preview", Event("moved")));
    EXPECT_EQ(g_seen.events, (std::vector<std::string>{"created", "changed", "touch", "destroyed"}));
    EXPECT_EQ(g_seen.window, window);  // one window for the component's life

    auto *native = static_cast<OHNativeWindow *>(window);
    // The window still takes a geometry and a frame after the destroyed event, as it lives as long
    // as the component.
    OH_NativeWindow_NativeWindowHandleOpt(native, SET_BUFFER_GEOMETRY, 4, 4);
    Draw(native, 9);

    pt::Reset();
    // The callbacks were registered, so the refusal shows that Reset removed the component.
    EXPECT_FALSE(pt::FireXComponent("preview", Event("created")));
}

}  // namespace
