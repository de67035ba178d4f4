// Depth edges: pixels on the far side of a disparity jump of at least the edge threshold, the cut of the
// pixel grid's connectivity there, and the reconnection of weak ("mid") cuts.
#include <algorithm>
#include <cmath>

#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/mesh/mesh_inpainter.h"

namespace OHOS::Media::Camera {
namespace {

// conn bits
constexpr uint8_t kTop = 1u << 0;
constexpr uint8_t kBottom = 1u << 1;
constexpr uint8_t kLeft = 1u << 2;
constexpr uint8_t kRight = 1u << 3;
constexpr uint8_t kTopLeft = 1u << 4;
constexpr uint8_t kTopRight = 1u << 5;
constexpr uint8_t kBottomLeft = 1u << 6;
constexpr uint8_t kBottomRight = 1u << 7;
// edgeFlags bits: that neighbour is nearer
constexpr uint8_t kTopNearer = 1u << 0;
constexpr uint8_t kBottomNearer = 1u << 1;
constexpr uint8_t kLeftNearer = 1u << 2;
constexpr uint8_t kRightNearer = 1u << 3;
// Border masks: what a pixel of the first or last column or row keeps.
constexpr uint8_t kFirstColumnKeeps = 0xAB;
// 0x57 is binary 01010111: the right, top-right and bottom-right bits are clear, since the last
// column has no neighbours there. The other three masks follow the same pattern for their sides.
constexpr uint8_t kLastColumnKeeps = 0x57;
constexpr uint8_t kFirstRowKeeps = 0xCE;
constexpr uint8_t kLastRowKeeps = 0x3D;

// Keeps a depth of 0 from dividing by zero and caps the disparity at about 100000.
constexpr float kMinDepth = 0.00001f;

// A connection is stored twice, once in each pixel, and both bits must change together, or the two
// pixels would disagree about being joined.
void Cut(BaseInfo &a, uint8_t aBit, BaseInfo &b, uint8_t bBit) {
    a.conn = static_cast<uint8_t>(a.conn & ~aBit);
    b.conn = static_cast<uint8_t>(b.conn & ~bBit);
}

// Appends p to the edge list once, marking it the far side of an edge.
void AddEdge(BaseInfo *p, std::vector<BaseInfo *> &edges) {
    // A pixel can be the far side in several directions; the status bit keeps it from entering the
    // list again.
    if ((p->status & kBaseEdge) == 0) {
        edges.push_back(p);
        p->status |= kBaseEdge;
    }
}

}  // namespace

// Works only while disparity_ holds no data, so a repeated call without releasing it first returns
// MESH_NO_MEMORY.
uint32_t MeshInpainter::GetBaseInfoAndEdge() {
    if (depthRows_ == 0 || depthCols_ == 0 || disparity_.data != nullptr ||
        !disparity_.Create(depthRows_, depthCols_, 1)) {
        DR_LOGE_AT(__func__, "disparity could not be allocated");
        return MESH_NO_MEMORY;
    }
    for (uint32_t i = 0; i < disparity_.count; ++i) {
        // Disparity is the inverse of depth, so the larger value is the nearer pixel: depth 2
        // gives 0.5, depth 4 gives 0.25.
        disparity_.data[i] = 1.0f / std::max(depth_.data[i], kMinDepth);
    }
    for (uint32_t r = 0; r < depthRows_; ++r) {
        for (uint32_t c = 0; c < depthCols_; ++c) {
            BaseInfo &p = BaseAt(r, c);
            p.x = static_cast<uint16_t>(c);
            p.y = static_cast<uint16_t>(r);
        }
    }
    // Each list is named after the side on which the nearer neighbour lies and holds the farther
    // pixel of each jump. The entries point into the base pixels, which must stay in place
    // meanwhile.
    std::vector<BaseInfo *> left, right, top, bottom;
    // The order matters: the edge passes look at the flags of neighbouring pixels, so all jumps
    // must be recorded first, and the last pass treats what the edge passes did not take.
    GetBaseInfo(left, right, top, bottom);
    edges_.clear();
    GetBaseEdgeLR(left, right);
    GetBaseEdgeTB(top, bottom);
    GetBaseEdgeMidDisConn(left, right, top, bottom);
    return MESH_OK;
}

void MeshInpainter::GetBaseInfo(std::vector<BaseInfo *> &left, std::vector<BaseInfo *> &right,
                                std::vector<BaseInfo *> &top, std::vector<BaseInfo *> &bottom) {
    const float t = config_.edgeThreshold;
    for (uint32_t r = 0; r < depthRows_; ++r) {
        for (uint32_t c = 0; c + 1 < depthCols_; ++c) {
            BaseInfo &p = BaseAt(r, c);
            BaseInfo &q = BaseAt(r, c + 1);
            // With a threshold of 0.1, disparities 0.5 and 0.3 give a jump of 0.2: the link is
            // cut, and the right pixel is flagged kLeftNearer and put in left. With the values
            // exchanged, the left pixel goes into right.
            const float jump = disparity_.At(r, c) - disparity_.At(r, c + 1);
            if (jump >= t) {
                Cut(p, kRight, q, kLeft);
                q.edgeFlags |= kLeftNearer;
                left.push_back(&q);
            } else if (jump <= -t) {
                Cut(q, kLeft, p, kRight);
                p.edgeFlags |= kRightNearer;
                right.push_back(&p);
            }
        }
    }
    for (uint32_t r = 0; r + 1 < depthRows_; ++r) {
        for (uint32_t c = 0; c < depthCols_; ++c) {
            BaseInfo &p = BaseAt(r, c);
            BaseInfo &q = BaseAt(r + 1, c);
            const float jump = disparity_.At(r, c) - disparity_.At(r + 1, c);
            if (jump >= t) {
                Cut(p, kBottom, q, kTop);
                q.edgeFlags |= kTopNearer;
                top.push_back(&q);
            } else if (jump <= -t) {
                Cut(q, kTop, p, kBottom);
                p.edgeFlags |= kBottomNearer;
                bottom.push_back(&p);
            }
        }
        if (depthCols_ >= 2) {
            GetBaseInfoCross(r);
        }
    }
    GetBaseInfoDisconnectBorder();
}

void MeshInpainter::GetBaseInfoCross(uint32_t row) {
    const float t = config_.edgeThreshold;
    // Diagonal jumps cut the link but set no flag and join no list, so they do not create edges by
    // themselves. The absolute value suffices because the direction is not recorded.
    for (uint32_t c = 0; c + 1 < depthCols_; ++c) {
        if (std::fabs(disparity_.At(row, c) - disparity_.At(row + 1, c + 1)) >= t) {
            Cut(BaseAt(row, c), kBottomRight, BaseAt(row + 1, c + 1), kTopLeft);
        }
        if (std::fabs(disparity_.At(row, c + 1) - disparity_.At(row + 1, c)) >= t) {
            Cut(BaseAt(row, c + 1), kBottomLeft, BaseAt(row + 1, c), kTopRight);
        }
    }
}

void MeshInpainter::GetBaseInfoDisconnectBorder() {
    for (uint32_t r = 0; r < depthRows_; ++r) {
        // Removes links that would lead out of the grid. A corner gets two masks: the top-left
        // pixel can keep at most right, bottom and bottom-right. Reconnection does not bring these
        // bits back, as it skips neighbours outside the grid.
        BaseAt(r, 0).conn &= kFirstColumnKeeps;
        BaseAt(r, depthCols_ - 1u).conn &= kLastColumnKeeps;
    }
    for (uint32_t c = 0; c < depthCols_; ++c) {
        BaseAt(0, c).conn &= kFirstRowKeeps;
        BaseAt(depthRows_ - 1u, c).conn &= kLastRowKeeps;
    }
}

void MeshInpainter::GetBaseEdgeLR(const std::vector<BaseInfo *> &left, const std::vector<BaseInfo *> &right) {
    const uint32_t last = depthCols_ - 1u;
    // Take disparities 0.9, 0.6, 0.3 in columns 0 to 2 and a threshold of 0.2. Columns 1 and 2 are
    // both in left, but column 1 is a step, so only column 2 becomes an edge and only column 0 a
    // near edge.
    for (BaseInfo *p : left) {
        // A pixel that is itself nearer than its right neighbour is a step of a staircase, not the far side.
        const bool step = p->x != last && (BaseAt(p->y, p->x + 1u).edgeFlags & kLeftNearer) != 0;
        if (!step) {
            AddEdge(p, edges_);
        }
        BaseInfo &nearSide = BaseAt(p->y, p->x - 1u);
        // The near side counts only if it is the top of the staircase, with no still nearer pixel
        // beyond it. In column 0 there is nothing further to the left.
        if (p->x == 1 || (nearSide.edgeFlags & kLeftNearer) == 0) {
            nearSide.status |= kBaseNearEdge;
        }
    }
    for (BaseInfo *p : right) {
        // The mirror image, with the nearer pixel on the right. The column test comes first so
        // that the pixel left of column 0 is not read.
        const bool step = p->x != 0 && (BaseAt(p->y, p->x - 1u).edgeFlags & kRightNearer) != 0;
        if (!step) {
            AddEdge(p, edges_);
        }
        BaseInfo &nearSide = BaseAt(p->y, p->x + 1u);
        if (p->x + 2u == depthCols_ || (nearSide.edgeFlags & kRightNearer) == 0) {
            nearSide.status |= kBaseNearEdge;
        }
    }
}

void MeshInpainter::GetBaseEdgeTB(const std::vector<BaseInfo *> &top, const std::vector<BaseInfo *> &bottom) {
    const uint32_t last = depthRows_ - 1u;
    // The same staircase rule along columns. A pixel that was a mere step in its row can still
    // become an edge here, and one already listed is not added twice.
    for (BaseInfo *p : top) {
        const bool step = p->y != last && (BaseAt(p->y + 1u, p->x).edgeFlags & kTopNearer) != 0;
        if (!step) {
            AddEdge(p, edges_);
        }
        BaseInfo &nearSide = BaseAt(p->y - 1u, p->x);
        if (p->y == 1 || (nearSide.edgeFlags & kTopNearer) == 0) {
            nearSide.status |= kBaseNearEdge;
        }
    }
    for (BaseInfo *p : bottom) {
        const bool step = p->y != 0 && (BaseAt(p->y - 1u, p->x).edgeFlags & kBottomNearer) != 0;
        if (!step) {
            AddEdge(p, edges_);
        }
        BaseInfo &nearSide = BaseAt(p->y + 1u, p->x);
        if (p->y + 2u == depthRows_ || (nearSide.edgeFlags & kBottomNearer) == 0) {
            nearSide.status |= kBaseNearEdge;
        }
    }
}

void MeshInpainter::GetBaseEdgeMidDisConn(const std::vector<BaseInfo *> &left, const std::vector<BaseInfo *> &right,
                                          const std::vector<BaseInfo *> &top, const std::vector<BaseInfo *> &bottom) {
    std::vector<BaseInfo *> mid;
    for (const std::vector<BaseInfo *> *list : {&left, &right, &top, &bottom}) {
        for (BaseInfo *p : *list) {
            // What remains are the staircase steps that became an edge in no direction, such as
            // the middle pixel of 0.9, 0.6, 0.3. The second bit keeps a pixel found in several
            // lists from being collected twice.
            if ((p->status & (kBaseEdge | kBaseMidDisconn)) == 0) {
                p->status |= kBaseMidDisconn;
                mid.push_back(p);
            }
        }
    }
    GetBaseEdgeReconnMidDisConn(mid);
}

void MeshInpainter::GetBaseEdgeReconnMidDisConn(const std::vector<BaseInfo *> &mid) {
    const float t2 = config_.reconnectThreshold;
    for (BaseInfo *p : mid) {
        bool cutRemains = false;
        for (int k = 0; k < 8; ++k) {
            const int row = p->y + kNbrRowOffsets[k];
            const int col = p->x + kNbrColOffsets[k];
            // Bit k of conn has to belong to entry k of the neighbour offset tables; the conn bits
            // and those tables must keep the same order.
            if ((p->conn & (1u << k)) != 0 || !Inside(row, col)) {
                continue;
            }
            BaseInfo &n = BaseAt(static_cast<uint32_t>(row), static_cast<uint32_t>(col));
            // The difference is signed. With a threshold of 0.2, a pixel of 0.6 is joined again to
            // its farther neighbour of 0.3 (-0.3) but stays cut from the nearer one of 0.9 (0.3);
            // with 0.4 both links return.
            if (Disparity(&n) - Disparity(p) < t2) {
                p->conn |= static_cast<uint8_t>(1u << k);
                n.conn |= static_cast<uint8_t>(1u << kNbrOpposite[k]);
            } else {
                cutRemains = true;
            }
        }
        // The mark stays on pixels that are still cut from a nearer neighbour and goes from those
        // whose links inside the grid are all restored.
        if (!cutRemains) {
            p->status = static_cast<uint8_t>(p->status & ~kBaseMidDisconn);
        }
    }
}

uint32_t MeshInpainter::SmooothEdgeDepth() { return MESH_OK; }

}  // namespace OHOS::Media::Camera
