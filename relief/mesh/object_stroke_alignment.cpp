// Stroke rings paired point for point: each inner point takes the outer point nearest to one margin away,
// the pairs are made to rise along both rings, the inner ring is resampled to the outer ring's count by arc
// length between the pairs, and both rings are evened out alike.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "relief/mesh/object_to_mesh_impl.h"
#include "relief/mesh/relief_log.h"

namespace {

constexpr float kNearShare = 0.75f;  // a partner lies between 0.75 m² and 1.5 m² away
constexpr float kFarShare = 1.5f;
constexpr float kShortSide = 0.5f;  // sides below half the mean may go, above twice the mean are split
constexpr float kLongSide = 2.0f;
constexpr float kStraight = 0.75f;  // cosine above which two sides run on straight
constexpr double kWrapShare = 0.8;  // a step back by more than this share of the outer ring is its seam

float SquaredDistance(const ObjectToMeshImpl::PolygonPoint &a, const ObjectToMeshImpl::PolygonPoint &b) {
    const float dr = a.first - b.first;
    const float dc = a.second - b.second;
    return dr * dr + dc * dc;
}

// The length along the ring up to point `index`, where indices of n and above go round a second time.
float LengthTo(const std::vector<float> &lengths, size_t index) {
    const size_t n = lengths.size() - 1;
    return index < n ? lengths[index] : lengths[index - n] + lengths[n];
}

}  // namespace

bool ObjectToMeshImpl::AlignPolygons(std::vector<Polygon> &stroke, int m) {
    RK_LOGI("%{public}s enter AlignPolygons.", kLogName);
    if (stroke.size() < 2 || stroke[0].size() < 3 || stroke[1].size() < 3) {
        return false;
    }
    Polygon inner = stroke[0];
    Polygon outer = stroke[1];
    std::vector<int> relations;
    BuildRelations(inner, outer, relations, m);
    CorrectRelations(relations, outer.size());
    const auto first = std::find_if(relations.begin(), relations.end(), [](int r) { return r >= 1; });
    if (first == relations.end()) {
        return false;
    }
    const size_t start = static_cast<size_t>(first - relations.begin());
    const int outerStart = *first;
    const int innerCount = static_cast<int>(inner.size());
    const int outerCount = static_cast<int>(outer.size());
    std::rotate(inner.begin(), inner.begin() + static_cast<std::ptrdiff_t>(start), inner.end());
    std::rotate(outer.begin(), outer.begin() + outerStart, outer.end());

    std::vector<std::pair<int, int>> pairs;
    for (int k = 0; k < innerCount; ++k) {
        const int partner = relations[(start + static_cast<size_t>(k)) % relations.size()];
        if (partner < 0) {
            continue;
        }
        pairs.emplace_back(k, (partner - outerStart + outerCount) % outerCount);
    }
    UpdateInnerPolygon(inner, outer, pairs);
    UniformPolygonPoints(inner, outer);
    if (inner.size() < 3 || inner.size() != outer.size()) {
        return false;
    }
    stroke.clear();
    stroke.push_back(std::move(inner));
    stroke.push_back(std::move(outer));
    return true;
}

void ObjectToMeshImpl::BuildRelations(const Polygon &inner, const Polygon &outer, std::vector<int> &relations, int m) {
    const float target = static_cast<float>(m) * static_cast<float>(m);
    const float low = kNearShare * target;
    const float high = kFarShare * target;
    relations.assign(inner.size(), -1);
    std::vector<bool> used(outer.size(), false);
    for (size_t i = 0; i < inner.size(); ++i) {
        int best = -1;
        float bestGap = std::numeric_limits<float>::max();
        for (size_t j = 0; j < outer.size(); ++j) {
            if (used[j]) {
                continue;
            }
            const float d2 = SquaredDistance(inner[i], outer[j]);
            const float gap = std::fabs(d2 - target);
            if (d2 > low && d2 < high && gap < bestGap) {
                best = static_cast<int>(j);
                bestGap = gap;
            }
        }
        if (best >= 0) {
            relations[i] = best;
            used[static_cast<size_t>(best)] = true;
        }
    }
}

void ObjectToMeshImpl::CorrectRelations(std::vector<int> &relations, size_t outerSize) {
    if (relations.empty() || outerSize == 0) {
        return;
    }
    // The walk is round the ring: the point before the first is the last related one (looked for down to
    // index 1).
    size_t last = relations.size() - 1;
    while (last > 1 && relations[last] < 0) {
        --last;
    }
    // Each partner is compared with the one before it in the walk. One jump back by most of the outer ring
    // is the walk crossing the outer ring's seam; any other step back is a partner out of order and goes,
    // and the walk moves on from the partner it just looked at.
    const double wrapJump = kWrapShare * static_cast<double>(outerSize);
    bool wrapped = false;
    int previous = relations[last];
    for (int &relation : relations) {
        if (relation < 0) {
            continue;
        }
        const int current = relation;
        if (current < previous) {
            if (wrapped || static_cast<double>(previous - current) <= wrapJump) {
                relation = -1;
            } else {
                wrapped = true;
            }
        }
        previous = current;
    }
}

void ObjectToMeshImpl::UpdateInnerPolygon(Polygon &inner, const Polygon &outer,
                                          const std::vector<std::pair<int, int>> &pairs) {
    if (pairs.empty() || inner.empty() || outer.empty()) {
        return;
    }
    const size_t innerCount = inner.size();
    const size_t outerCount = outer.size();
    std::vector<float> innerLengths;
    std::vector<float> outerLengths;
    ParameterizeLength(inner, innerLengths);
    ParameterizeLength(outer, outerLengths);
    const float innerTotal = innerLengths[innerCount];
    Polygon resampled(outerCount);
    size_t segment = 0;
    for (size_t k = 0; k < pairs.size(); ++k) {
        const size_t i0 = static_cast<size_t>(pairs[k].first);
        const size_t j0 = static_cast<size_t>(pairs[k].second);
        // After the last pair the arc runs round to the first pair again.
        const size_t i1 = k + 1 < pairs.size() ? static_cast<size_t>(pairs[k + 1].first) : pairs[0].first + innerCount;
        const size_t j1 =
            k + 1 < pairs.size() ? static_cast<size_t>(pairs[k + 1].second) : pairs[0].second + outerCount;
        resampled[j0] = inner[i0];
        const float innerFrom = LengthTo(innerLengths, i0);
        const float innerTo = LengthTo(innerLengths, i1);
        const float outerFrom = LengthTo(outerLengths, j0);
        const float outerTo = LengthTo(outerLengths, j1);
        for (size_t j = j0 + 1; j < j1; ++j) {
            const float share = outerTo > outerFrom ? (LengthTo(outerLengths, j) - outerFrom) / (outerTo - outerFrom)
                                                    : static_cast<float>(j - j0) / static_cast<float>(j1 - j0);
            float value = innerFrom + share * (innerTo - innerFrom);
            if (value >= innerTotal) {
                value -= innerTotal;
            }
            segment = InterpolatePoint(inner, innerLengths, resampled[j % outerCount], value, segment);
        }
    }
    inner.swap(resampled);
}

void ObjectToMeshImpl::ParameterizeLength(const Polygon &ring, std::vector<float> &lengths) {
    std::vector<float> sides;
    float mean = 0.0f;
    CalPolygonSideLength(ring, sides, mean);
    lengths.assign(ring.size() + 1, 0.0f);
    for (size_t i = 0; i < sides.size(); ++i) {
        lengths[i + 1] = lengths[i] + sides[i];
    }
}

size_t ObjectToMeshImpl::InterpolatePoint(const Polygon &ring, const std::vector<float> &lengths, PolygonPoint &out,
                                          float value, size_t start) {
    const size_t n = ring.size();
    if (n == 0 || lengths.size() != n + 1) {
        return 0;
    }
    auto encloses = [&lengths, value](size_t s) { return lengths[s] <= value && value <= lengths[s + 1]; };
    size_t segment = 0;
    bool found = false;
    for (size_t s = start < n ? start : 0; s < n && !found; ++s) {
        if (encloses(s)) {
            segment = s;
            found = true;
        }
    }
    for (size_t s = 0; s < n && !found; ++s) {
        if (encloses(s)) {
            segment = s;
            found = true;
        }
    }
    const PolygonPoint &a = ring[segment];
    const PolygonPoint &b = ring[(segment + 1) % n];
    const float span = lengths[segment + 1] - lengths[segment];
    const float t = span > 0.0f ? std::clamp((value - lengths[segment]) / span, 0.0f, 1.0f) : 0.0f;
    out = {a.first + t * (b.first - a.first), a.second + t * (b.second - a.second)};
    return segment;
}

void ObjectToMeshImpl::UniformPolygonPoints(Polygon &inner, Polygon &outer) {
    const size_t n = outer.size();
    if (n < 3 || inner.size() != n) {
        return;
    }
    std::vector<float> lengths;
    std::vector<PolygonPoint> directions;
    float mean = 0.0f;
    CalLengthAndDirection(outer, lengths, directions, mean);
    Polygon evenInner;
    Polygon evenOuter;
    // Side i ends at point i. A short side's end point goes where the ring runs on straight; a long side
    // is split, its new points taking the place of its end point.
    for (size_t i = 0; i < n; ++i) {
        if (lengths[i] < kShortSide * mean) {
            if (CheckRedundantPoint(directions[i], directions[(i + 1) % n])) {
                continue;
            }
        } else if (lengths[i] > kLongSide * mean) {
            const int parts = static_cast<int>(lengths[i] / (kLongSide * mean) + 1.0f);
            const size_t previous = (i + n - 1) % n;
            InsertPoints(inner[previous], inner[i], parts, evenInner);
            InsertPoints(outer[previous], outer[i], parts, evenOuter);
            continue;
        }
        evenInner.push_back(inner[i]);
        evenOuter.push_back(outer[i]);
    }
    inner.swap(evenInner);
    outer.swap(evenOuter);
}

void ObjectToMeshImpl::CalLengthAndDirection(const Polygon &ring, std::vector<float> &lengths,
                                             std::vector<PolygonPoint> &directions, float &mean) {
    const size_t n = ring.size();
    lengths.assign(n, 0.0f);
    directions.assign(n, {0.0f, 0.0f});
    float total = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const PolygonPoint &from = ring[(i + n - 1) % n];
        const PolygonPoint &to = ring[i];
        const float dr = to.first - from.first;
        const float dc = to.second - from.second;
        const float length = std::sqrt(dr * dr + dc * dc);
        lengths[i] = length;
        if (length > 0.0f) {
            directions[i] = {dr / length, dc / length};
        }
        total += length;
    }
    mean = n > 0 ? total / static_cast<float>(n) : 0.0f;
}

bool ObjectToMeshImpl::CheckRedundantPoint(const PolygonPoint &direction, const PolygonPoint &nextDirection) {
    return direction.first * nextDirection.first + direction.second * nextDirection.second >= kStraight;
}

void ObjectToMeshImpl::InsertPoints(const PolygonPoint &from, const PolygonPoint &to, int parts, Polygon &ring) {
    for (int k = 1; k < parts; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(parts);
        ring.emplace_back(from.first + t * (to.first - from.first), from.second + t * (to.second - from.second));
    }
}

void ObjectToMeshImpl::CalPolygonSideLength(const Polygon &ring, std::vector<float> &lengths, float &mean) {
    const size_t n = ring.size();
    lengths.assign(n, 0.0f);
    float total = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        lengths[i] = std::sqrt(SquaredDistance(ring[i], ring[(i + 1) % n]));
        total += lengths[i];
    }
    mean = n > 0 ? total / static_cast<float>(n) : 0.0f;
}
