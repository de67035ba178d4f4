// Least behaviour until AestheticRuleMultiAnimalSmallSquare is built: enough for the module to answer, logged for
// dispatch tests.
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition_objects/aesthetic_rule_multi_animal_small_square.h"
#include "aesthetic/interface/aesthetic_log.h"

Rect AestheticRuleMultiAnimalSmallSquare::getCropRectWithRectCentre(AestheticExtraData extra, Rect subject) {
    AC_LOGI("placeholder AestheticRuleMultiAnimalSmallSquare::getCropRectWithRectCentre");
    return AestheticRuleUtils::getCropRectWithRectCentre(extra, subject);
}
