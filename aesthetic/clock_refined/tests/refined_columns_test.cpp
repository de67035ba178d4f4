// The result builders and the column choice shared by the refined clocks of people on wide screens and
// animals on wide and square screens, over hand-built candidate maps.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_refined/aesthetic_time_animal_refined.h"
#include "aesthetic/clock_refined/aesthetic_time_animal_refined_square.h"
#include "aesthetic/clock_refined/aesthetic_time_animal_refined_wide.h"
#include "aesthetic/clock_refined/aesthetic_time_human_refined_wide.h"
#include "aesthetic/clock_refined/tests/refined_test_support.h"

namespace {

using refined_test::candidate;
using refined_test::request;

// Tests here hand the clock classes ready-made candidate maps or a single candidate, so no overlap
// is computed and an expected style follows from the map, the column and the hash alone.
class RefinedColumnsTest : public clock_test::ClockTest {};

using Builder = std::function<void(int32_t style, AestheticTimeResult &, ClockResult &, int32_t hash)>;

// Each class's builders by style; styles a class lacks are not called.
template <class Owner>
Builder buildersOf() {
    // The style number is turned into a member call because each builder has its own name. A
    // template body has to compile for each class it is used with, so it names just styles 10 to
    // 17, which all four classes have. A new Owner is made per call, so nothing carries over from
    // one build to the next.
    return [](int32_t style, AestheticTimeResult &result, ClockResult &c, int32_t hash) {
        Owner owner;
        switch (style) {
            case 10:
                owner.dealAestheticTimeForTimeType10(result, c, hash);
                break;
            case 11:
                owner.dealAestheticTimeForTimeType11(result, c, hash);
                break;
            case 12:
                owner.dealAestheticTimeForTimeType12(result, c, hash);
                break;
            case 13:
                owner.dealAestheticTimeForTimeType13(result, c, hash);
                break;
            case 14:
                owner.dealAestheticTimeForTimeType14(result, c, hash);
                break;
            case 15:
                owner.dealAestheticTimeForTimeType15(result, c, hash);
                break;
            case 16:
                owner.dealAestheticTimeForTimeType16(result, c, hash);
                break;
            case 17:
                owner.dealAestheticTimeForTimeType17(result, c, hash);
                break;
            // An unlisted style leaves the result as it was handed in. Style 18 would end here
            // too, which is why wideBuilders catches it before the base is asked.
            default:
                break;
        }
    };
}

// Adds style 18 for the two wide classes without forcing that member on the others. Both functions
// are captured by value, since the returned lambda outlives the parameters.
Builder wideBuilders(Builder base, std::function<void(AestheticTimeResult &, ClockResult &, int32_t)> build18) {
    return [base, build18](int32_t style, AestheticTimeResult &result, ClockResult &c, int32_t hash) {
        if (style == 18) {
            build18(result, c, hash);
        } else {
            base(style, result, c, hash);
        }
    };
}

// One class under test. The loop runs from style 10 up to and including lastStyle, and people
// selects the separate font row of style 15. The name is used in failure messages only.
struct ClassBuilders {
    const char *name;
    Builder build;
    int32_t lastStyle;
    bool people;
};

std::vector<ClassBuilders> allClasses() {
    return {
        {"AestheticTimeHumanReFinedWide",
         wideBuilders(buildersOf<AestheticTimeHumanReFinedWide>(),
                      [](AestheticTimeResult &r, ClockResult &c, int32_t h) {
                          AestheticTimeHumanReFinedWide().dealAestheticTimeForTimeType18(r, c, h);
                      }),
         18, true},
        {"AestheticTimeAnimalReFinedWide",
         wideBuilders(buildersOf<AestheticTimeAnimalReFinedWide>(),
                      [](AestheticTimeResult &r, ClockResult &c, int32_t h) {
                          AestheticTimeAnimalReFinedWide().dealAestheticTimeForTimeType18(r, c, h);
                      }),
         18, false},
        {"AestheticTimeAnimalReFinedSquare", buildersOf<AestheticTimeAnimalReFinedSquare>(), 17, false},
        {"AestheticTimeAnimalReFined", buildersOf<AestheticTimeAnimalReFined>(), 17, false},
    };
}

// Runs each builder of the four classes with five hashes and checks the whole result. Font rows
// are indexed by style minus 10 and columns by the hash modulo 10: style 12 with hash 7 reads row
// 2, column 7, and expects font 6. Hash 19 reads column 9.
TEST_F(RefinedColumnsTest, BuildersCopyTheCandidatesPlaceAndTakeTheirFontByHash) {
    const int32_t fonts[][10] = {
        {0, 0, 2, 2, 2, 4, 5, 5, 6, 6}, {1, 1, 2, 2, 2, 4, 5, 6, 6, 7}, {2, 2, 3, 3, 5, 5, 6, 6, 6, 6},
        {2, 2, 3, 3, 3, 3, 5, 5, 6, 7}, {0, 2, 2, 2, 3, 4, 4, 4, 5, 5}, {0, 2, 2, 2, 3, 4, 4, 4, 5, 5},
        {0, 2, 2, 2, 2, 4, 5, 5, 7, 7}, {2, 2, 2, 0, 0, 3, 5, 5, 6, 6}, {2, 2, 2, 0, 0, 3, 5, 5, 6, 6},
    };
    // Takes the place of row 5 for the wide human class at style 15. With hash 3 it gives font 4,
    // where the animal classes get 2 from the shared row.
    const int32_t people15[10] = {2, 2, 2, 4, 4, 4, 4, 7, 6, 6};
    for (const ClassBuilders &owner : allClasses()) {
        for (int32_t style = 10; style <= owner.lastStyle; ++style) {
            for (const int32_t hash : {0, 3, 7, 19, -1}) {
                // Coordinate (3, 4) and grid position (2, 1) share no number, so a builder that
                // mixed up the two pairs, or x and y within one, would fail.
                ClockResult c = candidate(0.25f, 3, 4, 2, 1, 0.75f);
                // The helper sets the score to 0, so a value other than 0 is needed to prove that
                // the score is copied along with x and y.
                c.coordinate.score = 1.5;
                // 99 is no style of the builders. The expected timeType must therefore come from
                // the builder itself and not from the type stored in the candidate.
                c.type = 99;
                AestheticTimeResult result;
                owner.build(style, result, c, hash);
                // A plain -1 % 10 is -1 in C++ and could not index a table. Read as an unsigned
                // 32-bit or 64-bit number, -1 ends in the digit 5, which is the column expected
                // here.
                const size_t index = hash < 0 ? 5 : static_cast<size_t>(hash % 10);
                const int32_t *table = style == 15 && owner.people ? people15 : fonts[style - 10];
                const std::string where =
                    std::string(owner.name) + " style " + std::to_string(style) + " hash " + std::to_string(hash);
                EXPECT_EQ(result.status, 0) << where;
                EXPECT_EQ(result.timeType, style) << where;
                EXPECT_EQ(result.coordinate.x, 3) << where;
                EXPECT_EQ(result.coordinate.y, 4) << where;
                EXPECT_DOUBLE_EQ(result.coordinate.score, 1.5) << where;
                EXPECT_EQ(result.xPosition, 2) << where;
                EXPECT_EQ(result.yPosition, 1) << where;
                EXPECT_EQ(result.fontType, table[index]) << where;
            }
        }
    }
}

// States the fonts for hash -1 as plain numbers, apart from the index arithmetic of the test
// above: column 5 holds 4 in the style 10 row and 5 in the style 12 row. The second call
// overwrites the font of the first, so one result serves both.
TEST_F(RefinedColumnsTest, TheMissingHashGivesFontIndexFive) {
    AestheticTimeResult result;
    ClockResult c = candidate(0.0f, 0, 0);
    AestheticTimeAnimalReFinedSquare().dealAestheticTimeForTimeType10(result, c, -1);
    EXPECT_EQ(result.fontType, 4);
    AestheticTimeHumanReFinedWide().dealAestheticTimeForTimeType12(result, c, -1);
    EXPECT_EQ(result.fontType, 5);
}

// The candidate has coordinate (1, 2) but column 0 and row 2, so an x of 0 in the log shows that
// the grid column is printed and not the coordinate. The texts expected for style 15 and for the
// plain animal class stop at the hash.
TEST_F(RefinedColumnsTest, DetailedBuilderLogsCarryTheGridPosition) {
    AestheticTimeResult result;
    ClockResult c = candidate(0.0f, 1, 2, 0, 2);
    AestheticTimeAnimalReFinedWide().dealAestheticTimeForTimeType14(result, c, 3);
    EXPECT_EQ(clock_test::countLines("AestheticTimeAnimalReFinedWide dealAestheticTimeForTimeType14: hashValue: 3 "
                                     "clockResult.xPostion: 0 clockResult.yPostion: 2"),
              1u);
    EXPECT_TRUE(
        clock_test::hasLineStartingWith("Point name: AestheticTimeAnimalReFinedWide dealAestheticTimeForTimeType14"));
    AestheticTimeAnimalReFinedWide().dealAestheticTimeForTimeType15(result, c, 3);
    EXPECT_EQ(clock_test::countLines("AestheticTimeAnimalReFinedWide dealAestheticTimeForTimeType15: hashValue: 3"),
              1u);
    AestheticTimeAnimalReFined().dealAestheticTimeForTimeType11(result, c, 3);
    EXPECT_EQ(clock_test::countLines("AestheticTimeAnimalReFined dealAestheticTimeForTimeType11: hashValue: 3"), 1u);
}

// The middle and side choices of each class on one map.
struct Chooser {
    const char *name;
    std::function<void(AestheticCompositionData *, CandidateMap &, AestheticTimeResult &)> mid;
    std::function<void(AestheticCompositionData *, CandidateMap &, AestheticTimeResult &)> side;
    // Coordinate of the style 11 clock that the middle choice falls back on when no candidate
    // suits. It differs by class: (3, 4) for the wide ones and (2, 5) for the square one.
    Point defaultMid;
};

// Wraps the middle and side choices of three unrelated classes in one signature, so that a test
// can loop over them. Each call works on a new object, so the order of calls within a test does
// not matter.
std::vector<Chooser> choosers() {
    return {
        {"human wide",
         [](AestheticCompositionData *d, CandidateMap &m, AestheticTimeResult &r) {
             AestheticTimeHumanReFinedWide().dealAestheticTimeMid(d, m, r);
         },
         [](AestheticCompositionData *d, CandidateMap &m, AestheticTimeResult &r) {
             AestheticTimeHumanReFinedWide().dealAestheticTimeLR(d, m, r);
         },
         Point{3, 4, 0.0}},
        {"animal wide",
         [](AestheticCompositionData *d, CandidateMap &m, AestheticTimeResult &r) {
             AestheticTimeAnimalReFinedWide().dealAestheticTimeMid(d, m, r);
         },
         [](AestheticCompositionData *d, CandidateMap &m, AestheticTimeResult &r) {
             AestheticTimeAnimalReFinedWide().dealAestheticTimeLR(d, m, r);
         },
         Point{3, 4, 0.0}},
        {"animal square",
         [](AestheticCompositionData *d, CandidateMap &m, AestheticTimeResult &r) {
             AestheticTimeAnimalReFinedSquare().dealAestheticTimeMid(d, m, r);
         },
         [](AestheticCompositionData *d, CandidateMap &m, AestheticTimeResult &r) {
             AestheticTimeAnimalReFinedSquare().dealAestheticTimeLR(d, m, r);
         },
         Point{2, 5, 0.0}},
    };
}

// Checks status, style and coordinate. Column and row are left to the caller, because not every
// test fixes them.
void expectClock(const AestheticTimeResult &result, int32_t style, int32_t x, int32_t y, const std::string &where) {
    EXPECT_EQ(result.status, 0) << where;
    EXPECT_EQ(result.timeType, style) << where;
    EXPECT_EQ(result.coordinate.x, x) << where;
    EXPECT_EQ(result.coordinate.y, y) << where;
}

// Column 1 is the centre. Styles 11, 14 and 15 are all present with a low ratio of 0.1, yet
// neither choice may take them while their first candidate lies in column 0 or 2.
TEST_F(RefinedColumnsTest, CentredStylesOffTheCentreColumnGiveTheDefaults) {
    for (const Chooser &chooser : choosers()) {
        auto data = request({11});
        CandidateMap map;
        map[11] = {candidate(0.1f, 0, 1, 0, 0)};
        map[14] = {candidate(0.1f, 6, 1, 2, 0)};
        // The second candidate is centred but the first is not. Falling back to the default shows
        // that a centred candidate further down the list does not rescue its style.
        map[15] = {candidate(0.1f, 6, 1, 2, 1), candidate(0.1f, 3, 1, 1, 0)};
        AestheticTimeResult mid;
        chooser.mid(data.get(), map, mid);
        // The middle default is style 11 in column 1, row 2. The map's own style 11 candidate sits
        // at (0, 1), so the coordinate tells the default from a candidate that was taken by
        // mistake.
        expectClock(mid, 11, chooser.defaultMid.x, chooser.defaultMid.y, chooser.name);
        EXPECT_EQ(mid.xPosition, 1) << chooser.name;
        EXPECT_EQ(mid.yPosition, 2) << chooser.name;
        AestheticTimeResult side;
        chooser.side(data.get(), map, side);
        // The side default is the same for all three classes: style 12 at (0, 4), column 0, row 2.
        expectClock(side, 12, 0, 4, chooser.name);
        EXPECT_EQ(side.xPosition, 0) << chooser.name;
        EXPECT_EQ(side.yPosition, 2) << chooser.name;
    }
    // Each class makes each choice once in the loop, hence a count of one. The spacing in "def 11"
    // and "def12" differs between the messages and has to match the logged text.
    EXPECT_EQ(clock_test::countLines("AestheticTimeHumanReFinedWide::dealAestheticTimeMid def 11"), 1u);
    EXPECT_EQ(clock_test::countLines("AestheticTimeHumanReFinedWide::dealAestheticTimeLR def12"), 1u);
    EXPECT_EQ(clock_test::countLines("AestheticTimeAnimalReFinedWide::dealAestheticTimeMid def11"), 1u);
    EXPECT_EQ(clock_test::countLines("AestheticTimeAnimalReFinedSquare::dealAestheticTimeLR def12"), 1u);
}

// Style 18 is the sole entry and lies in the centre column, so only the class decides. The wide
// human class takes it at (3, 0), while both animal classes act as if the map held nothing usable
// and return their default.
TEST_F(RefinedColumnsTest, Style18IsChosenForPeopleOnly) {
    for (const Chooser &chooser : choosers()) {
        auto data = request({18});
        CandidateMap map;
        map[18] = {candidate(0.0f, 3, 0, 1, 0)};
        AestheticTimeResult mid;
        chooser.mid(data.get(), map, mid);
        // The branch hangs on the name text in choosers(), so renaming that entry means changing
        // this comparison as well.
        if (std::string(chooser.name) == "human wide") {
            expectClock(mid, 18, 3, 0, chooser.name);
        } else {
            expectClock(mid, 11, chooser.defaultMid.x, chooser.defaultMid.y, chooser.name);
        }
    }
}

// Each case lists the styles present and the one that must win: 10 beats 12 and 11, 17 beats the
// pair 13 and 14, 13 beats 14, and 14 is taken when it stands alone.
TEST_F(RefinedColumnsTest, SideChoiceTakesSideThenPairThenCentredStyles) {
    struct Case {
        std::vector<int32_t> present;
        int32_t style;
    } cases[] = {{{10, 12, 11}, 10}, {{17, 13, 14}, 17}, {{13, 14}, 13}, {{14}, 14}, {{11, 12}, 12}};
    for (const Case &c : cases) {
        for (const Chooser &chooser : choosers()) {
            // Hashes of both parities have to give the same style, which shows that the order of
            // the styles settles these cases and not the hash.
            for (const int32_t hash : {0, 1, 2, 3}) {
                // The request holds a style 11 clock while the expected styles are others, so the
                // pick follows the map and not the request's clocks.
                auto data = request({11}, hash);
                CandidateMap map;
                for (const int32_t style : c.present) {
                    // All styles get an identical centred candidate with ratio 0, which leaves the
                    // style as the one difference between them.
                    map[style] = {candidate(0.0f, 3, 1, 1, 0)};
                }
                AestheticTimeResult side;
                chooser.side(data.get(), map, side);
                EXPECT_EQ(side.timeType, c.style) << chooser.name << " hash " << hash;
            }
        }
    }
}

TEST_F(RefinedColumnsTest, TheHashPicksWithinAGroup) {
    // A one-entry group ignores the hash; the weighted pick of the wide classes favours 15 and 18, the
    // square class alternates by parity.
    const std::vector<int32_t> midTypes = {11, 14, 15, 16, 18};
    // Expected style of the wide human class for hashes 0 to 4. Styles 16 and 18 are in the map
    // too, but none of these five hashes leads to them.
    const int32_t weighted[] = {11, 11, 14, 15, 15};
    for (int32_t hash = 0; hash < 5; ++hash) {
        auto data = request({11}, hash);
        CandidateMap map;
        for (const int32_t style : midTypes) {
            map[style] = {candidate(0.0f, 3, 1, 1, 0)};
        }
        AestheticTimeResult people;
        AestheticTimeHumanReFinedWide().dealAestheticTimeMid(data.get(), map, people);
        EXPECT_EQ(people.timeType, weighted[hash]) << hash;

        // The same two styles split the animal classes: the wide one gives 11 for all five hashes,
        // while the square one gives 11 for even and 14 for odd hashes.
        CandidateMap pair;
        pair[11] = {candidate(0.0f, 3, 1, 1, 0)};
        pair[14] = {candidate(0.0f, 3, 1, 1, 0)};
        AestheticTimeResult wide;
        AestheticTimeAnimalReFinedWide().dealAestheticTimeMid(data.get(), pair, wide);
        EXPECT_EQ(wide.timeType, 11) << hash;
        AestheticTimeResult square;
        AestheticTimeAnimalReFinedSquare().dealAestheticTimeMid(data.get(), pair, square);
        EXPECT_EQ(square.timeType, hash % 2 == 0 ? 11 : 14) << hash;

        // With style 16 alone in the map, each of the three classes must return it whatever the
        // hash.
        CandidateMap single;
        single[16] = {candidate(0.0f, 3, 1, 1, 0)};
        for (const Chooser &chooser : choosers()) {
            AestheticTimeResult one;
            chooser.mid(data.get(), single, one);
            EXPECT_EQ(one.timeType, 16) << chooser.name << " hash " << hash;
        }
    }
}

}  // namespace
