// Strings in glTF JSON text. Caller-chosen names and paths reach "uri" members, so every string is
// escaped and every URI percent-encoded: a quote cannot end the string early and a blank or "#"
// cannot make the reference invalid.
#ifndef RELIEF_MESH_GLTF_TEXT_H
#define RELIEF_MESH_GLTF_TEXT_H

#include <string>
#include <string_view>

// The JSON string literal of `text`, quotes included: '"' and '\' escaped, control bytes as \u00XX.
std::string JsonString(std::string_view text);

// `path` as a URI reference: every byte but RFC 3986's unreserved characters and "/" becomes %XX
// (upper-case hex), so "%" becomes "%25" and a blank "%20". Decoding gives the path back.
std::string PercentEncodePath(std::string_view path);

// JsonString(PercentEncodePath(path)).
std::string JsonUri(std::string_view path);

#endif
