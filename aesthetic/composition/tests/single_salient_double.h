// A scripted stand-in for the salient crop rules the person rules fall back on: each call is recorded and
// writes a crop that names nothing else (the subject rectangle itself).
#ifndef AESTHETIC_COMPOSITION_TESTS_SINGLE_SALIENT_DOUBLE_H
#define AESTHETIC_COMPOSITION_TESTS_SINGLE_SALIENT_DOUBLE_H

#include <string>
#include <vector>

#include "aesthetic/interface/records/geometry.h"

namespace salient_double {

struct Call {
    std::string member;  // "dealAestheticRule", "dealCompleteRule" or "dealPartialRule"
    Rect subject;
    float scale = 0.0f;
};

void reset();
const std::vector<Call> &calls();

}  // namespace salient_double

#endif
