/*
 * Sets the number format of a caller's stream, or turns one float into text, without touching the
 * global locale.
 */
#include "relief/mesh/number_format.h"

#include <locale>
#include <sstream>

namespace {

constexpr int kStreamDigits = 6;
// Nine digits keep any two different floats apart; six do not.
constexpr int kRoundTripDigits = 9;

}  // namespace

void UseStreamNumberFormat(std::ostream &stream) {
    stream.imbue(std::locale::classic());
    stream.unsetf(std::ios_base::floatfield);
    stream.precision(kStreamDigits);
}

std::string FormatRoundTrip(float value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(kRoundTripDigits);
    text << value;
    return text.str();
}
