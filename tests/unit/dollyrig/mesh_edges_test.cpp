// Depth edges and their groups on small hand-made depth maps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mesh_test_support.h"

namespace {

using namespace OHOS::Media::Camera;
using dollyrig_test::DepthMap;
using dollyrig_test::StepDepth;

// Each test feeds a depth map through the fixture's Edges() and then reads the results from
// inpainter_: the BaseInfo of single pixels, the flat list of edge pixels and the groups built
// from it. A test that runs a second scene calls Release() first, because ProcessInit answers 4
// while buffers are still in use.
class MeshEdgesTest : public dollyrig_test::MeshFixture {
protected:
    BaseInfo &At(uint32_t r, uint32_t c) { return inpainter_.Base().At(r, c); }
    // Pairs are (row, column), so y comes before x; the loops below unpack them as [r, c].
    std::vector<std::pair<int, int>> EdgePixels() const {
        std::vector<std::pair<int, int>> pixels;
        for (const BaseInfo *p : inpainter_.Edges()) pixels.emplace_back(p->y, p->x);
        return pixels;
    }
    // The sizes are not sorted here, so comparing them with a list also checks the order of the
    // groups.
    std::vector<size_t> GroupSizes() const {
        std::vector<size_t> sizes;
        for (const auto &group : inpainter_.EdgeGroups()) sizes.push_back(group.size());
        return sizes;
    }
};

// One bit per neighbour, as the border test shows: 0 up, 1 down, 2 left, 3 right, 4 top-left, 5
// top-right, 6 bottom-left, 7 bottom-right. A set bit means the pixel is joined to that neighbour.
constexpr uint8_t kAll = 0xFF;

TEST_F(MeshEdgesTest, StepSceneHasItsEdgeOnTheFarSide) {
    Edges(StepDepth(64, 64, 32));
    // One edge pixel per row: only the far pixel of the cut, column 32, enters the list, while the
    // near one in column 31 just gets a status bit.
    ASSERT_EQ(inpainter_.Edges().size(), 64u);
    for (const BaseInfo *p : inpainter_.Edges()) EXPECT_EQ(p->x, 32);
    EXPECT_EQ(GroupSizes(), (std::vector<size_t>{64}));
    for (uint32_t r = 0; r < 64; ++r) {
        // The whole status is compared, not single bits, so an extra mark such as kBaseMidDisconn
        // would fail here too.
        EXPECT_EQ(At(r, 32).status, kBaseEdge | kBaseGrouped);
        EXPECT_EQ(At(r, 31).status, kBaseNearEdge);
        EXPECT_EQ(At(r, 32).edgeFlags, 1u << 2);  // its left neighbour is nearer
    }
}

TEST_F(MeshEdgesTest, BothPixelsOfACutLoseTheirBitsDiagonalsIncluded) {
    Edges(StepDepth(10, 10, 5));
    // (r, 4) near, (r, 5) far: right, top-right, bottom-right of the near pixel; left, top-left,
    // bottom-left of the far pixel.
    EXPECT_EQ(At(5, 4).conn, kAll & ~((1u << 3) | (1u << 5) | (1u << 7)));
    EXPECT_EQ(At(5, 5).conn, kAll & ~((1u << 2) | (1u << 4) | (1u << 6)));
    // Column 3 touches only columns 2 to 4, which are all near, so the cut between columns 4 and 5
    // takes nothing from it.
    EXPECT_EQ(At(5, 3).conn, kAll);
}

TEST_F(MeshEdgesTest, BorderPixelsLoseTheirOutsideNeighbours) {
    Edges(DepthMap(6, 7, [](int, int) { return 2.0f; }));
    EXPECT_TRUE(inpainter_.Edges().empty());
    EXPECT_TRUE(inpainter_.EdgeGroups().empty());
    // 0xAB is 1010 1011: bits 2, 4 and 6, the three neighbours to the left, are cleared. The next
    // three values do the same for the right, the top and the bottom.
    EXPECT_EQ(At(3, 0).conn, 0xAB);
    EXPECT_EQ(At(3, 6).conn, 0x57);
    EXPECT_EQ(At(0, 3).conn, 0xCE);
    EXPECT_EQ(At(5, 3).conn, 0x3D);
    // A corner loses the neighbours of both its borders: 0xAB & 0xCE is 0x8A, which leaves down,
    // right and bottom-right.
    EXPECT_EQ(At(0, 0).conn, 0xAB & 0xCE);
    EXPECT_EQ(At(5, 6).conn, 0x57 & 0x3D);
    EXPECT_EQ(At(2, 2).conn, kAll);
    EXPECT_EQ(At(4, 5).x, 5);
    EXPECT_EQ(At(4, 5).y, 4);
}

TEST_F(MeshEdgesTest, OnePixelNearStripIsNeverAnEdgePixel) {
    Edges(DepthMap(30, 11, [](int, int c) { return c == 5 ? 1.0f : 4.0f; }));
    for (const auto &[r, c] : EdgePixels()) EXPECT_NE(c, 5);
    // The strip in column 5 has a far side on its left and on its right, so 30 rows give 2 x 30
    // edge pixels.
    EXPECT_EQ(inpainter_.Edges().size(), 60u);  // columns 4 and 6
    for (uint32_t r = 0; r < 30; ++r) {
        EXPECT_EQ(At(r, 5).status & kBaseEdge, 0);
        EXPECT_NE(At(r, 5).status & kBaseNearEdge, 0);
        EXPECT_NE(At(r, 4).status & kBaseEdge, 0);
        EXPECT_NE(At(r, 6).status & kBaseEdge, 0);
    }
}

TEST_F(MeshEdgesTest, EdgesRunningIntoTheLastColumnAndRow) {
    // The far side is a single column at the border, so its pixels have no right neighbour and
    // must still be listed, once per row.
    Edges(DepthMap(25, 25, [](int, int c) { return c < 24 ? 1.0f : 4.0f; }));
    EXPECT_EQ(inpainter_.Edges().size(), 25u);
    for (const auto &[r, c] : EdgePixels()) EXPECT_EQ(c, 24);
    EXPECT_NE(At(0, 23).status & kBaseNearEdge, 0);
    inpainter_.Release();

    Edges(DepthMap(25, 25, [](int r, int) { return r < 24 ? 1.0f : 4.0f; }));
    EXPECT_EQ(inpainter_.Edges().size(), 25u);
    for (const auto &[r, c] : EdgePixels()) EXPECT_EQ(r, 24);
    // Bit 0 stands for the neighbour above, which is the nearer one; edgeFlags uses the same bit
    // order as conn.
    EXPECT_EQ(At(24, 3).edgeFlags, 1u << 0);
    inpainter_.Release();

    Edges(DepthMap(25, 25, [](int, int c) { return c == 0 ? 4.0f : 1.0f; }));  // far first column
    for (const auto &[r, c] : EdgePixels()) EXPECT_EQ(c, 0);
    EXPECT_EQ(At(3, 0).edgeFlags, 1u << 3);
}

TEST_F(MeshEdgesTest, WeakMidDisconnectionsAreReconnected) {
    struct Case {
        const char *name;
        float middle;  // depth of column 10; columns 0-9 are 1.0, columns 11 on `far`
        float far;
        bool cutStays;
    };
    // Disparity jumps: 1 -> 0.8 -> 0.5 are both weak; 1 -> 0.4 is strong, 0.4 -> 0.2 weak.
    const Case cases[] = {{"weak staircase", 1.25f, 2.0f, false}, {"strong first step", 2.5f, 5.0f, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        inpainter_.Release();
        // Depth 1.25 gives disparity 0.8 and depth 2.0 gives 0.5, so the weak staircase jumps by
        // 0.2 and then 0.3. The strong case jumps by 0.6 and then 0.2, and only the 0.6 cut may
        // survive.
        Edges(DepthMap(30, 20, [&c](int, int col) { return col < 10 ? 1.0f : col == 10 ? c.middle : c.far; }));
        for (uint32_t r = 1; r < 29; ++r) {
            // Column 10 is the far side of one step and the near side of the next, which is why it
            // is handled apart from ordinary edge pixels.
            const BaseInfo &mid = At(r, 10);
            EXPECT_EQ(mid.status & kBaseEdge, 0) << "a step of the staircase is not an edge pixel";
            EXPECT_EQ((mid.status & kBaseMidDisconn) != 0, c.cutStays);
            EXPECT_EQ((mid.conn & (1u << 2)) == 0, c.cutStays);  // towards column 9
            EXPECT_NE(mid.conn & (1u << 3), 0);                  // the weak side is joined again
            EXPECT_NE(At(r, 11).conn & (1u << 2), 0);
        }
        // Joining the conn bits again does not dissolve the group: column 11 still counts as an
        // edge of 30 pixels in both cases.
        EXPECT_EQ(GroupSizes(), (std::vector<size_t>{30}));  // the far side, column 11
    }
}

TEST_F(MeshEdgesTest, GroupsNeedMinEdgeLengthPixels) {
    struct Case {
        int rows;
        std::vector<size_t> groups;
    };
    // With the step at column 32 the edge has one pixel per row, so the row count is the group
    // size. 19 and 20 sit on either side of the minimum, and 20 itself is enough.
    for (const Case &c : {Case{19, {}}, Case{20, {20}}, Case{64, {64}}}) {
        SCOPED_TRACE(c.rows);
        inpainter_.Release();
        Edges(StepDepth(c.rows, 64, 32));
        EXPECT_EQ(GroupSizes(), c.groups);
        if (c.groups.empty()) {
            // The jump of 0.75 is above the reconnect threshold: the short edge stays cut.
            EXPECT_EQ(At(5, 32).conn & (1u << 2), 0);
            EXPECT_NE(At(5, 32).status & kBaseEdge, 0);
        }
    }
}

TEST_F(MeshEdgesTest, ShortWeakEdgeIsReconnected) {
    // The jump is 1 - 0.8 = 0.2 and the edge has only 10 pixels, so it is both weak and too short
    // for a group. Such an edge is undone on both sides of the cut.
    Edges(DepthMap(10, 20, [](int, int c) { return c < 10 ? 1.0f : 1.25f; }));
    EXPECT_TRUE(inpainter_.EdgeGroups().empty());
    // Rows 0 and 9 are left out because border pixels lack their outside neighbours and can never
    // reach kAll.
    for (uint32_t r = 1; r < 9; ++r) {
        EXPECT_EQ(At(r, 10).conn, kAll);
        EXPECT_EQ(At(r, 10).status & kBaseEdge, 0);
        EXPECT_EQ(At(r, 10).edgeFlags, 0);
        EXPECT_EQ(At(r, 9).status & kBaseNearEdge, 0);
        EXPECT_EQ(At(r, 9).conn, kAll);
    }
}

TEST_F(MeshEdgesTest, ShortGroupNextToAWeakCutChangesNothing) {
    // Column 10 keeps a strong cut to the left (bit 3 stays); column 11 is a short weak edge beside it.
    const Mat<float> depth = DepthMap(10, 20, [](int, int c) { return c < 10 ? 1.0f : c == 10 ? 2.5f : 5.0f; });
    // The stages are called one by one instead of through Edges(), so that the state between
    // finding the edges and grouping them can be recorded.
    ASSERT_EQ(inpainter_.ProcessInit(dollyrig_test::GreyPhoto(10, 20), depth), 0u);
    ASSERT_EQ(inpainter_.GetBaseInfoAndEdge(), 0u);
    ASSERT_NE(At(4, 10).status & kBaseMidDisconn, 0);
    // This has to be a copy of the values: GroupEdges works on the same BaseInfo array, and
    // pointers into it would only show the new state.
    const std::vector<BaseInfo> before(inpainter_.Base().data, inpainter_.Base().data + inpainter_.Base().count);
    ASSERT_EQ(inpainter_.GroupEdges(), 0u);
    EXPECT_TRUE(inpainter_.EdgeGroups().empty());
    for (uint32_t i = 0; i < inpainter_.Base().count; ++i) {
        const BaseInfo &now = inpainter_.Base().data[i];
        EXPECT_EQ(now.conn, before[i].conn) << i;
        EXPECT_EQ(now.status, before[i].status) << i;
        EXPECT_EQ(now.edgeFlags, before[i].edgeFlags) << i;
    }
}

TEST_F(MeshEdgesTest, TJunctionSplitsAtTheBranchingPoint) {
    // Two near blocks over rows 0-29 (columns 0-29 and 31-60), a far stem in column 30 (depth 3) and a
    // far floor from row 30 (depth 4): the stem's last pixel is nearer than the floor pixels beside it.
    Edges(DepthMap(40, 61, [](int r, int c) { return r >= 30 ? 4.0f : c == 30 ? 3.0f : 1.0f; }));
    // The first group is the branching point (29, 30) plus 60 pixels of row 30; the second is the
    // rest of the stem, rows 0 to 28.
    EXPECT_EQ(GroupSizes(), (std::vector<size_t>{61, 29}));
    const auto &groups = inpainter_.EdgeGroups();
    EXPECT_EQ(groups[0][0]->y, 29);  // seeded from the branching point
    EXPECT_EQ(groups[0][0]->x, 30);
    for (const BaseInfo *p : groups[1]) EXPECT_EQ(p->x, 30);
    // Index 0 is skipped because the seed lies in row 29, one row above the floor.
    for (size_t i = 1; i < groups[0].size(); ++i) EXPECT_EQ(groups[0][i]->y, 30);
}

TEST_F(MeshEdgesTest, EqualSizedGroupsKeepDiscoveryOrder) {
    // Far columns 10, 19 and 30 border the near bands 0-9 and 20-29; the left-nearer pixels are found
    // first (columns 10 and 30), then the right-nearer one (column 19).
    Edges(DepthMap(30, 40, [](int, int c) { return (c < 10 || (c >= 20 && c < 30)) ? 1.0f : 4.0f; }));
    // All three sizes are equal, so the positions checked below hold only if ordering by size
    // leaves ties in the order of discovery.
    ASSERT_EQ(GroupSizes(), (std::vector<size_t>{30, 30, 30}));
    EXPECT_EQ(inpainter_.EdgeGroups()[0][0]->x, 10);
    EXPECT_EQ(inpainter_.EdgeGroups()[1][0]->x, 30);
    EXPECT_EQ(inpainter_.EdgeGroups()[2][0]->x, 19);
}

TEST_F(MeshEdgesTest, FarthestTwoReplaceOnlyOnGreaterDepth) {
    // Column 1 is the first 5 and becomes the farthest. Column 2 is not greater than it but beats
    // the 2 held as second, and column 4 only equals both and replaces neither.
    const Mat<float> depth = DepthMap(1, 5, [](int, int c) { return std::vector<float>{2, 5, 5, 3, 5}[c]; });
    Matrix<float> map;
    ASSERT_TRUE(map.Create(1, 5, 1));
    std::copy(depth.data, depth.data + 5, map.data);
    std::vector<BaseInfo> nodes(5);
    for (uint16_t c = 0; c < 5; ++c) nodes[c].x = c;
    std::vector<BaseInfo *> list;
    // The list points into nodes, so that vector must not grow from here on.
    for (BaseInfo &n : nodes) list.push_back(&n);
    BaseInfo *far1 = nullptr;
    BaseInfo *far2 = nullptr;
    inpainter_.GetFarestTwoNodes(map, list, far1, far2);
    EXPECT_EQ(far1->x, 1);
    EXPECT_EQ(far2->x, 2);
    // The same depths in another list order: the result follows the position in the list, not the
    // column.
    std::vector<BaseInfo *> tie = {list[2], list[1], list[4]};
    inpainter_.GetFarestTwoNodes(map, tie, far1, far2);
    EXPECT_EQ(far1->x, 2);
    EXPECT_EQ(far2->x, 1);
}

}  // namespace
