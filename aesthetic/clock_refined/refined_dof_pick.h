// The depth-of-field pick of the small-square clocks: the candidates that may stand behind the subject,
// collected in a fixed order, one of them by the picture hash.
#ifndef AESTHETIC_CLOCK_REFINED_REFINED_DOF_PICK_H
#define AESTHETIC_CLOCK_REFINED_REFINED_DOF_PICK_H

#include <cstdint>
#include <string>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"

namespace refined_dof {

// The small-square style lists: plain (11 to 16) and depth of field (10 to 14).
const std::vector<int32_t> &plainStyles();
const std::vector<int32_t> &dofStyles();

// Collects by ascending style, each style's candidates in list order, those `qualifies` accepts (one log
// line each under `name`), and builds the hash's pick with the small-square result dispatch. False,
// with the result untouched, when none qualifies.
bool pickBehindSubject(const CandidateMap &set, AestheticCompositionData *data, AestheticTimeResult &result,
                       const std::string &name, bool (*qualifies)(const ClockResult &));

}  // namespace refined_dof

#endif
