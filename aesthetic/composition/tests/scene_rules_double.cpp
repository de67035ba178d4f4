/*
 * Replaces the scene rules' entry points and the small-square centring at link time, so a test can
 * see which fallback was chosen. The four definitions append their name to one shared list, in
 * call order; the scene ones also write a fixed crop, while the centring returns a real one. The
 * list lasts until it is reset, and linking the real definitions as well would define these
 * members twice.
 */
#include "scene_rules_double.h"

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition_objects/aesthetic_rule_multi_animal_small_square.h"
#include "aesthetic/composition_objects/aesthetic_scene_composition.h"
#include "aesthetic/composition_objects/aesthetic_scene_composition_square.h"
#include "aesthetic/composition_objects/aesthetic_scene_composition_wide.h"

namespace scene_double {
namespace {

// Built on first use, so it does not depend on the initialisation order of other files.
std::vector<std::string> &log() {
    static std::vector<std::string> calls;
    return calls;
}

void scene(const char *name, AestheticCompositionData *data) {
    log().push_back(name);
    data->compositionResult.cropRect = kSceneCrop;
}

}  // namespace

void reset() { log().clear(); }

const std::vector<std::string> &calls() { return log(); }

}  // namespace scene_double

void AestheticSceneComposition::dealAesthetic(AestheticCompositionData *data) {
    scene_double::scene("AestheticSceneComposition", data);
}

void AestheticSceneCompositionSquare::dealAesthetic(AestheticCompositionData *data) {
    scene_double::scene("AestheticSceneCompositionSquare", data);
}

void AestheticSceneCompositionWide::dealAesthetic(AestheticCompositionData *data) {
    scene_double::scene("AestheticSceneCompositionWide", data);
}

// The module's own centring, so that the small-square crops the tests see are real ones.
Rect AestheticRuleMultiAnimalSmallSquare::getCropRectWithRectCentre(AestheticExtraData extra, Rect subject) {
    scene_double::log().push_back("AestheticRuleMultiAnimalSmallSquare");
    return AestheticRuleUtils::getCropRectWithRectCentre(extra, subject);
}
