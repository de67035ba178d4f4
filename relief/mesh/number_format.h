// Numbers in mesh files: locale-independent, as a default-configured stream prints them.
#ifndef RELIEF_MESH_NUMBER_FORMAT_H
#define RELIEF_MESH_NUMBER_FORMAT_H

#include <cmath>
#include <ostream>
#include <string>
#include <type_traits>

// Classic locale, shortest general notation with 6 significant digits (0.5, -1.23457, 1e-07).
void UseStreamNumberFormat(std::ostream &stream);

// Shortest general notation with 9 significant digits, classic locale: reads back as the same
// float, as validators that compare glTF bounds with the data exactly require.
std::string FormatRoundTrip(float value);

// True when no value is NaN or infinite: mesh files have no text for those ("inf" is not JSON, and a
// reader takes no such position), so a writer refuses them.
template <typename Values>
bool AllFinite(const Values &values) {
    for (const auto &value : values) {
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(value)>>) {
            if (!std::isfinite(value)) {
                return false;
            }
        } else if (!AllFinite(value)) {
            return false;
        }
    }
    return true;
}

#endif
