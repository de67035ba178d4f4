// Region growing: for each kept edge group a layer whose inpaint region spreads from the near side of the
// edge and whose context region spreads from the far side over connected background, step by step, the
// inpaint region first at each step.
#include <algorithm>

#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/mesh/mesh_inpainter.h"

namespace OHOS::Media::Camera {
namespace {

bool IsContext(const RegionGrowNode &node) { return (node.status & kNodeContext) != 0; }
bool IsInpaint(const RegionGrowNode &node) { return (node.status & kNodeInpaint) != 0; }
// A node loses this bit when it becomes a seed or is claimed by a front, and growth takes free
// nodes only, so the first region to reach a node keeps it.
bool IsFree(const RegionGrowNode &node) { return (node.status & kNodeFree) != 0; }

// The coordinates are signed so that a neighbour at row or column -1 compares as outside instead
// of wrapping to a large number.
bool InBox(const BoxRect &box, int row, int col) {
    return row >= box.top && row < box.bottom && col >= box.left && col < box.right;
}

// The four sides of a far-side edge pixel, in edgeFlags bit order: above, below, left, right.
constexpr int kSideRows[4] = {-1, 1, 0, 0};
// Bit 2 of edgeFlags, for example, pairs with the offset (0, -1), the pixel on the left.
constexpr int kSideCols[4] = {0, 0, -1, 1};

// Every free 8-neighbour of the front becomes inpaint at `step`. On the first step a diagonal neighbour
// is skipped when both nodes beside the diagonal are context: the region does not slip between them.
void GrowInpaintFront(const std::vector<RegionGrowNode *> &cur, std::vector<RegionGrowNode *> &next,
                      RegionGrowLayer &layer, uint8_t step, bool firstStep) {
    next.clear();
    for (const RegionGrowNode *node : cur) {
        for (int k = 0; k < 8; ++k) {
            const int row = node->y + kNbrRowOffsets[k];
            const int col = node->x + kNbrColOffsets[k];
            if (!InBox(layer.box, row, col)) {
                continue;
            }
            // This relies on the neighbour tables listing the four sides before the diagonals.
            // From (5, 5) the diagonal (6, 6) is skipped when (5, 6) and (6, 5) are both context.
            // Both lie in the box because the node and the diagonal do.
            if (firstStep && k >= 4 && IsContext(layer.Node(node->y, static_cast<uint32_t>(col))) &&
                IsContext(layer.Node(static_cast<uint32_t>(row), node->x))) {
                continue;
            }
            RegionGrowNode &n = layer.Node(static_cast<uint32_t>(row), static_cast<uint32_t>(col));
            if (IsFree(n)) {
                // Clearing the free bit at once keeps a node that several front nodes touch from
                // entering `next` twice.
                n.growIdx = step;
                n.status = static_cast<uint8_t>((n.status & ~(kNodeFree | kNodeInpaint)) | kNodeInpaint);
                next.push_back(&n);
            }
        }
    }
}

}  // namespace

// Makes one layer per edge group, at the same index. Its box is the group's bounds widened by
// growSteps and clipped to the depth image. That is as far as growth can reach: a seed lies at
// most one pixel off the edge, and growSteps - 1 steps follow. With growSteps 5 and edge rows 10
// to 12, the box runs from top 5 to bottom 18, the bottom being exclusive.
uint32_t MeshInpainter::RegionGrowInit() {
    if (edgeGroups_.empty()) {
        return MESH_OK;
    }
    if (!layers_.Create(static_cast<uint32_t>(edgeGroups_.size()), 1, 1)) {
        DR_LOGE_AT(__func__, "layers could not be allocated");
        return MESH_NO_MEMORY;
    }
    const int margin = config_.growSteps;
    for (size_t i = 0; i < edgeGroups_.size(); ++i) {
        int minRow = depthRows_, minCol = depthCols_, maxRow = 0, maxCol = 0;
        for (const BaseInfo *p : edgeGroups_[i]) {
            minRow = std::min<int>(minRow, p->y);
            maxRow = std::max<int>(maxRow, p->y);
            minCol = std::min<int>(minCol, p->x);
            maxCol = std::max<int>(maxCol, p->x);
        }
        const uint32_t code = layers_.data[i].Create(
            static_cast<uint16_t>(std::max(0, minRow - margin)), static_cast<uint16_t>(std::max(0, minCol - margin)),
            static_cast<uint16_t>(std::min(maxRow + margin + 1, static_cast<int>(depthRows_))),
            static_cast<uint16_t>(std::min(maxCol + margin + 1, static_cast<int>(depthCols_))));
        // The layer's own code is passed on, and layers made before it stay allocated in layers_.
        if (code != MESH_OK) {
            return code;
        }
    }
    return MESH_OK;
}

void MeshInpainter::RegionGrowInitAreaOnce(RegionGrowLayer &layer, const std::vector<BaseInfo *> &group) {
    for (const BaseInfo *p : group) {
        RegionGrowNode &node = layer.Node(p->y, p->x);
        // An earlier pixel of the group may have marked this node as an inpaint seed. Dropping
        // that bit here, and testing for context before seeding below, makes context win whatever
        // the order of the pixels in the group.
        node.status = static_cast<uint8_t>((node.status | kNodeContext) & ~kNodeInpaint);
        for (int side = 0; side < 4; ++side) {
            if ((p->edgeFlags & (1u << side)) == 0) {
                continue;
            }
            const int row = p->y + kSideRows[side];
            const int col = p->x + kSideCols[side];
            if (!InBox(layer.box, row, col)) {
                continue;
            }
            RegionGrowNode &seed = layer.Node(static_cast<uint32_t>(row), static_cast<uint32_t>(col));
            if (!IsContext(seed)) {
                seed.status |= kNodeInpaint;
            }
        }
    }
}

void MeshInpainter::RegionGrowInitArea() {
    for (size_t i = 0; i < edgeGroups_.size() && i < layers_.count; ++i) {
        RegionGrowInitAreaOnce(layers_.data[i], edgeGroups_[i]);
    }
}

// Collects the seeds as the starting fronts, at growth index 0, and takes their free bit so that
// no front claims them again. The fronts are appended to, so they must come in empty. They hold
// pointers into layer.nodes, which must not be reallocated while growth runs.
void MeshInpainter::RegionGrowUpdateInitInfo(std::vector<RegionGrowNode *> &inpaintFront,
                                             std::vector<RegionGrowNode *> &contextFront, RegionGrowLayer &layer) {
    for (uint32_t i = 0; i < layer.nodes.count; ++i) {
        RegionGrowNode &node = layer.nodes.data[i];
        if (!IsInpaint(node) && !IsContext(node)) {
            continue;
        }
        (IsInpaint(node) ? inpaintFront : contextFront).push_back(&node);
        node.status = static_cast<uint8_t>(node.status & ~kNodeFree);
        node.growIdx = 0;
    }
}

void MeshInpainter::RegionGrowInpaint(const std::vector<RegionGrowNode *> &cur, std::vector<RegionGrowNode *> &next,
                                      RegionGrowLayer &layer, uint8_t step) {
    if (step == 1) {
        RegionGrowInpaintFirstLoop(cur, next, layer, step);
        return;
    }
    GrowInpaintFront(cur, next, layer, step, false);
}

void MeshInpainter::RegionGrowInpaintFirstLoop(const std::vector<RegionGrowNode *> &cur,
                                               std::vector<RegionGrowNode *> &next, RegionGrowLayer &layer,
                                               uint8_t step) {
    GrowInpaintFront(cur, next, layer, step, true);
}

void MeshInpainter::RegionGrowContext(const std::vector<RegionGrowNode *> &cur, std::vector<RegionGrowNode *> &next,
                                      RegionGrowLayer &layer, uint8_t step) {
    next.clear();
    for (const RegionGrowNode *node : cur) {
        // `conn` comes from the full depth image at the node's absolute position, and its bit k
        // belongs to neighbour k of the offset tables. The inpaint front does not look at it, so
        // that region may spread across depth edges.
        const uint8_t conn = BaseAt(node->y, node->x).conn;
        for (int k = 0; k < 8; ++k) {
            const int row = node->y + kNbrRowOffsets[k];
            const int col = node->x + kNbrColOffsets[k];
            // The context never crosses a depth edge.
            if ((conn & (1u << k)) == 0 || !InBox(layer.box, row, col)) {
                continue;
            }
            RegionGrowNode &n = layer.Node(static_cast<uint32_t>(row), static_cast<uint32_t>(col));
            if (IsFree(n)) {
                n.growIdx = step;
                n.status = static_cast<uint8_t>((n.status & ~kNodeFree) | kNodeContext);
                next.push_back(&n);
            }
        }
    }
}

uint32_t MeshInpainter::RegionGrow() {
    const uint32_t code = RegionGrowInit();
    // A count of zero means there were no edge groups, which is a success with nothing to grow.
    if (code != MESH_OK || layers_.count == 0) {
        return code;
    }
    RegionGrowInitArea();
    for (uint32_t i = 0; i < layers_.count; ++i) {
        RegionGrowLayer &layer = layers_.data[i];
        std::vector<RegionGrowNode *> inpaint, context, next;
        RegionGrowUpdateInitInfo(inpaint, context, layer);
        // The seeds are step 0, so growSteps 5 runs steps 1 to 4. Because the inpaint front moves
        // first, a free node that both fronts could reach in the same step becomes inpaint. The
        // step is stored in eight bits, so growSteps must not exceed 256 or indices would repeat.
        for (int step = 1; step < config_.growSteps; ++step) {
            RegionGrowInpaint(inpaint, next, layer, static_cast<uint8_t>(step));
            // The swap makes the new nodes the front; `next` then holds the old front, which the
            // following grow call clears.
            inpaint.swap(next);
            RegionGrowContext(context, next, layer, static_cast<uint8_t>(step));
            context.swap(next);
        }
    }
    return MESH_OK;
}

// Finds the half-open bounds, in absolute coordinates, of the nodes whose `bit` is set, or not set
// when `value` is false. Matches in rows 4 and 7 give top 4 and bottom 8. With no match it returns
// false and leaves `range` as it was.
bool MeshInpainter::GetLayerStatusRange(RegionGrowLayer &layer, uint8_t bit, bool value, BoxRect &range) {
    bool found = false;
    // The box starts inside out, so the first match replaces all four bounds.
    BoxRect box{UINT16_MAX, UINT16_MAX, 0, 0};
    for (uint32_t i = 0; i < layer.nodes.count; ++i) {
        const RegionGrowNode &node = layer.nodes.data[i];
        if (((node.status & bit) != 0) != value) {
            continue;
        }
        found = true;
        box.top = std::min(box.top, node.y);
        box.left = std::min(box.left, node.x);
        box.bottom = std::max<uint16_t>(box.bottom, static_cast<uint16_t>(node.y + 1));
        box.right = std::max<uint16_t>(box.right, static_cast<uint16_t>(node.x + 1));
    }
    if (found) {
        range = box;
    }
    return found;
}

bool MeshInpainter::GetLayerStatusRangeY(RegionGrowLayer &layer, uint8_t bit, bool value, uint16_t &top,
                                         uint16_t &bottom) {
    BoxRect range;
    if (!GetLayerStatusRange(layer, bit, value, range)) {
        return false;
    }
    top = range.top;
    bottom = range.bottom;
    return true;
}

// Gives the smallest box around both regions. Both must be present; if either is missing, the
// outputs are not written.
bool MeshInpainter::GetContextInpaintRange(RegionGrowLayer &layer, uint16_t &top, uint16_t &left, uint16_t &bottom,
                                           uint16_t &right) {
    BoxRect context, inpaint;
    if (!GetLayerStatusRange(layer, kNodeContext, true, context) ||
        !GetLayerStatusRange(layer, kNodeInpaint, true, inpaint)) {
        return false;
    }
    top = std::min(context.top, inpaint.top);
    left = std::min(context.left, inpaint.left);
    bottom = std::max(context.bottom, inpaint.bottom);
    right = std::max(context.right, inpaint.right);
    return true;
}

// Moves a flood fill on by one step: from `cur` it reaches inpaint nodes whose growth index equals
// `step`, inside both `box` and the layer.
void MeshInpainter::GrowFilterContinuousOneLayerGrow(Matrix<unsigned char> &mask, RegionGrowLayer &layer,
                                                     const BoxRect &box, const std::vector<RegionGrowNode *> &cur,
                                                     std::vector<RegionGrowNode *> &next, uint8_t step) {
    next.clear();
    for (const RegionGrowNode *node : cur) {
        for (int k = 0; k < 8; ++k) {
            const int row = node->y + kNbrRowOffsets[k];
            const int col = node->x + kNbrColOffsets[k];
            if (!InBox(box, row, col) || !InBox(layer.box, row, col)) {
                continue;
            }
            // The mask is indexed like layer.nodes, relative to the layer's box and not to `box`:
            // with layer top 20, row 23 is mask row 3.
            const uint32_t r = static_cast<uint32_t>(row) - layer.box.top;
            const uint32_t c = static_cast<uint32_t>(col) - layer.box.left;
            RegionGrowNode &n = layer.nodes.At(r, c);
            if (mask.At(r, c) == 0 && n.growIdx == step && IsInpaint(n)) {
                // Marking on first contact lets each node enter `next` only once.
                mask.At(r, c) = 1;
                next.push_back(&n);
            }
        }
    }
}

// Null entries and nodes that are not context are skipped. Context nodes at 2 and 5 beside an
// inpaint node at 1 give 2 and 5. With no context node the result stays at 255 and 0, so a minimum
// above the maximum means none was found.
void MeshInpainter::GetNbrMinMaxGrowIdx(const RegionGrowNode *const nodes[4], MinMaxVal<unsigned char> &result) {
    result.minVal = 255;
    result.maxVal = 0;
    for (int i = 0; i < 4; ++i) {
        if (nodes[i] != nullptr && IsContext(*nodes[i])) {
            result.minVal = std::min(result.minVal, nodes[i]->growIdx);
            result.maxVal = std::max(result.maxVal, nodes[i]->growIdx);
        }
    }
}

}  // namespace OHOS::Media::Camera
