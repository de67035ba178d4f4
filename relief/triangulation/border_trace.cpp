// Border following with the corner filter. The walk is bounded by W·H steps; a walk that never closes
// (an out-and-back line, a "Λ") would take all of them, so its cycle is found (Brent's method on the
// whole state of the walk) and the steps that only repeat it are skipped, which leaves every result,
// the labels and the last step's window as the literal walk has them.
#include <array>
#include <cmath>
#include <cstddef>

#include "relief/triangulation/contours_handler.h"

namespace kzo::mlw {

namespace {

constexpr std::array<int32_t, 8> kStepX = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr std::array<int32_t, 8> kStepY = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr float kCoincident = 1e-6f;
constexpr float kShortSide = 0.1f;
constexpr double kCosineOfOneDegree = 0.9998476951563913;

bool Same(const Vector2 &a, const Vector2 &b) {
    return std::fabs(a.x - b.x) < kCoincident && std::fabs(a.y - b.y) < kCoincident;
}

// Everything the next steps of a walk depend on.
struct WalkState {
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t direction = 0;
    std::array<Vector2, 3> window{};
    size_t windowSize = 0;
    size_t keptSize = 0;  // the kept points' count, up to 3: the rules only ask for at least 2 and 3
    Vector2 lastKept{};

    bool operator==(const WalkState &o) const {
        if (x != o.x || y != o.y || direction != o.direction || windowSize != o.windowSize || keptSize != o.keptSize ||
            lastKept.x != o.lastKept.x || lastKept.y != o.lastKept.y) {
            return false;
        }
        for (size_t i = 0; i < windowSize; ++i) {
            if (window[i].x != o.window[i].x || window[i].y != o.window[i].y) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace

void ContoursHandler::UpdateTempBuffer(std::vector<Vector2> &points, std::vector<Vector2> &window) {
    if (window.size() > 3) {
        window.erase(window.begin());
    }
    if (window.size() != 3) {
        return;
    }
    const Vector2 &a = window[0];
    const Vector2 &b = window[1];
    const Vector2 &c = window[2];
    const double abx = double{b.x} - a.x;
    const double aby = double{b.y} - a.y;
    const double bcx = double{c.x} - b.x;
    const double bcy = double{c.y} - b.y;
    const double ab = std::sqrt(abx * abx + aby * aby);
    const double bc = std::sqrt(bcx * bcx + bcy * bcy);
    const bool corner =
        ab >= kShortSide && bc >= kShortSide && std::fabs(abx * bcx + aby * bcy) / (ab * bc) < kCosineOfOneDegree;
    if (!corner) {
        window.erase(window.begin() + 1);
        return;
    }
    if (!(points.size() >= 2 && Same(points.back(), b))) {
        points.push_back(b);
    }
}

bool ContoursHandler::TraceBorderLiteral(uint32_t x, uint32_t y, uint32_t paddedWidth, uint32_t paddedHeight,
                                         uint32_t startDirection, std::vector<Vector2> &points, int32_t label) {
    const bool shortcut = literalTrace;
    literalTrace = true;
    const bool traced = TraceBorder(x, y, paddedWidth, paddedHeight, startDirection, points, label);
    literalTrace = shortcut;
    return traced;
}

bool ContoursHandler::TraceBorder(uint32_t x, uint32_t y, uint32_t paddedWidth, uint32_t paddedHeight,
                                  uint32_t startDirection, std::vector<Vector2> &points, int32_t label) {
    const Vector2 start{static_cast<float>(x), static_cast<float>(y)};
    points.assign(1, start);
    std::vector<Vector2> window(1, start);
    const uint64_t stepLimit = uint64_t{paddedWidth} * paddedHeight;
    uint64_t steps = 0;
    uint32_t currentX = x;
    uint32_t currentY = y;
    uint32_t direction = startDirection % 8;

    auto state = [&] {
        WalkState s;
        s.x = currentX;
        s.y = currentY;
        s.direction = direction;
        s.windowSize = window.size();
        for (size_t i = 0; i < window.size() && i < 3; ++i) {
            s.window[i] = window[i];
        }
        s.keptSize = std::min<size_t>(points.size(), 3);
        s.lastKept = points.back();
        return s;
    };
    // Brent's cycle search: `saved` is compared with every later state; the distance to it doubles.
    bool searching = !literalTrace;
    WalkState saved = state();
    size_t savedKept = points.size();
    uint64_t power = 1;
    uint64_t distance = 0;

    while (steps < stepLimit) {
        bool moved = false;
        bool closed = false;
        for (uint32_t i = 0; i < 8; ++i) {
            const uint32_t k = (direction + i) % 8;
            const int64_t nx = int64_t{currentX} + kStepX[k];
            const int64_t ny = int64_t{currentY} + kStepY[k];
            // The padding ring is never entered.
            if (nx <= 0 || nx >= int64_t{paddedWidth} - 1 || ny <= 0 || ny >= int64_t{paddedHeight} - 1) {
                continue;
            }
            const size_t at = static_cast<size_t>(ny) * paddedWidth + static_cast<size_t>(nx);
            if (paddedImage[at] == 0) {
                continue;
            }
            const Vector2 next{static_cast<float>(nx), static_cast<float>(ny)};
            window.push_back(next);
            UpdateTempBuffer(points, window);
            labels[at] = label;
            ++steps;
            direction = (k + 5) % 8;
            moved = true;
            if (points.size() >= 3 && static_cast<uint32_t>(nx) == x && static_cast<uint32_t>(ny) == y) {
                closed = true;
            } else {
                currentX = static_cast<uint32_t>(nx);
                currentY = static_cast<uint32_t>(ny);
            }
            break;
        }
        if (!moved || closed) {
            break;
        }
        if (!searching) {
            continue;
        }
        const WalkState now = state();
        ++distance;
        if (now == saved) {
            // From here the walk repeats the last `distance` steps. Without a new kept point in them it
            // keeps none later either, and only where the last step lands matters: skip whole cycles.
            if (points.size() == savedKept) {
                steps = stepLimit - (stepLimit - steps) % distance;
            }
            searching = false;
        } else if (distance == power) {
            saved = now;
            savedKept = points.size();
            power *= 2;
            distance = 0;
        }
    }
    if (window.size() >= 2 && (points.empty() || !Same(points.back(), window.back()))) {
        points.push_back(window.back());
    }
    return points.size() > 2;
}

}  // namespace kzo::mlw
