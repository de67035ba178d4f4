// The selection that fixes the insertion order must leave exactly the permutation LLVM libc++ 14's
// nth_element leaves, whatever standard library builds it (golden file from nth_element_golden_main).
#include "relief/triangulation/nth_element.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Must stay identical to the generator's hash, or the hash lines stop matching. Bytes are taken
// lowest first by shifting, so the result does not depend on the machine's byte order; the
// products wrap modulo 2^64.
uint64_t Fnv1a(const std::vector<uint32_t> &values) {
    uint64_t h = 1469598103934665603ull;
    for (uint32_t v : values) {
        for (int b = 0; b < 4; ++b) {
            h ^= (v >> (8 * b)) & 0xFFu;
            h *= 1099511628211ull;
        }
    }
    return h;
}

// Selects over indices instead of keys, so that even the order among equal keys shows. For keys 3,
// 1, 2 and nth 0 the first index returned is 1. nth must not exceed the number of keys.
std::vector<uint32_t> Select(const std::vector<int> &keys, size_t nth) {
    std::vector<uint32_t> order(keys.size());
    // The golden permutations also start from 0, 1, 2 and so on; another starting order would
    // leave another permutation.
    std::iota(order.begin(), order.end(), 0u);
    kzo::mlw::NthElement(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(nth), order.end(),
                         [&keys](uint32_t a, uint32_t b) { return keys[a] < keys[b]; });
    return order;
}

TEST(NthElement, MatchesTheGoldenPermutations) {
    std::ifstream file(NTH_ELEMENT_GOLDEN);
    ASSERT_TRUE(file.good()) << NTH_ELEMENT_GOLDEN;
    std::string line;
    std::string name;
    std::vector<int> keys;
    size_t checked = 0;
    // Lines depend on those before them: a case line sets the name for messages, and a keys line
    // sets the keys that the nth and hash lines use until the next one.
    while (std::getline(file, line)) {
        // With one stream per line, the number loops below stop at the line's end.
        std::istringstream in(line);
        std::string kind;
        in >> kind;
        if (kind == "case") {
            in >> name;
            std::string n;
            in >> n;
            name += " " + n;
        } else if (kind == "keys") {
            keys.clear();
            for (int k; in >> k;) keys.push_back(k);
        } else if (kind == "nth") {
            size_t nth = 0;
            in >> nth;
            std::vector<uint32_t> expected;
            for (uint32_t v; in >> v;) expected.push_back(v);
            EXPECT_EQ(Select(keys, nth), expected) << name << " nth " << nth;
            ++checked;
        } else if (kind == "hash") {
            size_t nth = 0;
            uint64_t expected = 0;
            in >> nth >> expected;
            EXPECT_EQ(Fnv1a(Select(keys, nth)), expected) << name << " nth " << nth;
            ++checked;
        }
    }
    // Without this, an empty or unrecognised file would pass with nothing compared.
    EXPECT_GT(checked, 0u) << "the golden file holds no case";
}

TEST(NthElement, NthAtTheEndLeavesTheRangeAlone) {
    // Unsorted keys, so any reordering would show.
    const std::vector<int> keys{3, 1, 2};
    std::vector<uint32_t> order{0, 1, 2};
    kzo::mlw::NthElement(order.begin(), order.end(), order.end(),
                         [&keys](uint32_t a, uint32_t b) { return keys[a] < keys[b]; });
    EXPECT_EQ(order, (std::vector<uint32_t>{0, 1, 2}));
}

}  // namespace
