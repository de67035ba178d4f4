// Reading the shared polygon fixtures (JSON: an array of rings, each an array of [x, y]) and their
// expected.json, for the triangulator's peer suite and its benchmark.
#ifndef TESTS_UNIT_RELIEF_POLYGON_FIXTURES_H
#define TESTS_UNIT_RELIEF_POLYGON_FIXTURES_H

#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace polygon_fixtures {

using Point = std::array<double, 2>;
using Ring = std::vector<Point>;
using Polygon = std::vector<Ring>;

// Just enough JSON for the fixtures: objects, arrays, numbers and plain strings.
struct Json {
    // Tells which of the fields below holds the value; the others keep their defaults.
    enum class Kind { kNumber, kString, kArray, kObject } kind = Kind::kNumber;
    double number = 0.0;
    std::string text;
    std::vector<Json> items;
    std::map<std::string, Json> members;
};

// A recursive-descent parser over one string. The methods share the cursor pos_, and each leaves
// it just past what it accepted. After a failure, neither the cursor nor the partly filled output
// is rolled back.
class JsonReader {
public:
    explicit JsonReader(std::string text) : text_(std::move(text)) {}

    bool Read(Json &out) {
        if (!Value(out)) {
            return false;
        }
        // Only white space may follow the top-level value, so "[1] x" is rejected.
        SkipSpace();
        return pos_ == text_.size();
    }

private:
    void SkipSpace() {
        // The cast matters because std::isspace is undefined for negative char values.
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) {
            ++pos_;
        }
    }

    bool Value(Json &out) {
        SkipSpace();
        if (pos_ >= text_.size()) {
            return false;
        }
        const char c = text_[pos_];
        if (c == '[') {
            out.kind = Json::Kind::kArray;
            return Sequence(']', [&] {
                // The element is parsed in place. The reference stays valid because nested calls
                // grow only the element's own items, not this vector.
                out.items.emplace_back();
                return Value(out.items.back());
            });
        }
        if (c == '{') {
            out.kind = Json::Kind::kObject;
            return Sequence('}', [&] {
                Json key;
                SkipSpace();
                if (!String(key)) {
                    return false;
                }
                SkipSpace();
                if (pos_ >= text_.size() || text_[pos_++] != ':') {
                    return false;
                }
                return Value(out.members[key.text]);
            });
        }
        if (c == '"') {
            return String(out);
        }
        // strtod needs the terminating zero that c_str() gives. When it consumes nothing, as for
        // "true" or a stray "]", the value is rejected.
        const char *begin = text_.c_str() + pos_;
        char *end = nullptr;
        out.kind = Json::Kind::kNumber;
        out.number = std::strtod(begin, &end);
        if (end == begin) {
            return false;
        }
        pos_ += static_cast<size_t>(end - begin);
        return true;
    }

    // Shared by arrays and objects: it is entered with pos_ on the opening bracket, and item()
    // parses one element. An empty sequence is accepted, but a comma must be followed by another
    // element, so "[1,]" fails.
    template <typename Item>
    bool Sequence(char close, Item item) {
        ++pos_;
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == close) {
            ++pos_;
            return true;
        }
        while (true) {
            if (!item()) {
                return false;
            }
            SkipSpace();
            if (pos_ >= text_.size()) {
                return false;
            }
            const char c = text_[pos_++];
            if (c == close) {
                return true;
            }
            if (c != ',') {
                return false;
            }
        }
    }

    bool String(Json &out) {
        if (pos_ >= text_.size() || text_[pos_] != '"') {
            return false;
        }
        // There are no escapes: the string ends at the next quote, and a backslash stays in the
        // text as an ordinary character.
        const size_t end = text_.find('"', pos_ + 1);
        if (end == std::string::npos) {
            return false;
        }
        out.kind = Json::Kind::kString;
        out.text = text_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = end + 1;
        return true;
    }

    std::string text_;
    size_t pos_ = 0;
};

// Returns null both when the file cannot be opened and when its text does not parse, so callers
// cannot tell the two apart.
inline std::unique_ptr<Json> LoadJson(const std::string &dir, const std::string &name) {
    std::ifstream in(dir + "/" + name, std::ios::binary);
    if (!in) {
        return nullptr;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    auto json = std::make_unique<Json>();
    if (!JsonReader(buffer.str()).Read(*json)) {
        return nullptr;
    }
    return json;
}

inline Polygon ToPolygon(const Json &json) {
    Polygon polygon;
    for (const Json &ring : json.items) {
        polygon.emplace_back();
        for (const Json &point : ring.items) {
            // at() throws std::out_of_range for a point with fewer than two entries; entries after
            // the second are ignored.
            polygon.back().push_back({point.items.at(0).number, point.items.at(1).number});
        }
    }
    return polygon;
}

}  // namespace polygon_fixtures

#endif
