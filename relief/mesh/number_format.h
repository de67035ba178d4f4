// Numbers in mesh files: locale-independent, as a default-configured stream prints them.
#ifndef RELIEF_MESH_NUMBER_FORMAT_H
#define RELIEF_MESH_NUMBER_FORMAT_H

#include <ostream>
#include <string>

// Classic locale, shortest general notation with 6 significant digits (0.5, -1.23457, 1e-07).
void UseStreamNumberFormat(std::ostream &stream);

// Shortest general notation with 9 significant digits, classic locale: reads back as the same
// float, as validators that compare glTF bounds with the data exactly require.
std::string FormatRoundTrip(float value);

#endif
