// Triangulation of an object outline with one hole: the slab of the thickened model triangulates rings of
// this kind. And the shared polygon fixtures (each once) and their largest, water-huge3, against the npm
// earcut package run by Node on the same rings in the same run: "speed_vs_npm" is the package's median
// time over ours (above 1: ours is faster). Targets on one core: 1,000 outline points within 1.0 ms, 10,000 within 15
// ms. For reference, the widely used C++ ear-clipping header took 0.47 ms and 7.2 ms on this shape (15-core AMD EPYC,
// g++ 12 -O2).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "relief/mesh/earcut.h"
#include "tests/unit/relief/polygon_fixtures.h"

namespace {

using Ring = std::vector<std::array<float, 2>>;

// A wavy outline (radius 100 +- 8, 24 waves) around a 64-point round hole of radius 30.
std::vector<Ring> OutlineWithHole(int outlinePoints) {
    std::vector<Ring> polygon(2);
    for (int i = 0; i < outlinePoints; ++i) {
        const double t = 2.0 * M_PI * i / outlinePoints;
        const double r = 100.0 + 8.0 * std::sin(24.0 * t);
        polygon[0].push_back({static_cast<float>(r * std::cos(t)), static_cast<float>(r * std::sin(t))});
    }
    for (int i = 0; i < 64; ++i) {
        const double t = -2.0 * M_PI * i / 64;
        polygon[1].push_back({static_cast<float>(30.0 * std::cos(t)), static_cast<float>(30.0 * std::sin(t))});
    }
    return polygon;
}

void BM_EarcutOutlineWithHole(benchmark::State &state) {
    const std::vector<Ring> polygon = OutlineWithHole(static_cast<int>(state.range(0)));
    size_t triangles = 0;
    for (auto _ : state) {
        std::vector<uint32_t> indices = relief::earcut(polygon);
        triangles = indices.size() / 3;
        benchmark::DoNotOptimize(indices.data());
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}

BENCHMARK(BM_EarcutOutlineWithHole)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

constexpr int kPeerRounds = 7;

// Every fixture of the shared suite, by name.
const std::map<std::string, polygon_fixtures::Polygon> &Fixtures() {
    static const std::map<std::string, polygon_fixtures::Polygon> fixtures = [] {
        std::map<std::string, polygon_fixtures::Polygon> read;
        const auto expected = polygon_fixtures::LoadJson(EARCUT_FIXTURE_DIR, "expected.json");
        if (expected == nullptr) {
            return read;
        }
        for (const auto &entry : expected->members.at("triangles").members) {
            const auto json = polygon_fixtures::LoadJson(EARCUT_FIXTURE_DIR, entry.first + ".json");
            if (json != nullptr) {
                read[entry.first] = polygon_fixtures::ToPolygon(*json);
            }
        }
        return read;
    }();
    return fixtures;
}

// The package's median times in ms, "fixtures" and "water-huge3", from one Node run.
const std::map<std::string, double> &PeerTimes() {
    static const std::map<std::string, double> times = [] {
        std::map<std::string, double> read;
        const std::string command = "node " EARCUT_PEER_SCRIPT " " EARCUT_FIXTURE_DIR " " + std::to_string(kPeerRounds);
        FILE *pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) {
            return read;
        }
        char name[64];
        double ms = 0.0;
        while (std::fscanf(pipe, "%63s %lf", name, &ms) == 2) {
            read[name] = ms;
        }
        pclose(pipe);
        return read;
    }();
    return times;
}

void RunAgainstPeer(benchmark::State &state, const std::string &peerName, const std::vector<std::string> &names) {
    const auto peer = PeerTimes().find(peerName);
    if (Fixtures().empty() || peer == PeerTimes().end()) {
        state.SkipWithError("no fixtures, or the npm earcut package did not run (npm ci installs it)");
        return;
    }
    std::vector<double> ours;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (const std::string &name : names) {
            std::vector<uint32_t> indices = relief::earcut(Fixtures().at(name));
            benchmark::DoNotOptimize(indices.data());
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ours.push_back(seconds * 1e3);
        state.SetIterationTime(seconds);
    }
    std::nth_element(ours.begin(), ours.begin() + ours.size() / 2, ours.end());
    state.counters["ours_ms"] = ours[ours.size() / 2];
    state.counters["npm_ms"] = peer->second;
    state.counters["speed_vs_npm"] = peer->second / ours[ours.size() / 2];
}

void BM_FixturesAgainstNpmEarcut(benchmark::State &state) {
    std::vector<std::string> names;
    for (const auto &entry : Fixtures()) {
        names.push_back(entry.first);
    }
    RunAgainstPeer(state, "fixtures", names);
}

void BM_WaterHuge3AgainstNpmEarcut(benchmark::State &state) { RunAgainstPeer(state, "water-huge3", {"water-huge3"}); }

BENCHMARK(BM_FixturesAgainstNpmEarcut)->UseManualTime()->MinTime(1.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaterHuge3AgainstNpmEarcut)->UseManualTime()->MinTime(1.0)->Unit(benchmark::kMillisecond);

}  // namespace
