// Scripted stand-ins for the scene rules and the small-square centring the multi-person rules fall back
// on: each call is recorded by name; the scene rules write a crop that names nothing else.
#ifndef AESTHETIC_COMPOSITION_TESTS_SCENE_RULES_DOUBLE_H
#define AESTHETIC_COMPOSITION_TESTS_SCENE_RULES_DOUBLE_H

#include <string>
#include <vector>

#include "aesthetic/interface/records/geometry.h"

namespace scene_double {

// The crop every scene stand-in writes.
constexpr Rect kSceneCrop{7, 7, 70, 70};

void reset();
// "AestheticSceneComposition", "AestheticSceneCompositionSquare", "AestheticSceneCompositionWide",
// "AestheticRuleMultiAnimalSmallSquare".
const std::vector<std::string> &calls();

}  // namespace scene_double

#endif
