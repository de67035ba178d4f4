// Writes the golden permutations of the standard nth_element for the selection tests. Built by hand
// against LLVM libc++ 14 only, to regenerate tests/fixtures/nth_element/golden.txt:
//   clang++-14 -std=c++17 -stdlib=libc++ -O1 tests/unit/relief/nth_element_golden_main.cpp -o /tmp/golden
//   /tmp/golden > tests/fixtures/nth_element/golden.txt
// Format: "case <pattern> <n>", "keys <n keys>", then per nth either "nth <nth> <n indices>" or, for
// the long range, "hash <nth> <FNV-1a of the indices>" with a few full lines.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

namespace {

// A fixed generator of our own, so the keys do not depend on the library's distributions.
uint32_t Next(uint64_t &state) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>(state >> 33);
}

std::vector<int> Keys(const std::string &pattern, int n, uint64_t &state) {
    std::vector<int> keys(n);
    for (int i = 0; i < n; ++i) {
        if (pattern == "distinct") keys[i] = i;
        if (pattern == "ties") keys[i] = static_cast<int>(Next(state) % static_cast<uint32_t>(n / 4 + 1));
        if (pattern == "equal") keys[i] = 7;
        if (pattern == "sorted") keys[i] = i / 2;
        if (pattern == "reversed") keys[i] = (n - i) / 2;
    }
    if (pattern == "distinct") {
        for (int i = n - 1; i > 0; --i) std::swap(keys[i], keys[Next(state) % static_cast<uint32_t>(i + 1)]);
    }
    return keys;
}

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

}  // namespace

int main() {
    uint64_t state = 2024;
    std::vector<int> lengths(40);
    std::iota(lengths.begin(), lengths.end(), 1);
    lengths.push_back(1000);
    for (const std::string pattern : {"distinct", "ties", "equal", "sorted", "reversed"}) {
        for (int n : lengths) {
            const std::vector<int> keys = Keys(pattern, n, state);
            std::printf("case %s %d\nkeys", pattern.c_str(), n);
            for (int k : keys) std::printf(" %d", k);
            std::printf("\n");
            for (int nth = 0; nth < n; ++nth) {
                std::vector<uint32_t> order(n);
                std::iota(order.begin(), order.end(), 0u);
                std::nth_element(order.begin(), order.begin() + nth, order.end(),
                                 [&keys](uint32_t a, uint32_t b) { return keys[a] < keys[b]; });
                const bool full = n <= 40 || nth == 0 || nth == 1 || nth == n / 2 || nth == n - 1;
                if (full) {
                    std::printf("nth %d", nth);
                    for (uint32_t v : order) std::printf(" %u", v);
                    std::printf("\n");
                } else {
                    std::printf("hash %d %llu\n", nth, static_cast<unsigned long long>(Fnv1a(order)));
                }
            }
        }
    }
    return 0;
}
