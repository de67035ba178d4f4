// Per-style results of the thin strategies and their font tables.
#include "aesthetic/clock_strategies/thin_time_style_results.h"

#include <array>
#include <cstdint>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/clock_number.h"

namespace {

// Builds the time result of a thin clock style: a grid cell and a style go in, and the picture
// hash picks the font from that style's table. The dispatcher replaces styles it does not accept,
// then hands over to one builder per style, and the builders all end in one helper that fills the
// result. Styles from 150 up leave for AestheticTimeUtils instead. The only shared data are
// constant tables, so calls can come in any order.
constexpr int32_t kFontChoices = 10;
using FontTable = std::array<int32_t, kFontChoices>;

// Font of a style, indexed by the hash modulo 10.
constexpr FontTable kFonts10 = {0, 0, 2, 2, 2, 4, 5, 5, 6, 6};
// A font's share is the number of slots it fills: here 2 holds three of ten, 1 and 6 two each, and
// 4, 5 and 7 one each.
constexpr FontTable kFonts11 = {1, 1, 2, 2, 2, 4, 5, 6, 6, 7};
constexpr FontTable kFonts12 = {2, 2, 3, 3, 5, 5, 6, 6, 6, 6};
constexpr FontTable kFonts13 = {2, 2, 3, 3, 3, 3, 5, 5, 6, 7};
constexpr FontTable kFonts14 = {0, 2, 2, 2, 3, 4, 4, 4, 5, 5};
// The slots need not ascend: index 7 gives font 7 while 8 and 9 give 6, so sorting the row would
// change the font drawn for those indexes.
constexpr FontTable kFonts15 = {2, 2, 2, 4, 4, 4, 4, 7, 6, 6};
constexpr FontTable kFonts16 = {0, 2, 2, 2, 2, 4, 5, 5, 7, 7};
// Styles 17, 18, 30, 31, 34, 35 and 38.
constexpr FontTable kFontsShared = {2, 2, 2, 0, 0, 3, 5, 5, 6, 6};

// The table size and the range passed to mapHashToRange are both kFontChoices, which keeps them in
// step. The [] of std::array is not bound to check its index, so it must lie in 0 to 9. With
// kFonts10, index 3 gives font 2 and index 9 gives font 6.
AestheticTimeResult styleResult(int32_t style, const FontTable &fonts, Point coordinate, int32_t hashValue) {
    AestheticTimeResult result;
    result.status = 0;
    result.coordinate = coordinate;
    result.timeType = style;
    result.fontType = fonts[AestheticTimeUtils::mapHashToRange(clock_number::widenHash(hashValue), kFontChoices)];
    return result;
}

// Takes 30 to 35 as one span, so 32 and 33 pass although the dispatcher has no case for them. A
// further style below 150 let in here needs a case there, or it ends in the last return.
bool isAcceptedStyle(int32_t style) {
    return (style >= TIME_TYPE_10 && style <= TIME_TYPE_18) || (style >= TIME_TYPE_30 && style <= TIME_TYPE_35) ||
           style == TIME_TYPE_38 || (style >= TIME_TYPE_150 && style <= TIME_TYPE_157);
}

}  // namespace

AestheticTimeResult ThinTimeStyleResults::dealAestheticTimeForTimeType(Point coordinate, int32_t style,
                                                                       int32_t hashValue) {
    // Runs before the switch so that an unknown style keeps its cell: 19 becomes 11 and is built
    // at the given coordinate, whereas 32 passes and ends at cell (0, 0).
    if (!isAcceptedStyle(style)) {
        style = TIME_TYPE_11;
    }
    switch (style) {
        case TIME_TYPE_10:
            return dealAestheticTimeForTimeType10(coordinate, hashValue);
        case TIME_TYPE_11:
            return dealAestheticTimeForTimeType11(coordinate, hashValue);
        case TIME_TYPE_12:
            return dealAestheticTimeForTimeType12(coordinate, hashValue);
        case TIME_TYPE_13:
            return dealAestheticTimeForTimeType13(coordinate, hashValue);
        case TIME_TYPE_14:
            return dealAestheticTimeForTimeType14(coordinate, hashValue);
        case TIME_TYPE_15:
            return dealAestheticTimeForTimeType15(coordinate, hashValue);
        case TIME_TYPE_16:
            return dealAestheticTimeForTimeType16(coordinate, hashValue);
        case TIME_TYPE_17:
            return dealAestheticTimeForTimeType17(coordinate, hashValue);
        case TIME_TYPE_18:
            return dealAestheticTimeForTimeType18(coordinate, hashValue);
        case TIME_TYPE_30:
            return dealAestheticTimeForTimeType30(coordinate, hashValue);
        case TIME_TYPE_31:
            return dealAestheticTimeForTimeType31(coordinate, hashValue);
        case TIME_TYPE_34:
            return dealAestheticTimeForTimeType34(coordinate, hashValue);
        case TIME_TYPE_35:
            return dealAestheticTimeForTimeType35(coordinate, hashValue);
        case TIME_TYPE_38:
            return dealAestheticTimeForTimeType38(coordinate, hashValue);
        default:
            break;
    }
    // Past the switch only 32, 33 and 150 to 157 remain, so one bound separates them. Without the
    // check at the top, a style such as 200 would also come through here.
    if (style >= TIME_TYPE_150) {
        return AestheticTimeUtils::dealAestheticTimeForTimeType150x(style, coordinate, hashValue);
    }
    // 32 and 33 lie in the accepted range but have no builder of their own.
    return dealAestheticTimeForTimeType11(Point{}, hashValue);
}

// The numbered builders can be called directly; they skip the style check and answer with their
// own style number.
AestheticTimeResult ThinTimeStyleResults::dealAestheticTimeForTimeType10(Point coordinate, int32_t hashValue) {
    return styleResult(TIME_TYPE_10, kFonts10, coordinate, hashValue);
}

AestheticTimeResult ThinTimeStyleResults::dealAestheticTimeForTimeType11(Point coordinate, int32_t hashValue) {
    return styleResult(TIME_TYPE_11, kFonts11, coordinate, hashValue);
}

AestheticTimeResult ThinTimeStyleResults::dealAestheticTimeForTimeType12(Point coordinate, int32_t hashValue) {
    return styleResult(TIME_TYPE_12, kFonts12, coordinate, hashValue);
}

AestheticTimeResult ThinTimeStyleResults::dealAestheticTimeForTimeType13(Point coordinate, int32_t hashValue) {
    return styleResult(TIME_TYPE_13, kFonts13, coordinate, hashValue);
}

AestheticTimeResult ThinTimeStyleResults::dealAestheticTimeForTimeType14(Point coordinate, int32_t hashValue) {
    return styleResult(TIME_TYPE_14, kFonts14, coordinate, hashValue);
}

AestheticTimeResult ThinTimeStyleResults::dealAestheticTimeForTimeType15(Point coordinate, int32_t hashValue) {
    return styleResult(TIME_TYPE_15, kFonts15, coordinate, hashValue);
}

AestheticTimeResult ThinTimeStyleResults::dealAestheticTimeForTimeType16(Point coordinate, int32_t hashValue) {
    return styleResult(TIME_TYPE_16, kFonts16, coordinate, hashValue);
}

// One of seven styles on kFontsShared: the same index gives them all the same font, and an edit to
// that table moves all seven.
AestheticTimeResult ThinTimeStyleResults::dealAestheticTimeForTimeType17(Point coordinate, int32_t hashValue) {
    return styleResult(TIME_TYPE_17, kFontsShared, coordinate, hashValue);
}

AestheticTimeResult ThinTimeStyleResults::dealAestheticTimeForTimeType18(Point coordinate, int32_t hashValue) {
    return styleResult(TIME_TYPE_18, kFontsShared, coordinate, hashValue);
}

AestheticTimeResult ThinTimeStyleResults::dealAestheticTimeForTimeType30(Point coordinate, int32_t hashValue) {
    return styleResult(TIME_TYPE_30, kFontsShared, coordinate, hashValue);
}

AestheticTimeResult ThinTimeStyleResults::dealAestheticTimeForTimeType31(Point coordinate, int32_t hashValue) {
    return styleResult(TIME_TYPE_31, kFontsShared, coordinate, hashValue);
}

AestheticTimeResult ThinTimeStyleResults::dealAestheticTimeForTimeType34(Point coordinate, int32_t hashValue) {
    return styleResult(TIME_TYPE_34, kFontsShared, coordinate, hashValue);
}

AestheticTimeResult ThinTimeStyleResults::dealAestheticTimeForTimeType35(Point coordinate, int32_t hashValue) {
    return styleResult(TIME_TYPE_35, kFontsShared, coordinate, hashValue);
}

AestheticTimeResult ThinTimeStyleResults::dealAestheticTimeForTimeType38(Point coordinate, int32_t hashValue) {
    return styleResult(TIME_TYPE_38, kFontsShared, coordinate, hashValue);
}
