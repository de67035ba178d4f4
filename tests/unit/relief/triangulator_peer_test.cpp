// The triangulator against CGAL's constrained Delaunay triangulation on random points in general
// position inside nested rings (outer, hole, island): the kept triangles must be CGAL's in-domain
// faces, corner set for corner set. Coordinates are multiples of 1/64, so the 1e-6 snapping of the
// predicates is exact and both sides decide on the same numbers.
#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <list>
#include <random>
#include <set>
#include <vector>

#include "relief/triangulation/triangulator.h"
#include "tests/unit/relief/triangulation_verifier.h"

namespace {

using kzo::mlw::Edge;
using kzo::mlw::Triangle;
using kzo::mlw::Triangulator;
using kzo::mlw::Vertex;
using Points = std::vector<Vertex<float>>;
using CornerSet = std::array<uint32_t, 3>;

// -1 marks a face not yet visited; MarkDomain relies on this both to stop and to avoid marking
// twice.
struct FaceInfo {
    int nesting = -1;
};
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Vb = CGAL::Triangulation_vertex_base_with_info_2<uint32_t, Kernel>;
using Fbb = CGAL::Triangulation_face_base_with_info_2<FaceInfo, Kernel>;
using Fb = CGAL::Constrained_triangulation_face_base_2<Kernel, Fbb>;
using Tds = CGAL::Triangulation_data_structure_2<Vb, Fb>;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel, Tds, CGAL::Exact_predicates_tag>;

// Flood fill from `start` up to the constraints, as CGAL's polygon example marks nesting levels.
void MarkDomain(Cdt::Face_handle start, int level, std::list<Cdt::Edge> &border, const Cdt &cdt) {
    std::list<Cdt::Face_handle> queue{start};
    while (!queue.empty()) {
        const Cdt::Face_handle face = queue.front();
        queue.pop_front();
        // A face can be queued by several neighbours before it is handled, so it is tested again
        // here.
        if (face->info().nesting != -1) continue;
        face->info().nesting = level;
        for (int i = 0; i < 3; ++i) {
            const Cdt::Face_handle next = face->neighbor(i);
            if (next->info().nesting != -1) continue;
            if (cdt.is_constrained(Cdt::Edge(face, i))) {
                // Constrained edges are not crossed but saved with the face on the near side, from
                // which the caller finds the far side and its level.
                border.emplace_back(face, i);
            } else {
                queue.push_back(next);
            }
        }
    }
}

// Sorting removes the starting corner and the direction, so {7, 2, 5} and {5, 7, 2} both become
// {2, 5, 7} and compare equal.
CornerSet Sorted(CornerSet corners) {
    std::sort(corners.begin(), corners.end());
    return corners;
}

std::set<CornerSet> CgalInDomain(const Points &points, const std::vector<Edge> &edges) {
    Cdt cdt;
    std::vector<Cdt::Vertex_handle> handles;
    for (uint32_t i = 0; i < points.size(); ++i) {
        handles.push_back(cdt.insert(Cdt::Point(points[i].x, points[i].y)));
        // Ties CGAL's vertex to its index in points, so that its faces can be named by the same
        // numbers as the triangulator's. Inserting at an occupied position returns the existing
        // vertex, which then carries the later index.
        handles.back()->info() = i;
    }
    for (const Edge &e : edges) cdt.insert_constraint(handles[e.low], handles[e.high]);
    std::list<Cdt::Edge> border;
    // The infinite face lies outside all rings, so level 0 starts there.
    MarkDomain(cdt.infinite_face(), 0, border, cdt);
    while (!border.empty()) {
        const Cdt::Edge edge = border.front();
        border.pop_front();
        const Cdt::Face_handle next = edge.first->neighbor(edge.second);
        // The far side may already be marked through another edge of the same ring. Otherwise it
        // is one level deeper: 1 inside the outer ring, 2 in the hole, 3 on the island.
        if (next->info().nesting == -1) MarkDomain(next, edge.first->info().nesting + 1, border, cdt);
    }
    std::set<CornerSet> faces;
    for (Cdt::Face_handle f : cdt.finite_face_handles()) {
        // Odd levels are inside by the even-odd rule: levels 1 and 3 are kept, the outside and the
        // hole are dropped.
        if (f->info().nesting % 2 != 1) continue;
        faces.insert(Sorted({f->vertex(0)->info(), f->vertex(1)->info(), f->vertex(2)->info()}));
    }
    return faces;
}

// Rounds to the nearest 1/64: 0.51 becomes 33/64, which is 0.515625. Values up to 1000 need at
// most 16 significant bits here, so the float holds them exactly.
float OnGrid(double value) { return static_cast<float>(std::round(value * 64.0) / 64.0); }

// A star-shaped ring of `count` vertices around (cx, cy) with radii in [low, high].
void AddRing(Points &points, std::vector<Edge> &edges, std::mt19937 &random, int count, double cx, double cy,
             double low, double high) {
    std::uniform_real_distribution<double> radius(low, high);
    const auto first = static_cast<uint32_t>(points.size());
    for (int i = 0; i < count; ++i) {
        // The angle grows by equal steps while only the radius varies, so the ring runs
        // counter-clockwise without crossing itself.
        const double angle = 2.0 * M_PI * i / count, r = radius(random);
        points.push_back({OnGrid(cx + r * std::cos(angle)), OnGrid(cy + r * std::sin(angle))});
        // The modulo closes the ring: with first 60 and count 12, the last edge joins 71 to 60.
        edges.emplace_back(first + i, first + (i + 1) % count);
    }
}

TEST(TriangulatorPeer, NestedRingsGiveCgalsInDomainFaces) {
    // The fixed seed makes runs repeatable. The generator carries on from round to round, so a
    // later round's points depend on the earlier rounds.
    std::mt19937 random(4242);
    for (int round = 0; round < 20; ++round) {
        Points points;
        std::vector<Edge> edges;
        // The three radius ranges are well apart around one centre, so the rings nest without
        // touching.
        AddRing(points, edges, random, 40 + round * 5, 500, 500, 400, 480);  // outer
        AddRing(points, edges, random, 20 + round, 500, 500, 200, 260);      // hole
        AddRing(points, edges, random, 12, 500, 500, 60, 100);               // island
        // The square is larger than the outer ring, so some points land outside it or in the hole,
        // where the triangles around them must be removed.
        std::uniform_real_distribution<double> coordinate(0, 1000);
        // The count grows from 300 in the first round to 1060 in the last.
        for (int i = 0; i < 300 + 40 * round; ++i)
            points.push_back({OnGrid(coordinate(random)), OnGrid(coordinate(random))});

        const std::vector<Triangle> ours = Triangulator<float>().StartTriangulation(points, edges);
        std::set<CornerSet> ourSet;
        for (const Triangle &t : ours) ourSet.insert(Sorted(t.corners));
        // The set drops repeats, so a smaller set reveals a triangle that was returned twice.
        EXPECT_EQ(ourSet.size(), ours.size()) << "round " << round << ": a triangle appears twice";
        // Comparing whole sets works because points in general position have only one constrained
        // Delaunay triangulation.
        EXPECT_EQ(ourSet, CgalInDomain(points, edges)) << "round " << round;
        // Adds what corner sets cannot show: orientation, neighbour links and the presence of the
        // constraints.
        EXPECT_TRUE(triangulation_check::Verify(points, edges, ours).empty()) << "round " << round;
    }
}

}  // namespace
