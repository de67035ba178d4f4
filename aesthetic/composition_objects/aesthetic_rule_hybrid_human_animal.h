// Crop of a photo with people and animals, thin screens: every head in one list; the people, the animals or
// both decide, and both are placed together when they fit.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_HYBRID_HUMAN_ANIMAL_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_HYBRID_HUMAN_ANIMAL_H

#include <cstdint>
#include <vector>

#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

// One head of the thin hybrid rule's list.
struct HybridHeadInfo {
    Rect rect;
    int32_t type = 0;     // 0 human, 1 animal
    float weight = 0.0f;  // 1 for a head centred in the photo, 0 at its side borders
};

class AestheticRuleHybridHumanAnimal {
public:
    // Writes the chosen crop to compositionResult.cropRect.
    void dealAesthetic(AestheticCompositionData *data);
    // Animal heads, then heads from faces, skeletons and head rectangles not already listed.
    void getHeadsForHybrid(AestheticCompositionData *data, std::vector<HybridHeadInfo> &heads);
    // The animal count and the main human: the last human head of positive weight (-1 for none).
    void getHumanWithAnimalCount(const std::vector<HybridHeadInfo> &heads, int &index, int &animalCount,
                                 int &threshold);
    void completePlaceComposition(AestheticCompositionData *data, std::vector<HybridHeadInfo> heads, int main);
    // The union of every subject rectangle but the head rectangles.
    Rect getAllBoundingRect(AestheticCompositionData *data);
    // The rectangle fits on the screen at the cover scale.
    bool judgeCompletePlaceWithBoundingRect(AestheticCompositionData *data, Rect rect);
    // The main head widened by its neighbours while one screen holds them.
    Rect getFitHybridHeadRectBySlidingWidow(AestheticCompositionData *data, const std::vector<HybridHeadInfo> &heads,
                                            int main);
};

#endif
