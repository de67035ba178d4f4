// Head maps from the request's sorted person lists, and the unions over them: the steps the default,
// square, small-square and wide multi-person rules share with their own thresholds and log texts.
#ifndef AESTHETIC_COMPOSITION_MULTI_HEAD_MAPS_H
#define AESTHETIC_COMPOSITION_MULTI_HEAD_MAPS_H

#include <vector>

#include "aesthetic/composition/head_map.h"
#include "aesthetic/interface/records/geometry.h"
#include "aesthetic/interface/records/subjects.h"

struct HeadMapThresholds {
    bool dropsWideHeads;       // heads 2.5 times wider than high are dropped
    bool smallHeadsNeedThree;  // small heads are dropped only among three or more
    bool dropsAtQuarter;       // a head or unmatched face of exactly a quarter of the largest is dropped
    float matchShare;          // a face or head box attaches when the overlap exceeds this share of it
};

// Default screen: 0.6, wide heads dropped, a quarter dropped.
extern const HeadMapThresholds kDefaultHeadMapThresholds;
// Square: 0.8, a head below a quarter dropped among three or more, an unmatched face below a quarter.
extern const HeadMapThresholds kSquareHeadMapThresholds;
// Wide: as square, a quarter itself dropped too.
extern const HeadMapThresholds kWideHeadMapThresholds;

// A head map per kept head.
void addHeadMapsFromHeads(const HumanJsMetadata &lists, const HeadMapThresholds &thresholds,
                          std::vector<HeadMap> &maps);
// Each face joins the first head map it overlaps by more than the match share, else becomes a head map
// when it is large enough.
void addFacesToHeadMaps(const HumanJsMetadata &lists, const HeadMapThresholds &thresholds, std::vector<HeadMap> &maps);
// Each key-point record joins the first head map its head box overlaps by more than the match share,
// else becomes a head map when both its rectangle and its head box exceed half the largest's.
void addBonesToHeadMaps(const HumanJsMetadata &lists, float matchShare, std::vector<HeadMap> &maps);

// Unions of the heads, of the faces (or key-point head boxes with at most two maps) and of the face
// landmarks (or key points 0-2). A map with neither face nor bones is logged at `level`.
void unionsOfHeadMaps(const std::vector<HeadMap> &maps, const char *className, int level, Rect &allHead, Rect &allFace,
                      Rect &allFacePoint);

// The sliding window: the head maps sorted by x (in place) stand for their face, key-point head box or
// head; neighbours whose spans meet form a group. Of the runs of neighbouring groups whose union fits the
// screen side (W > floor(s x width), or by heights when `byHeight`), the one with the most groups wins,
// then the strictly wider, then the leftmost. The zero rectangle when none fits.
Rect bestFittingWindow(std::vector<HeadMap> &maps, float scale, int32_t screenSide, bool byHeight);

#endif
