// Choice among equally good clocks by the picture hash, so that one picture always gets the same clock
// while different pictures spread over the styles.
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/clock_number.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// Turns a picture hash into a repeatable choice, either of one clock among candidates or of one
// poster group. The clock choice runs in two stages: a weighted pick of the style through
// cumulative percentages, then a plain remainder pick among that style's candidates. The group
// filters first drop groups that no candidate has, pick one of the rest by remainder, and erase
// every candidate or style of another group. No state is kept between calls, so equal inputs in
// equal order give equal results.
constexpr float kPlainStylesShare = 0.7f;
constexpr float kFavouredStylesShare = 0.3f;
constexpr uint64_t kHashPointStep = 10;

bool isFavouredStyle(int32_t type) { return type == TIME_TYPE_18 || type == TIME_TYPE_38; }

// Cumulative percentages of the style weights, in list order: plain styles share 70 % evenly and the
// favoured styles 18 and 38 split the rest, each also getting a plain share.
std::vector<int32_t> cumulativePercentages(const std::vector<int32_t> &types) {
    const float count = static_cast<float>(types.size());
    const auto favoured = static_cast<float>(std::count_if(types.begin(), types.end(), isFavouredStyle));
    std::vector<int32_t> percentages;
    percentages.reserve(types.size());
    float sum = 0.0f;
    for (int32_t type : types) {
        // Without a favoured style each entry weighs the same. Among ten styles with one favoured,
        // a plain style weighs 0.7 / 10 = 7 % and the favoured one 7 % + 30 % = 37 %, which adds
        // up to 100. With two favoured, each gets half of that 37 %, or 18.5 %.
        float weight = 1.0f / count;
        if (favoured > 0.0f) {
            weight = isFavouredStyle(type) ? (kPlainStylesShare / count + kFavouredStylesShare) / favoured
                                           : kPlainStylesShare / count;
        }
        sum += weight;
        // The running sum is cut to a whole percentage, not each weight, so rounding losses do not
        // pile up: nine equal styles give 11, 22, 33, 44 and so on.
        percentages.push_back(static_cast<int32_t>(100.0f * sum));
    }
    return percentages;
}

// Drops the groups that no candidate has, keeping the order of the rest.
void keepPresentGroups(std::vector<int32_t> &groups, const std::set<int32_t> &present) {
    groups.erase(std::remove_if(groups.begin(), groups.end(), [&](int32_t group) { return present.count(group) == 0; }),
                 groups.end());
}

}  // namespace

// A count of zero would make the remainder undefined, so the hash itself is returned then. That
// value is no valid position, which is why callers that index with the result need a non-empty
// list.
size_t AestheticTimeUtils::mapHashToRange(uint64_t hashValue, int32_t num) {
    const uint32_t count = static_cast<uint32_t>(num);
    const size_t index = count == 0 ? static_cast<size_t>(hashValue) : static_cast<size_t>(hashValue % count);
    AC_LOGI("AestheticTimeUtils::mapHashToRange hashValue: %lu, num: %d, index: %zu",
            static_cast<unsigned long>(hashValue), num, index);
    return index;
}

// Returns a position in `types`, or -1 for an empty list. For nine plain styles and hash 13, 13 %
// 9 = 4 gives point 40; the cumulative shares 11, 22, 33, 44 first pass it at position 3.
long AestheticTimeUtils::mapHashToRangeWithWeight(uint64_t hashValue, const std::vector<int32_t> &types) {
    if (types.empty()) {
        return -1;
    }
    const std::vector<int32_t> percentages = cumulativePercentages(types);
    const uint64_t point = (hashValue % types.size()) * kHashPointStep;
    // The first style whose cumulative share passes the hash point; the last when the shares of two
    // favoured styles leave the total below 100.
    for (size_t i = 0; i < percentages.size(); ++i) {
        // The comparison is strict, so a point equal to a style's cumulative share belongs to the
        // next style.
        if (static_cast<uint64_t>(percentages[i]) > point) {
            return static_cast<long>(i);
        }
    }
    return static_cast<long>(types.size() - 1);
}

// Picks the style first, so a style with many candidates is no likelier than one with few. The
// result is a position in `infos`, which must not be empty. With plain styles a < b listed as a,
// b, a and hash 5, the point is 10, style a (share 50) is taken, its positions are 0 and 2, and 5
// % 2 = 1 selects position 2.
long AestheticTimeUtils::mapHashToRangeWithClockDetailWeight(uint64_t hashValue,
                                                             const std::vector<EachClockEachPositionInfo> &infos) {
    std::map<int32_t, std::vector<size_t>> indicesByStyle;
    for (size_t i = 0; i < infos.size(); ++i) {
        AC_LOGI("AestheticTimeUtils::mapHashToRangeWithClockDetailWeight clockType :%d", infos[i].clockType);
        indicesByStyle[infos[i].clockType].push_back(i);
    }
    std::vector<int32_t> styles;
    // The map yields the styles in ascending order, so the style choice does not depend on the
    // order in which candidates arrive; the choice within a style does.
    for (const auto &entry : indicesByStyle) {
        styles.push_back(entry.first);
    }
    const long position = mapHashToRangeWithWeight(hashValue, styles);
    size_t index = 0;
    if (position >= 0 && static_cast<size_t>(position) < styles.size()) {
        const int32_t style = styles[static_cast<size_t>(position)];
        const std::vector<size_t> &indices = indicesByStyle[style];
        const size_t which = mapHashToRange(hashValue, static_cast<int32_t>(indices.size()));
        AC_LOGI("AestheticTimeUtils::mapHashToRangeWithClockDetailWeight mapHashToRange: indexPos: %zu, Type: %d",
                which, style);
        index = indices[which];
    } else {
        index = mapHashToRange(hashValue, static_cast<int32_t>(infos.size()));
    }
    AC_LOGI("AestheticTimeUtils::mapHashToRangeWithClockDetailWeight hashValue: %lu, index: %zu",
            static_cast<unsigned long>(hashValue), index);
    return static_cast<long>(index);
}

// Reduces both arguments in place: `groups` to those present among the candidates, `infos` to the
// candidates of one group. The pick is an even remainder over the groups left. With groups 200,
// 220 and 260, candidates only in 200 and 260, and a widened hash of 7, 7 % 2 = 1 selects 260. An
// empty `infos` returns early and leaves `groups` as it was.
void AestheticTimeUtils::filterAestheticMeshPosterByWeights(std::vector<int32_t> &groups,
                                                            std::vector<EachClockEachPositionInfo> &infos,
                                                            int32_t hashValue) {
    AC_LOGI("AestheticTimeUtils filterAestheticMeshPosterByWeights start");
    if (infos.empty()) {
        AC_LOGW("AestheticTimeUtils filterAestheticMeshPosterByWeights positionInfos is empty");
        return;
    }
    std::set<int32_t> present;
    for (const EachClockEachPositionInfo &info : infos) {
        present.insert(info.meshPosterType);
    }
    keepPresentGroups(groups, present);
    // Tested before the pick because mapHashToRange gives no valid position for a count of zero.
    if (groups.empty()) {
        // No group can be drawn: keep nothing, so that the caller takes its nothing-found path.
        infos.clear();
        AC_LOGW("AestheticTimeUtils filterAestheticMeshPosterByWeights no given group among the candidates");
        return;
    }
    const int32_t selected =
        groups[mapHashToRange(clock_number::widenHash(hashValue), static_cast<int32_t>(groups.size()))];
    infos.erase(std::remove_if(infos.begin(), infos.end(),
                               [&](const EachClockEachPositionInfo &info) { return info.meshPosterType != selected; }),
                infos.end());
    AC_LOGI(
        "AestheticTimeUtils filterAestheticMeshPosterByWeights positionInfos.size():%{public}lu, "
        "selectedTimeType:%{public}d",
        static_cast<unsigned long>(infos.size()), selected);
}

// The same selection on whole styles, judged by their first candidate, so all candidates of a
// style are expected to share one group. There is no early return for an empty map: `groups` then
// ends up empty as well.
void AestheticTimeUtils::filterAestheticMeshPosterByWeights(std::vector<int32_t> &groups, ClockStyleInfoMap &styles,
                                                            int32_t hashValue) {
    AC_LOGI("AestheticTimeUtils filterAestheticMeshPosterByWeights");
    // A style's group is that of its first candidate; a style without candidates has none.
    auto groupOf = [](const EachClockAllPositionInfo &style, int32_t &group) {
        if (style.allPositionInfo.empty()) {
            return false;
        }
        group = style.allPositionInfo.front().meshPosterType;
        return true;
    };
    std::set<int32_t> present;
    for (const auto &entry : styles) {
        int32_t group = 0;
        if (groupOf(entry.second, group)) {
            present.insert(group);
        }
    }
    keepPresentGroups(groups, present);
    if (groups.empty()) {
        styles.clear();
        AC_LOGW("AestheticTimeUtils filterAestheticMeshPosterByWeights no given group among the styles");
        return;
    }
    const int32_t selected =
        groups[mapHashToRange(clock_number::widenHash(hashValue), static_cast<int32_t>(groups.size()))];
    for (auto it = styles.begin(); it != styles.end();) {
        int32_t group = 0;
        // A style without candidates fails the first test and is erased along with those of other
        // groups.
        if (groupOf(it->second, group) && group == selected) {
            ++it;
        } else {
            // erase hands back the next entry; advancing the erased iterator instead would be
            // undefined.
            it = styles.erase(it);
        }
    }
    AC_LOGI(
        "AestheticTimeUtils filterAestheticMeshPosterByWeights eachClockAllPositionInfo.size():%{public}lu, "
        "selectedTimeType:%{public}d",
        static_cast<unsigned long>(styles.size()), selected);
}

std::vector<int32_t> AestheticTimeUtils::getAllTimeType() {
    return {TIME_TYPE_10, TIME_TYPE_11, TIME_TYPE_12, TIME_TYPE_13, TIME_TYPE_14,
            TIME_TYPE_15, TIME_TYPE_16, TIME_TYPE_17, TIME_TYPE_18};
}

// Passes style and cell through unchanged and reports status 0 without checking either, with one
// fixed font for every style it is given.
AestheticTimeResult AestheticTimeUtils::dealAestheticTimeForTimeType150x(int32_t type, Point coordinate,
                                                                         int32_t /* hashValue */) {
    constexpr int32_t kFontOf15xStyles = 10;
    AestheticTimeResult result;
    result.status = 0;
    result.timeType = type;
    result.coordinate = coordinate;
    result.fontType = kFontOf15xStyles;
    return result;
}
