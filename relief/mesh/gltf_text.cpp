/*
 * Turns raw byte strings into glTF text in two stages that JsonUri chains: percent-encoding first,
 * then JSON quoting. Both walk the input byte by byte and keep no state.
 */
#include "relief/mesh/gltf_text.h"

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool IsUnreservedOrSlash(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}

}  // namespace

std::string JsonString(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            out += "\\u00";
            out += kHexDigits[c >> 4];
            out += kHexDigits[c & 0x0F];
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    return out;
}

std::string PercentEncodePath(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (unsigned char c : path) {
        if (IsUnreservedOrSlash(c)) {
            out += static_cast<char>(c);
        } else {
            // Encoding goes by byte, not by character: é (C3 A9) becomes %C3%A9.
            out += '%';
            out += kHexDigits[c >> 4];
            out += kHexDigits[c & 0x0F];
        }
    }
    return out;
}

std::string JsonUri(std::string_view path) { return JsonString(PercentEncodePath(path)); }
