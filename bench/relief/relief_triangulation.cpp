// The contour triangulator's StartTriangulation against CGAL's constrained Delaunay triangulation
// (exact predicates, inexact constructions) on the same points and constraints, CGAL marking the
// in-domain faces by nesting level as its polygon example does. Two inputs: a long ragged country
// outline (2,619 ring vertices, about 1000 × 3000) and the contour pipeline's own shape, a disc of
// radius 480 in a 1024² image with 1,608 ring points and the interior grid samples every 4 px.
// Manual time is ours; "ratio" is ours over CGAL's time in the same run (below 1: faster).
#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <list>
#include <random>
#include <vector>

#include "relief/triangulation/triangulator.h"

namespace {

using kzo::mlw::Edge;
using kzo::mlw::Vertex;

struct Shape {
    std::vector<Vertex<float>> points;
    std::vector<Edge> edges;
};

// A star-shaped ring around (500, 1500) with an elliptic base and ragged radii: simple by
// construction, since the angles increase strictly.
Shape RaggedOutline() {
    constexpr int kVertices = 2619;
    std::mt19937 random(20240601);
    std::uniform_real_distribution<double> jag(0.0, 1.0);
    Shape shape;
    double smooth = 0.8;
    for (int i = 0; i < kVertices; ++i) {
        const double angle = 2.0 * M_PI * i / kVertices;
        smooth = 0.9 * smooth + 0.1 * (0.55 + 0.45 * jag(random));
        const double r = smooth * (0.85 + 0.15 * jag(random));
        shape.points.push_back({static_cast<float>(500.0 + 500.0 * r * std::cos(angle)),
                                static_cast<float>(1500.0 + 1500.0 * r * std::sin(angle))});
        shape.edges.emplace_back(i, (i + 1) % kVertices);
    }
    return shape;
}

// The ring first, then the grid samples more than 3 px inside (the sampling threshold at step 4).
Shape DiscWithSamples() {
    constexpr int kRing = 1608;
    constexpr double kCentre = 511.5, kRadius = 480.0;
    Shape shape;
    for (int i = 0; i < kRing; ++i) {
        const double angle = 2.0 * M_PI * i / kRing;
        shape.points.push_back({static_cast<float>(kCentre + kRadius * std::cos(angle)),
                                static_cast<float>(kCentre + kRadius * std::sin(angle))});
        shape.edges.emplace_back(i, (i + 1) % kRing);
    }
    for (int y = 0; y < 1024; y += 4) {
        for (int x = 0; x < 1024; x += 4) {
            if (kRadius - std::hypot(x - kCentre, y - kCentre) > 3.0) {
                shape.points.push_back({static_cast<float>(x), static_cast<float>(y)});
            }
        }
    }
    return shape;
}

struct FaceInfo {
    int nesting = -1;
    bool InDomain() const { return nesting % 2 == 1; }
};
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Vb = CGAL::Triangulation_vertex_base_2<Kernel>;
using Fbb = CGAL::Triangulation_face_base_with_info_2<FaceInfo, Kernel>;
using Fb = CGAL::Constrained_triangulation_face_base_2<Kernel, Fbb>;
using Tds = CGAL::Triangulation_data_structure_2<Vb, Fb>;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel, Tds, CGAL::Exact_predicates_tag>;

void MarkDomain(Cdt &cdt, Cdt::Face_handle start, int index, std::list<Cdt::Edge> &border) {
    if (start->info().nesting != -1) return;
    std::list<Cdt::Face_handle> queue{start};
    while (!queue.empty()) {
        const Cdt::Face_handle face = queue.front();
        queue.pop_front();
        if (face->info().nesting != -1) continue;
        face->info().nesting = index;
        for (int i = 0; i < 3; ++i) {
            const Cdt::Edge edge(face, i);
            const Cdt::Face_handle next = face->neighbor(i);
            if (next->info().nesting != -1) continue;
            if (cdt.is_constrained(edge)) {
                border.push_back(edge);
            } else {
                queue.push_back(next);
            }
        }
    }
}

size_t CgalInDomainFaces(const Shape &shape) {
    Cdt cdt;
    std::vector<Cdt::Point> points;
    points.reserve(shape.points.size());
    for (const Vertex<float> &p : shape.points) points.emplace_back(p.x, p.y);
    std::vector<std::pair<std::size_t, std::size_t>> constraints;
    constraints.reserve(shape.edges.size());
    for (const Edge &e : shape.edges) constraints.emplace_back(e.low, e.high);
    // Points and constraints as one range: CGAL sorts the points spatially first.
    cdt.insert_constraints(points.begin(), points.end(), constraints.begin(), constraints.end());
    for (Cdt::Face_handle f : cdt.all_face_handles()) f->info().nesting = -1;
    std::list<Cdt::Edge> border;
    MarkDomain(cdt, cdt.infinite_face(), 0, border);
    while (!border.empty()) {
        const Cdt::Edge edge = border.front();
        border.pop_front();
        const Cdt::Face_handle next = edge.first->neighbor(edge.second);
        if (next->info().nesting == -1) MarkDomain(cdt, next, edge.first->info().nesting + 1, border);
    }
    size_t inDomain = 0;
    for (Cdt::Face_handle f : cdt.finite_face_handles()) inDomain += f->info().InDomain() ? 1 : 0;
    return inDomain;
}

template <typename Work>
double Seconds(Work &&work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Compare(benchmark::State &state, const Shape &shape) {
    double ours = 0.0, cgal = 0.0;
    size_t ourTriangles = 0, cgalTriangles = 0;
    for (auto _ : state) {
        const double t = Seconds([&] {
            kzo::mlw::Triangulator<float> triangulator;
            ourTriangles = triangulator.StartTriangulation(shape.points, shape.edges).size();
        });
        cgal += Seconds([&] { cgalTriangles = CgalInDomainFaces(shape); });
        ours += t;
        state.SetIterationTime(t);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cgal_ms"] = cgal / n * 1e3;
    state.counters["ratio"] = ours / cgal;
    state.counters["triangles"] = static_cast<double>(ourTriangles);
    state.counters["cgal_triangles"] = static_cast<double>(cgalTriangles);
    state.counters["vertices"] = static_cast<double>(shape.points.size());
}

void BM_RaggedOutline(benchmark::State &state) {
    static const Shape shape = RaggedOutline();
    Compare(state, shape);
}

void BM_DiscWithSamples(benchmark::State &state) {
    static const Shape shape = DiscWithSamples();
    Compare(state, shape);
}

BENCHMARK(BM_RaggedOutline)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_DiscWithSamples)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
