// The flat mesh: outlines resampled into rings of planar vertices, the constrained triangulation of all
// planar vertices inside the rings, the straightening of nearly straight ring stretches, and the removal
// of spike tips (vertices of exactly one triangle).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "relief/triangulation/image_to_mesh.h"
#include "relief/triangulation/triangulator.h"

namespace kzo::mlw {

namespace {

// Turns outlines into index rings over one shared vertex table, triangulates that table, and then
// adjusts it in place. Triangulation2D resamples each outline through ProcessContour, where
// FindPoint merges equal positions, so rings that touch share a vertex number. SimplifyContours
// moves vertices but keeps their numbers, so triangles and rings stay valid. RefreshContours
// deletes vertices, and RefreshContoursSubFunc then has to renumber rings, triangles, vertices and
// distances together. Neither of these two updates pointCells_, so FindPoint belongs before them.
constexpr float kSame = 1e-6f;
constexpr float kSnapDistance = 1.0f;

// Masking the row to 32 bits keeps the sign bits of a negative row out of the column half: cell
// (1, -1) gives 0x1FFFFFFFF. Two cells sharing a key would only add candidates, since FindPoint
// compares coordinates as well.
uint64_t CellKey(int64_t column, int64_t row) {
    return (static_cast<uint64_t>(column) << 32) ^ static_cast<uint64_t>(row & 0xFFFFFFFF);
}

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

}  // namespace

uint32_t ImageToMeshImpl::FindPoint(float x, float y) {
    // The lowest index within 1e-6 in both coordinates, looked for in the unit cells that the tolerance
    // box touches: the same answer as a search of every vertex.
    const auto low = [](float v) { return static_cast<int64_t>(std::floor(static_cast<double>(v) - kSame)); };
    const auto high = [](float v) { return static_cast<int64_t>(std::floor(static_cast<double>(v) + kSame)); };
    uint32_t found = UINT32_MAX;
    for (int64_t column = low(x); column <= high(x); ++column) {
        for (int64_t row = low(y); row <= high(y); ++row) {
            const auto cell = pointCells_.find(CellKey(column, row));
            if (cell == pointCells_.end()) {
                continue;
            }
            for (uint32_t index : cell->second) {
                const Vector2 &p = planarVertices[index];
                // Cells are visited by position, not by age, so the index comparison is what makes
                // the oldest match win.
                if (index < found && std::fabs(p.x - x) <= kSame && std::fabs(p.y - y) <= kSame) {
                    found = index;
                }
            }
        }
    }
    if (found != UINT32_MAX) {
        return found;
    }
    const auto index = static_cast<uint32_t>(planarVertices.size());
    planarVertices.push_back({x, y});
    // A vertex is filed once, under the cell of its own position; the search covers the tolerance
    // by visiting neighbouring cells instead.
    pointCells_[CellKey(static_cast<int64_t>(std::floor(x)), static_cast<int64_t>(std::floor(y)))].push_back(index);
    return index;
}

void ImageToMeshImpl::ProcessContour(ComponentVertexInfo &info, const std::vector<Vector2> &contour) {
    const size_t n = contour.size();
    const uint32_t step = ReviseStep(xyStep);
    std::vector<uint32_t> ring;
    for (size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from wrapping at i = 0, where the
        // side runs from the last point to the first and closes the outline.
        const Vector2 &previous = contour[(n + i - 1) % n];
        const Vector2 &current = contour[i];
        ring.push_back(FindPoint(previous.x, previous.y));
        const float dx = current.x - previous.x;
        const float dy = current.y - previous.y;
        const float side = std::sqrt(std::fma(dx, dx, dy * dy));
        for (uint32_t j = 1;; ++j) {
            const auto t = static_cast<float>(j * step);
            // The strict test leaves the far corner to the next side, which pushes it as its own
            // start: with step 4, a side of 8 gives points at 0 and 4, a side of 10 at 0, 4 and 8.
            // A side of length zero stops here, before the division. The loop needs a step above
            // zero to end.
            if (!(side > t)) {
                break;
            }
            ring.push_back(FindPoint(previous.x + dx * t / side, previous.y + dy * t / side));
        }
    }
    info.rings.push_back(std::move(ring));
}

void ImageToMeshImpl::Triangulation2D(const std::vector<std::vector<Vector2>> &contours) {
    std::vector<Edge> edges;
    for (size_t i = 0; i < contours.size(); ++i) {
        if (contours[i].size() < 3) {
            continue;
        }
        ComponentVertexInfo info;
        ProcessContour(info, contours[i]);
        for (const std::vector<uint32_t> &ring : info.rings) {
            for (size_t k = 1; k <= ring.size(); ++k) {
                // The modulo joins the last ring entry to the first, so the constraint edges form
                // a closed loop.
                edges.emplace_back(ring[k - 1], ring[k % ring.size()]);
            }
        }
        // The key is the position in contours, so a skipped short outline leaves a gap in the keys
        // and the later ones keep their numbers.
        components[static_cast<uint32_t>(i)].rings = std::move(info.rings);
    }
    std::vector<Vertex<float>> points(planarVertices.size());
    for (size_t i = 0; i < planarVertices.size(); ++i) {
        // The points are copied in table order, so edges and resulting corners use planarVertices
        // indices without translation.
        points[i] = {planarVertices[i].x, planarVertices[i].y};
    }
    Triangulator<float> triangulator;
    const std::vector<Triangle> result = triangulator.StartTriangulation(points, edges);
    planarTriangles.reserve(planarTriangles.size() + result.size());
    for (const Triangle &triangle : result) {
        // Corners are stored as floats, which hold whole numbers exactly only up to 16777216; a
        // larger vertex index could change here.
        planarTriangles.push_back({static_cast<float>(triangle.corners[0]), static_cast<float>(triangle.corners[1]),
                                   static_cast<float>(triangle.corners[2])});
    }
}

void ImageToMeshImpl::SimplifyContours() {
    std::vector<Vector2> points;
    std::vector<Vector2> snapped;
    for (uint32_t key : ComponentOrder()) {
        for (const std::vector<uint32_t> &ring : components[key].rings) {
            points.clear();
            for (uint32_t index : ring) {
                points.push_back(planarVertices[index]);
            }
            SimplifyContour(points, snapped, kSnapDistance);
            // SimplifyContour keeps the number and order of points, so snapped[k] belongs to
            // ring[k]. A vertex shared by two rings is read by the second ring already moved by
            // the first, so the order of components affects the result.
            for (size_t k = 0; k < ring.size(); ++k) {
                planarVertices[ring[k]] = snapped[k];
            }
        }
    }
}

// Splits at the farthest point until each piece lies within epsilon of its chord, then projects
// the inner points onto the chord instead of dropping them. The points (0, 0), (1, 0.2), (2, 0.1),
// (3, 0.3), (4, 0) with epsilon 1 end with every y at 0. The input is treated as an open line,
// without the side from last to first.
void SimplifyContour(const std::vector<Vector2> &in, std::vector<Vector2> &out, float epsilon) {
    out = in;
    // Each piece writes its own stretch of out, so the pieces can be taken in any order.
    std::vector<std::pair<size_t, size_t>> pieces;
    if (in.size() > 3) {
        pieces.emplace_back(0, in.size() - 1);
    }
    while (!pieces.empty()) {
        const auto [first, last] = pieces.back();
        pieces.pop_back();
        if (last - first + 1 <= 3) {
            continue;  // copied as it is
        }
        const Vector2 &a = in[first];
        const Vector2 &b = in[last];
        size_t farthest = first + 1;
        float distance = -1.0f;
        for (size_t i = first + 1; i < last; ++i) {
            const float d = DistanceFromPointToLine(in[i], a, b);
            if (d > distance) {
                distance = d;
                farthest = i;
            }
        }
        if (distance > epsilon) {
            // The halves share no point, so no entry of out is written by two pieces. The farthest
            // point starts the second half and stays where it is.
            pieces.emplace_back(first, farthest - 1);
            pieces.emplace_back(farthest, last);
            continue;
        }
        out[first] = a;
        for (size_t i = first + 1; i < last; ++i) {
            out[i] = NearestPointInLine(in[i], a, b);
        }
        out[last] = b;
    }
}

// Measures to the segment, not to the endless line. The two dot products have opposite signs only
// when the foot of the perpendicular falls between a and b; otherwise the nearer end counts. With
// a = (0, 0) and b = (4, 0), p = (6, 0) gives 24 and 8, hence the distance 2 to b. Equal ends give
// two zeros and the distance to a, so the division below never sees a zero length.
float DistanceFromPointToLine(const Vector2 &p, const Vector2 &a, const Vector2 &b) {
    const float ux = b.x - a.x;
    const float uy = b.y - a.y;
    const float fromA = ux * (p.x - a.x) + uy * (p.y - a.y);
    const float fromB = ux * (p.x - b.x) + uy * (p.y - b.y);
    if (fromA * fromB >= 0.0f) {
        return fromA > 0.0f ? Length(p.x - b.x, p.y - b.y) : Length(p.x - a.x, p.y - a.y);
    }
    return std::fabs(ux * (p.y - a.y) - uy * (p.x - a.x)) / Length(ux, uy);
}

Vector2 NearestPointInLine(const Vector2 &p, const Vector2 &a, const Vector2 &b) {
    const float ux = b.x - a.x;
    const float uy = b.y - a.y;
    const float squared = ux * ux + uy * uy;
    // A segment shorter than about 0.001 has no usable direction, so the point stays where it is.
    if (std::fabs(squared) < kSame) {
        return p;
    }
    const float t = std::clamp(((p.x - a.x) * ux + (p.y - a.y) * uy) / squared, 0.0f, 1.0f);
    return {a.x + t * ux, a.y + t * uy};
}

void ImageToMeshImpl::RefreshContours() {
    const size_t n = planarVertices.size();
    std::vector<uint32_t> uses(n, 0);
    for (const Vector3 &t : planarTriangles) {
        for (float corner : {t.x, t.y, t.z}) {
            ++uses[static_cast<uint32_t>(corner)];
        }
    }
    std::vector<uint64_t> newIndex(n, n);
    std::vector<uint64_t> removed;
    uint64_t next = 0;
    for (size_t v = 0; v < n; ++v) {
        // Only a count of exactly one marks a spike tip; a vertex in no triangle is kept. With
        // counts 1, 2, 2, 1 the removed list is 0 and 3, and newIndex becomes 4, 0, 1, 4, where n
        // = 4 marks a removed vertex. The counts are taken once, so a vertex that becomes a tip
        // through this removal stays.
        if (uses[v] == 1) {
            removed.push_back(v);
        } else {
            newIndex[v] = next++;
        }
    }
    RefreshContoursSubFunc(newIndex, removed);
}

namespace {

// One flag per vertex replaces a search of the removed list for each ring entry and corner.
std::vector<uint8_t> RemovedBitmap(size_t count, const std::vector<uint64_t> &removed) {
    std::vector<uint8_t> bitmap(count, 0);
    for (uint64_t v : removed) {
        if (v < count) {
            bitmap[v] = 1;
        }
    }
    return bitmap;
}

}  // namespace

void RefreshContoursIndex(std::vector<std::vector<uint32_t>> &rings, const std::vector<uint64_t> &newIndex,
                          const std::vector<uint64_t> &removed) {
    const std::vector<uint8_t> gone = RemovedBitmap(newIndex.size(), removed);
    for (std::vector<uint32_t> &ring : rings) {
        std::vector<uint32_t> kept;
        kept.reserve(ring.size());
        for (uint32_t entry : ring) {
            // Survivors keep their order around the ring; a ring may end up shorter than three
            // entries or empty.
            if (entry < gone.size() && gone[entry] == 0) {
                kept.push_back(static_cast<uint32_t>(newIndex[entry]));
            }
        }
        ring.swap(kept);
    }
}

void ImageToMeshImpl::RefreshContoursSubFunc(const std::vector<uint64_t> &newIndex,
                                             const std::vector<uint64_t> &removed) {
    for (auto &entry : components) {
        RefreshContoursIndex(entry.second.rings, newIndex, removed);
    }
    const size_t n = newIndex.size();
    const std::vector<uint8_t> gone = RemovedBitmap(n, removed);
    std::vector<Vector3> kept;
    kept.reserve(planarTriangles.size());
    for (const Vector3 &t : planarTriangles) {
        const auto a = static_cast<uint32_t>(t.x);
        const auto b = static_cast<uint32_t>(t.y);
        const auto c = static_cast<uint32_t>(t.z);
        // A triangle goes as soon as one corner is gone. Corners index the bitmap directly, so
        // they have to be below n.
        if (gone[a] != 0 || gone[b] != 0 || gone[c] != 0) {
            continue;
        }
        kept.push_back(
            {static_cast<float>(newIndex[a]), static_cast<float>(newIndex[b]), static_cast<float>(newIndex[c])});
    }
    planarTriangles.swap(kept);
    std::vector<Vector2> keptVertices;
    std::vector<float> keptDistances;
    for (size_t v = 0; v < n && v < planarVertices.size(); ++v) {
        // Removed vertices carry n and fail this test. Survivors are appended in ascending order,
        // the order in which newIndex was counted up, so each lands exactly at its new number.
        if (newIndex[v] <= n - 1) {
            keptVertices.push_back(planarVertices[v]);
            // The distance list may be shorter than the vertex list, or empty; the entries it has
            // stay aligned with their vertices.
            if (v < planarDistances.size()) {
                keptDistances.push_back(planarDistances[v]);
            }
        }
    }
    planarVertices.swap(keptVertices);
    planarDistances.swap(keptDistances);
}

}  // namespace kzo::mlw
