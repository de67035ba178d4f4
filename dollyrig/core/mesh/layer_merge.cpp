// Layer merging: two layers whose inpaint regions overlap become one when their regions agree (no node
// that is inpaint in one is context in the other, up to the growth step where they meet).
#include <algorithm>

#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/mesh/mesh_inpainter.h"

namespace OHOS::Media::Camera {
namespace {

bool IsContext(const RegionGrowNode &node) { return (node.status & kNodeContext) != 0; }
bool IsInpaint(const RegionGrowNode &node) { return (node.status & kNodeInpaint) != 0; }
bool IsFree(const RegionGrowNode &node) { return (node.status & kNodeFree) != 0; }

// Two layers disagree where one takes the pixel as hidden and the other as visible. Free nodes
// never conflict.
bool Conflict(const RegionGrowNode &a, const RegionGrowNode &b) {
    return (IsInpaint(a) && IsContext(b)) || (IsContext(a) && IsInpaint(b));
}

// For boxes that don't meet, the result is inverted; the overlap checks test Valid() before they
// index nodes with it.
BoxRect Intersection(const BoxRect &a, const BoxRect &b) {
    return BoxRect{std::max(a.top, b.top), std::max(a.left, b.left), std::min(a.bottom, b.bottom),
                   std::min(a.right, b.right)};
}

// Calls visit(row, col) over the box; stops and answers true when visit does.
template <typename Visit>
bool AnyIn(const BoxRect &box, Visit &&visit) {
    for (uint32_t r = box.top; r < box.bottom; ++r) {
        for (uint32_t c = box.left; c < box.right; ++c) {
            if (visit(r, c)) {
                return true;
            }
        }
    }
    return false;
}

// Takes signed positions because a neighbour of row or column 0 can be at -1.
bool InBox(const BoxRect &box, int row, int col) {
    return row >= box.top && row < box.bottom && col >= box.left && col < box.right;
}

void FreeLayer(RegionGrowLayer &layer) {
    layer.nodes.Free();
    layer.depth.Free();
    layer.rgb.Free();
    layer.box = BoxRect{};
    layer.boxHeight = layer.boxWidth = 0;
}

}  // namespace

bool MeshInpainter::MergeLayersCheckInpaintOverlap(RegionGrowLayer &a, RegionGrowLayer &b,
                                                   const BoxRect &overlap) const {
    if (!overlap.Valid()) {
        return false;
    }
    return AnyIn(overlap, [&](uint32_t r, uint32_t c) { return IsInpaint(a.Node(r, c)) && IsInpaint(b.Node(r, c)); });
}

// Nodes that either layer reached after maxGrowIdx are ignored; 255 takes in every step.
bool MeshInpainter::MergeLayersCheckLayersConflict(RegionGrowLayer &a, RegionGrowLayer &b, const BoxRect &overlap,
                                                   uint8_t maxGrowIdx) const {
    if (!overlap.Valid()) {
        return false;
    }
    return AnyIn(overlap, [&](uint32_t r, uint32_t c) {
        const RegionGrowNode &na = a.Node(r, c);
        const RegionGrowNode &nb = b.Node(r, c);
        return na.growIdx <= maxGrowIdx && nb.growIdx <= maxGrowIdx && Conflict(na, nb);
    });
}

// Tries three tests, each looser about late growth: no conflict at all, none up to the step s
// where the regions meet, and last, none up to s - 1 with the regions already touching.
bool MeshInpainter::MergeLayersCheckLayersMerge(RegionGrowLayer &a, RegionGrowLayer &b, const BoxRect &overlap) const {
    if (!MergeLayersCheckLayersConflict(a, b, overlap, 255)) {
        return true;
    }
    // s: the earliest step at which both layers have reached a common inpaint node.
    uint8_t s = 255;
    // Each shared node counts from the later of its two steps. Nodes with steps (2, 5) and (4, 4)
    // give 5 and 4, so s is 4. The visitor always answers false so that the scan covers the whole
    // overlap.
    AnyIn(overlap, [&](uint32_t r, uint32_t c) {
        const RegionGrowNode &na = a.Node(r, c);
        const RegionGrowNode &nb = b.Node(r, c);
        if (IsInpaint(na) && IsInpaint(nb)) {
            s = std::min(s, std::max(na.growIdx, nb.growIdx));
        }
        return false;
    });
    if (!MergeLayersCheckLayersConflict(a, b, overlap, s)) {
        return true;
    }
    // At s = 0 there is no earlier step to fall back on, and s - 1 would wrap.
    return s != 0 && MergeLayersEarlierLoopProc(a, b, s, overlap);
}

bool MeshInpainter::MergeLayersEarlierLoopProc(RegionGrowLayer &a, RegionGrowLayer &b, uint8_t s,
                                               const BoxRect &overlap) const {
    const uint8_t e = static_cast<uint8_t>(s - 1);
    if (MergeLayersCheckLayersConflict(a, b, overlap, e)) {
        return false;
    }
    // Regions may touch side by side across the border of the overlap, so the window grows by one
    // cell each way. It is cut back to b's box because its cells are looked up in b.
    const BoxRect widened{
        static_cast<uint16_t>(std::max(static_cast<int>(overlap.top) - 1, static_cast<int>(b.box.top))),
        static_cast<uint16_t>(std::max(static_cast<int>(overlap.left) - 1, static_cast<int>(b.box.left))),
        std::min(static_cast<uint16_t>(overlap.bottom + 1), b.box.bottom),
        std::min(static_cast<uint16_t>(overlap.right + 1), b.box.right)};
    return MergeLayersEarlierLoopCheckNbrs(a, b, e, widened);
}

// No node can be inpaint in both layers by step e, since s is the first step at which that
// happens. So the search is for an early inpaint node of b with an early inpaint node of a
// directly beside it.
bool MeshInpainter::MergeLayersEarlierLoopCheckNbrs(RegionGrowLayer &a, RegionGrowLayer &b, uint8_t e,
                                                    const BoxRect &window) const {
    return AnyIn(window, [&](uint32_t r, uint32_t c) {
        const RegionGrowNode &nb = b.Node(r, c);
        if (!IsInpaint(nb) || nb.growIdx > e) {
            return false;
        }
        for (int k = 0; k < 4; ++k) {  // above, below, left, right
            const int row = static_cast<int>(r) + kNbrRowOffsets[k];
            const int col = static_cast<int>(c) + kNbrColOffsets[k];
            if (!InBox(a.box, row, col)) {
                continue;
            }
            const RegionGrowNode &na = a.Node(static_cast<uint32_t>(row), static_cast<uint32_t>(col));
            if (IsInpaint(na) && na.growIdx <= e) {
                return true;
            }
        }
        return false;
    });
}

// Builds the union in a separate layer before freeing anything, so a failed allocation there
// leaves a and b intact. The result then moves into a's slot and b's slot stays empty.
uint32_t MeshInpainter::MergeTwoLayers(RegionGrowLayer &a, RegionGrowLayer &b, const BoxRect &overlap) {
    RegionGrowLayer merged;
    uint32_t code = merged.Create(std::min(a.box.top, b.box.top), std::min(a.box.left, b.box.left),
                                  std::max(a.box.bottom, b.box.bottom), std::max(a.box.right, b.box.right));
    if (code != MESH_OK) {
        return code;
    }
    for (RegionGrowLayer *from : {&a, &b}) {
        for (uint32_t i = 0; i < from->nodes.count; ++i) {
            const RegionGrowNode &node = from->nodes.data[i];
            if (IsFree(node)) {
                continue;
            }
            // Nodes carry their position in the depth map, so the same coordinates work in a, b
            // and the union. The test of the overlap must come before a.Node, which covers a's box
            // alone. With steps a=3 and b=2, b's node replaces a's; at 3 and 3, a's stays.
            RegionGrowNode &target = merged.Node(node.y, node.x);
            // Where both layers reached a node, the earlier step wins (a on a tie).
            const bool keepA = from == &b && InBox(overlap, node.y, node.x) && !IsFree(a.Node(node.y, node.x)) &&
                               a.Node(node.y, node.x).growIdx <= node.growIdx;
            if (!keepA) {
                target = node;
            }
        }
    }
    FreeLayer(a);
    FreeLayer(b);
    code = merged.MoveTo(a);
    return code;
}

// Each layer absorbs later ones until a full scan finds no partner.
uint32_t MeshInpainter::MergeLayers() {
    if (layers_.count < 2) {
        return MESH_OK;
    }
    for (uint32_t i = 0; i < layers_.count; ++i) {
        RegionGrowLayer &a = layers_.data[i];
        bool merged = true;
        while (merged && !a.Empty()) {
            merged = false;
            for (uint32_t j = i + 1; j < layers_.count; ++j) {
                RegionGrowLayer &b = layers_.data[j];
                if (b.Empty()) {
                    continue;
                }
                const BoxRect overlap = Intersection(a.box, b.box);
                if (MergeLayersCheckInpaintOverlap(a, b, overlap) && MergeLayersCheckLayersMerge(a, b, overlap)) {
                    const uint32_t code = MergeTwoLayers(a, b, overlap);
                    if (code != MESH_OK) {
                        return code;
                    }
                    merged = true;
                    // The scan restarts at i + 1 because the grown layer may now overlap or agree
                    // with one it passed over before. Every merge empties a slot, so the restarts
                    // come to an end.
                    break;
                }
            }
        }
    }
    return MESH_OK;
}

}  // namespace OHOS::Media::Camera
