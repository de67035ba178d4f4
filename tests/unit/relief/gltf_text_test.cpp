/*
 * Compares the string and path encoders for glTF text with tables of literal input and expected
 * output.
 */
#include "relief/mesh/gltf_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(GltfTextTest, JsonStringEscapesQuotesBackslashesAndControlBytes) {
    // The explicit length 9 takes in the terminating zero of the literal, so an embedded NUL is
    // tested as well. Bytes of 0x80 and above must pass through unescaped.
    const struct {
        std::string text;
        std::string json;
    } cases[] = {
        {"plain.png", "\"plain.png\""},
        {"a\"b", "\"a\\\"b\""},
        {"a\\b", "\"a\\\\b\""},
        {std::string("tab\tnl\n\x01", 9), "\"tab\\u0009nl\\u000A\\u0001\\u0000\""},
        {"\xC3\xA9t\xC3\xA9", "\"\xC3\xA9t\xC3\xA9\""},
        {"", "\"\""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(JsonString(c.text), c.json) << c.text;
    }
}

TEST(GltfTextTest, PathsArePercentEncodedOutsideTheUnreservedSetAndSlash) {
    const struct {
        std::string path;
        std::string uri;
    } cases[] = {
        {"AZaz09-._~/dir/file.png", "AZaz09-._~/dir/file.png"},
        {"my file.png", "my%20file.png"},
        {"#1?.png", "%231%3F.png"},
        {"100%.png", "100%25.png"},
        {"a\"b\\c", "a%22b%5Cc"},
        {"C:/x+y", "C%3A/x%2By"},
        {"\xC3\xA9.png", "%C3%A9.png"},
        {std::string("nul\0x", 5), "nul%00x"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PercentEncodePath(c.path), c.uri) << c.path;
        // JsonUri must equal the encoded path in plain quotes: quotes and backslashes have become
        // %22 and %5C by then, so no JSON escape is left to add.
        EXPECT_EQ(JsonUri(c.path), "\"" + c.uri + "\"") << c.path;
    }
}

}  // namespace
