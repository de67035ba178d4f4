// The people of a group photo who count beside the main person, and their groups: the steps the thin,
// square, small-square and wide multi-person rules share. Each rule logs them under its own texts.
#ifndef AESTHETIC_COMPOSITION_MULTI_HUMAN_PEOPLE_H
#define AESTHETIC_COMPOSITION_MULTI_HUMAN_PEOPLE_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "aesthetic/composition/human_info.h"
#include "aesthetic/composition/multi_human_merge_info.h"
#include "aesthetic/interface/records/composition_data.h"

// Format strings of one rule's log lines.
struct PeopleSelectionLogs {
    const char *filterStart;  // no argument
    const char *mainPerson;   // %d index, %f weight
    const char *filterSize;   // %lu kept people
    const char *ruleRatio;    // %f height factor
    const char *rules;        // %d x 4: rules 1, 2, 4 and 3
    const char *groups;       // %lu groups
};

extern const PeopleSelectionLogs kThinSelectionLogs;
extern const PeopleSelectionLogs kSquareSelectionLogs;
extern const PeopleSelectionLogs kWideSelectionLogs;

// Index of the first strictly largest weight, counted from weight 0 at index 0.
template <typename Weighted>
size_t heaviestIndex(const std::vector<Weighted> &items) {
    size_t index = 0;
    float weight = 0.0f;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].weight > weight) {
            weight = items[i].weight;
            index = i;
        }
    }
    return index;
}

// How much of the body the skeleton shows: 0 to the feet, 1 to the hips with the legs cut, 2 the eyes
// only, 3 unknown (no 17-point skeleton).
int32_t bodyLevelOf(const HumanInfo &person, const Point &image);

// Sorts the people by head x, keeps the main (heaviest) person and, outward from it, left before right,
// the neighbours the rules keep. With no people `kept` is empty and `main` untouched.
void filterHumanInfos(const PeopleSelectionLogs &logs, std::vector<HumanInfo> &people,
                      const AestheticCompositionData *data, std::vector<HumanInfo> &kept, HumanInfo &main);
// Rules: beside or as tall as the main person (or with a face), large enough, not a lying head, heavy
// enough among three or more.
bool filterHumanInfosWithRules(const PeopleSelectionLogs &logs, const std::vector<HumanInfo> &people,
                               const AestheticCompositionData *data, const HumanInfo &main, const HumanInfo &candidate,
                               const Rect &mainBody);
// Sorts the people by head x and merges each into the last group when their face-point spans meet.
void getMultiHumanMergeInfos(const PeopleSelectionLogs &logs, std::vector<HumanInfo> &people,
                             std::vector<MultiHumanMergeInfo> &groups);

#endif
