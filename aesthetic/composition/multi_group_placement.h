// The crop that keeps a group of people whole: a zoom and a vertical place from the group's scaled size,
// then the crop centred horizontally on an anchor, clamped to the zoomed photo. The multi-person rules of
// every screen shape (and the animal rules) place groups this way with their own shares.
#ifndef AESTHETIC_COMPOSITION_MULTI_GROUP_PLACEMENT_H
#define AESTHETIC_COMPOSITION_MULTI_GROUP_PLACEMENT_H

#include <cstdint>

#include "aesthetic/interface/records/geometry.h"

// A share of the screen height. The multi-person and thin rules take numer x H / denom in that order;
// the square and wide rules the single-precision quotient numer / denom times H. The two round apart.
struct HeightShare {
    float numer;
    float denom;
    bool heightFirst;
    float of(float height) const { return heightFirst ? numer * height / denom : numer / denom * height; }
};

struct GroupPlacementShares {
    float widthShare;        // of the screen width the group's width may fill: 1, or 5/6
    float fillShare;         // below this share of the screen height the width decides the zoom
    HeightShare lowShare;    // below this share the group's bottom keeps a twelfth of the screen free
    HeightShare tallShare;   // share of the screen height a group fills when its height decides the zoom
    int32_t topMarginNumer;  // then its top lands floor(numer x H / denom) below the screen's top
    int32_t topMarginDenom;
    bool topFromAnchor;  // that top is the anchor's instead of the group's
};

// The multi-person rule: 2 x H / 3, 3/4, 5 x H / 6 and a sixth.
extern const GroupPlacementShares kMultiHumanGroupShares;
// Square screens (and the animal rules): 2/3, 3/4, 5/6 and a sixth.
extern const GroupPlacementShares kGroupShares;
// Thin screens: 17 x H / 24 in place of 2/3 and 5/6, top margin 7/24.
extern const GroupPlacementShares kThinGroupShares;
// The inside-group placement: the width fills 5/6, 0.4 and 0.6 of the height, top margin a third.
extern const GroupPlacementShares kInsideGroupShares;
// Wide screens: the square shares, the top taken from the anchor.
extern const GroupPlacementShares kWideGroupShares;

struct GroupPlacementInput {
    Point screen;
    Point image;
    Rect group;
    Rect anchor;
    float scale = 1.0f;  // the cover scale
};

// Both sides of the group cover at least one screen pixel at the cover scale: a smaller group gives an
// infinite zoom, so the callers centre the crop on the anchor instead.
bool groupHasScreenSize(const GroupPlacementInput &in);

// Writes crop.y in pixels of the photo zoomed by the returned factor u (needs groupHasScreenSize).
// `logName` is the class prefix of the wide rule's log lines, or null for none.
float placeGroupVertically(const GroupPlacementShares &shares, const GroupPlacementInput &in, Rect &crop,
                           const char *logName);

// The whole placement in photo pixels (needs groupHasScreenSize): the vertical place, the anchor centred
// horizontally, the crop scaled back by 1 / u. `resultName` names the log line of the result.
Rect placeGroupCrop(const GroupPlacementShares &shares, const GroupPlacementInput &in, const char *resultName);

// The wide rule's placement: the anchor is also centred vertically when it is taller than the screen, and
// a crop that ends above the anchor's bottom is moved to centre it; kept inside the photo.
Rect placeGroupCropWide(const GroupPlacementShares &shares, const GroupPlacementInput &in, const char *className,
                        const char *resultName);

#endif
