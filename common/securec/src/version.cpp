/*
 * GetQxSecureCVersion: version of the bounds-checked memory functions.
 */
#include "securec.h"

namespace {
constexpr char kVersionBanner[] = "QxSecureC V5.11 bounds-checked memory functions";
}  // namespace

extern "C" const char *GetQxSecureCVersion(unsigned short *verNumber) {
    if (verNumber != nullptr) {
        *verNumber = static_cast<unsigned short>(SECUREC_VERSION_NUMBER);
    }
    return kVersionBanner;
}
