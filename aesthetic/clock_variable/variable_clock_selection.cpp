// Which of the request's variable clocks an attempt takes, and their sideways moves inside the clock area.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "aesthetic/clock_variable/variable_clock_steps_support.h"
#include "aesthetic/clock_variable/variable_time_clock_calculation.h"
#include "aesthetic/interface/aesthetic_log.h"

using variable_steps::rightOf;
using variable_steps::shifted;

namespace {

// An empty layer list allows nothing, so fillClocksByZIndex passes over such a clock.
bool allowsLayer(const VariableClock &clock, int32_t zIndex) {
    return std::find(clock.zIndex.begin(), clock.zIndex.end(), zIndex) != clock.zIndex.end();
}

bool holdsType(const std::vector<VariableClock> &clocks, int32_t type) {
    return std::any_of(clocks.begin(), clocks.end(), [type](const VariableClock &c) { return c.type == type; });
}

// The layouts a sideways move shifts: the four digits, and the separator of the one-row style.
template <typename Visit>
void forEachMovedLayout(VariableClock &clock, Visit visit) {
    // Measuring an edge and shifting both go through this list, so a layout added here affects
    // where the clock's edge lies as well as what moves.
    visit(clock.hourConf0);
    visit(clock.hourConf1);
    visit(clock.minuteConf0);
    visit(clock.minuteConf1);
    if (clock.type == VAR_TIME_HORIZONTAL) {
        visit(clock.separatorConf);
    }
}

// One delta for all visited layouts keeps the distances between the digits.
void shiftX(VariableClock &clock, int64_t delta) {
    forEachMovedLayout(clock, [delta](ClockLayout &layout) { layout.offset.x = shifted(layout.offset.x, delta); });
}

}  // namespace

// Takes the first match in list order and returns a copy, so moving the result does not alter the
// list. No match gives an empty optional.
std::optional<VariableClock> VariableTimeClockCalculation::getSpecifiedVariableClock(
    const std::vector<VariableClock> &clocks, AestheticVarTimeClockType type) {
    for (const VariableClock &clock : clocks) {
        if (clock.type == type) {
            return clock;
        }
    }
    return std::nullopt;
}

// Each layered type fits one side: vertical with the left middle, mirror with the right middle. At
// any other position neither matches and the result is empty.
std::optional<VariableClock> VariableTimeClockCalculation::getZLayerVariableClock(std::vector<VariableClock> &clocks,
                                                                                  BalanceInfo &balance) {
    for (const VariableClock &clock : clocks) {
        if ((clock.type == VAR_TIME_LAYER_VERTICAL && balance.position == POSITION_LEFT_MIDDLE) ||
            (clock.type == VAR_TIME_LAYER_MIRROR && balance.position == POSITION_RIGHT_MIDDLE)) {
            return clock;
        }
    }
    return std::nullopt;
}

// The counterpart of getZLayerVariableClock: it erases the layered type that belongs to the
// opposite side from the caller's list. At other positions both types stay, and clocks of other
// types are never dropped.
void VariableTimeClockCalculation::selectZLayerMirrorStyleClock(std::vector<VariableClock> &clocks,
                                                                BalanceInfo &balance) {
    const auto unsuited = [&balance](const VariableClock &clock) {
        const bool drop = (clock.type == VAR_TIME_LAYER_MIRROR && balance.position == POSITION_LEFT_MIDDLE) ||
                          (clock.type == VAR_TIME_LAYER_VERTICAL && balance.position == POSITION_RIGHT_MIDDLE);
        if (drop) {
            AC_LOGI("selectZLayerMirrorStyleClock remove clock %{public}d", clock.clockType);
        }
        return drop;
    };
    // remove_if only moves the kept clocks forward, in their old order; erase then cuts off the
    // leftover tail.
    clocks.erase(std::remove_if(clocks.begin(), clocks.end(), unsuited), clocks.end());
}

// Appends in the order of the full list, not of the wanted layers. Existing entries in out are
// kept and block their type. False means nothing was added, even if out already held clocks.
bool VariableTimeClockCalculation::fillClocksByZIndex(const std::vector<VariableClock> &all,
                                                      const std::vector<ZIndex> &wanted,
                                                      std::vector<VariableClock> &out) {
    bool added = false;
    for (const VariableClock &clock : all) {
        for (ZIndex zIndex : wanted) {
            AC_LOGI("check zIndex %{public}d", zIndex);
            // One clock per type: of two clocks with the same type that both allow a wanted layer,
            // the first is added and the second is skipped, even if their clockType differs.
            if (!allowsLayer(clock, zIndex) || holdsType(out, clock.type)) {
                continue;
            }
            AC_LOGI("fillClocksByZIndex : add clock (%{public}d)", clock.clockType);
            out.push_back(clock);
            added = true;
            break;
        }
    }
    return added;
}

// Finds the leftmost edge and shifts the whole clock to bring it onto the area's left edge. With
// digits at x 120 and 200 and the area at 60, the delta is -60 and they land at 60 and 140.
void VariableTimeClockCalculation::moveClockToAreaRectLeft(VariableClock &clock) const {
    int64_t leftX = std::numeric_limits<int64_t>::max();
    forEachMovedLayout(clock, [&leftX](ClockLayout &layout) { leftX = std::min<int64_t>(leftX, layout.offset.x); });
    if (leftX == areaRect_.x) {
        return;
    }
    const int64_t deltaX = static_cast<int64_t>(areaRect_.x) - leftX;
    AC_LOGI("{%{public}s():%{public}d} clockLeftX=%{public}d, areaRect.x=%{public}d, deltaX=%{public}d", __func__,
            __LINE__, variable_steps::saturate(leftX), areaRect_.x, variable_steps::saturate(deltaX));
    shiftX(clock, deltaX);
}

void VariableTimeClockCalculation::moveClockToAreaRectRight(VariableClock &clock) const {
    int64_t rightX = std::numeric_limits<int64_t>::min();
    forEachMovedLayout(clock, [&rightX](ClockLayout &layout) { rightX = std::max(rightX, rightOf(layout)); });
    // Here the far edges are aligned: an area at x 60 and 600 wide ends at 660, so a clock whose
    // rightmost edge is 500 moves by 160. The size is not changed, so a clock wider than the area
    // sticks out on the left.
    const int64_t areaRight = static_cast<int64_t>(areaRect_.x) + areaRect_.width;
    if (rightX == areaRight) {
        return;
    }
    const int64_t deltaX = areaRight - rightX;
    AC_LOGI("{%{public}s():%{public}d} clockRightX=%{public}d, areaRight=%{public}d, deltaX=%{public}d", __func__,
            __LINE__, variable_steps::saturate(rightX), variable_steps::saturate(areaRight),
            variable_steps::saturate(deltaX));
    shiftX(clock, deltaX);
}

// Alignments other than left and right leave the clock where it is.
void VariableTimeClockCalculation::moveToSide(VariableClock &clock, VarClockAlign align) const {
    if (align == VAR_CLOCK_ALIGN_RIGHT) {
        moveClockToAreaRectRight(clock);
    } else if (align == VAR_CLOCK_ALIGN_LEFT) {
        moveClockToAreaRectLeft(clock);
    }
}

const std::vector<VariableClock> &VariableTimeClockCalculation::allClocks() const {
    // The function returns a reference, so the empty list must outlive the call; a local vector
    // would leave the reference dangling.
    static const std::vector<VariableClock> kNone;
    return data_ != nullptr ? data_->variableTimeInfo.allVariableClockLayout : kNone;
}

// Yields at most one clock, or an empty list if the type is absent. The move acts on the copy from
// getSpecifiedVariableClock, so the layouts held in data_ keep their positions.
std::vector<VariableClock> VariableTimeClockCalculation::firstClockMoved(AestheticVarTimeClockType type,
                                                                         VarClockAlign align) const {
    std::vector<VariableClock> clocks;
    if (std::optional<VariableClock> clock = getSpecifiedVariableClock(allClocks(), type)) {
        moveToSide(*clock, align);
        clocks.push_back(*clock);
    }
    return clocks;
}
