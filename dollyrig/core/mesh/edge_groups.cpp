// Edge groups: the edge pixels traced breadth by breadth into chains, split at branching points (which
// seed later rounds); chains of at least minEdgeLength pixels are kept, shorter ones reconnected where
// their jump is weak.
#include <algorithm>

#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/mesh/mesh_inpainter.h"

namespace OHOS::Media::Camera {

// A visit byte of 1 marks an edge pixel that no group has claimed yet. Each round starts a search
// from every seed still unclaimed, and the branching points it collects become the seeds of the
// next round. Rounds end when no branching point is left.
uint32_t MeshInpainter::GroupEdges() {
    Matrix<unsigned char> visit;
    if (depthRows_ == 0 || depthCols_ == 0 || !visit.Create(depthRows_, depthCols_, 1)) {
        DR_LOGE_AT(__func__, "edge visit mask could not be allocated");
        return MESH_NO_MEMORY;
    }
    for (const BaseInfo *p : edges_) {
        visit.At(p->y, p->x) = 1;
    }
    edgeGroups_.clear();
    std::vector<BaseInfo *> pending = edges_;
    while (!pending.empty()) {
        std::vector<BaseInfo *> branches;
        for (BaseInfo *seed : pending) {
            // A seed listed earlier may have been claimed since by another group of the same
            // round, so its mark is tested again just before use.
            if (visit.At(seed->y, seed->x) != 0) {
                GroupEdgesSearchOneEdge(seed, visit, branches);
            }
        }
        pending = std::move(branches);
    }
    // Stable, so groups of equal size keep the order in which they were found.
    std::stable_sort(edgeGroups_.begin(), edgeGroups_.end(), SortEdgeLen);
    return MESH_OK;
}

// Grows one group from the seed, a whole frontier at a time. The seed's mark is cleared first so
// that the search can't meet it again. A group that ends up too short doesn't get kBaseGrouped and
// is offered for reconnection instead.
void MeshInpainter::GroupEdgesSearchOneEdge(BaseInfo *seed, Matrix<unsigned char> &visit,
                                            std::vector<BaseInfo *> &branches) {
    visit.At(seed->y, seed->x) = 0;
    std::vector<BaseInfo *> group{seed};
    std::vector<BaseInfo *> frontier{seed};
    while (!frontier.empty()) {
        std::vector<BaseInfo *> next;
        for (BaseInfo *node : frontier) {
            GroupEdgesSearchNbrs(node, visit, group, next, branches);
        }
        frontier = std::move(next);
    }
    if (group.size() >= config_.minEdgeLength) {
        for (BaseInfo *p : group) {
            p->status |= kBaseGrouped;
        }
        edgeGroups_.push_back(std::move(group));
    } else {
        GroupEdgesReconnectEdge(group);
    }
}

void MeshInpainter::GroupEdgesSearchNbrs(BaseInfo *node, Matrix<unsigned char> &visit, std::vector<BaseInfo *> &group,
                                         std::vector<BaseInfo *> &next, std::vector<BaseInfo *> &branches) {
    // The 3x3 scan covers the node itself, but its mark was cleared when it joined the group, so
    // it is never its own candidate.
    std::vector<BaseInfo *> candidates;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            const int row = node->y + dr;
            const int col = node->x + dc;
            if (Inside(row, col) && visit.At(static_cast<uint32_t>(row), static_cast<uint32_t>(col)) != 0) {
                candidates.push_back(&BaseAt(static_cast<uint32_t>(row), static_cast<uint32_t>(col)));
            }
        }
    }
    auto accept = [&](BaseInfo *p) {
        next.push_back(p);
        group.push_back(p);
        visit.At(p->y, p->x) = 0;
    };
    // A group of one means the node is the seed, which may extend in two directions. It never
    // becomes a branching point here, so a branching point that seeds a later round is used up by
    // it.
    if (group.size() == 1) {
        if (candidates.size() <= 2) {
            std::for_each(candidates.begin(), candidates.end(), accept);
        } else {
            BaseInfo *far1 = nullptr;
            BaseInfo *far2 = nullptr;
            GetFarestTwoNodes(depth_, candidates, far1, far2);
            accept(far1);
            accept(far2);
        }
        return;
    }
    if (group.empty() || candidates.size() <= 1) {
        std::for_each(candidates.begin(), candidates.end(), accept);
        return;
    }
    BaseInfo *far1 = nullptr;
    BaseInfo *far2 = nullptr;
    GetFarestTwoNodes(depth_, candidates, far1, far2);
    // With candidates at depths 5 and 3, a node at depth 4 is not nearer than both, so the chain
    // goes on to the one at 5 and the other stays unclaimed. A node at depth 2 is nearer than both
    // and counts as a branching point, and neither candidate is accepted.
    if (depth_.At(node->y, node->x) >= depth_.At(far2->y, far2->x)) {
        accept(far1);
        return;
    }
    // A branching point: it leaves this group and seeds a group of its own in a later round.
    visit.At(node->y, node->x) = 1;
    branches.push_back(node);
    // Searched from the back, where recently added pixels sit. Swapping with the last element
    // avoids shifting the rest but gives up the order of the group.
    for (size_t i = group.size(); i-- > 0;) {
        if (group[i]->x == node->x && group[i]->y == node->y) {
            std::swap(group[i], group.back());
            group.pop_back();
            break;
        }
    }
}

// Needs at least two nodes, since the first two are read unconditionally. Far means larger depth:
// for 2, 7, 5 the start is swapped to 7 and 2, then 5 replaces the 2. On equal depths the pair
// already held stays.
void MeshInpainter::GetFarestTwoNodes(const Matrix<float> &depthMap, const std::vector<BaseInfo *> &nodes,
                                      BaseInfo *&far1, BaseInfo *&far2) const {
    auto depthOf = [&](const BaseInfo *p) { return depthMap.At(p->y, p->x); };
    far1 = nodes[0];
    far2 = nodes[1];
    if (depthOf(far1) < depthOf(far2)) {
        std::swap(far1, far2);
    }
    for (size_t i = 2; i < nodes.size(); ++i) {
        if (depthOf(nodes[i]) > depthOf(far1)) {
            far2 = far1;
            far1 = nodes[i];
        } else if (depthOf(nodes[i]) > depthOf(far2)) {
            far2 = nodes[i];
        }
    }
}

// The comparison must stay strict, as the sort requires; it puts the longest groups first.
bool MeshInpainter::SortEdgeLen(const std::vector<BaseInfo *> &a, const std::vector<BaseInfo *> &b) {
    return a.size() > b.size();
}

void MeshInpainter::GroupEdgesReconnectEdge(const std::vector<BaseInfo *> &group) {
    struct Cut {
        BaseInfo *p;
        BaseInfo *n;
        int k;
    };
    // Cuts are gathered first and applied only after every pixel has passed, so the early return
    // leaves the whole group untouched.
    std::vector<Cut> cuts;
    const float t2 = config_.reconnectThreshold;
    for (BaseInfo *p : group) {
        for (int k = 0; k < 8; ++k) {
            const int row = p->y + kNbrRowOffsets[k];
            const int col = p->x + kNbrColOffsets[k];
            if ((p->conn & (1u << k)) != 0 || !Inside(row, col)) {
                continue;
            }
            // The difference is signed: the neighbour's disparity has to exceed that of p by the
            // threshold to count as strong.
            BaseInfo *n = &BaseAt(static_cast<uint32_t>(row), static_cast<uint32_t>(col));
            // A weak cut nearby or a strong jump: the short edge is real, nothing changes.
            if ((n->status & kBaseMidDisconn) != 0 || Disparity(n) - Disparity(p) >= t2) {
                return;
            }
            cuts.push_back({p, n, k});
        }
    }
    for (const Cut &cut : cuts) {
        // The link is restored from both ends, bit k on p and the opposite direction on n; setting
        // one alone would leave the two pixels disagreeing about whether they are connected.
        cut.p->conn |= static_cast<uint8_t>(1u << cut.k);
        cut.p->status = static_cast<uint8_t>(cut.p->status & ~kBaseEdge);
        cut.p->edgeFlags = static_cast<uint8_t>(cut.p->edgeFlags & ~(1u << cut.k));
        cut.n->status = static_cast<uint8_t>(cut.n->status & ~kBaseNearEdge);
        cut.n->conn |= static_cast<uint8_t>(1u << kNbrOpposite[cut.k]);
    }
}

}  // namespace OHOS::Media::Camera
