// Screen layout and subject kind of a composition request: the two choices that pick its composition
// class and its clock strategies.
#ifndef AESTHETIC_INTERFACE_COMPOSITION_LAYOUT_H
#define AESTHETIC_INTERFACE_COMPOSITION_LAYOUT_H

#include "aesthetic/interface/records/geometry.h"
#include "aesthetic/interface/records/subjects.h"

enum class CompositionLayout { SmallSquare, Thin, Wide, Square };

enum class CompositionKind {
    Human,
    Animal,
    HumanAnimal,
    Unknown,      // scene path without a usable segmentation: the crop is only made safe
    Seg,          // scene path on the segmentation result
    Unspecified,  // the caller gave the crop
};

// Width over height of a screen, in single precision as the thresholds are.
float screenAspectRatio(const Point &screen);

// Thin below 0.71, Wide above 1.2, Square otherwise (both thresholds and NaN included).
CompositionLayout layoutForAspectRatio(float aspectRatio);

// Whose clock strategies a photo takes: image type 0 and 4 the human ones, 1 the animal ones, any other
// the scene ones when the segmentation holds, and none without it.
enum class ClockSubject { Human, Animal, Scene, None };

ClockSubject clockSubjectOf(const Metadata &metadata);

// The kind of subject a photo's metadata describes.
CompositionKind compositionKindOf(const Metadata &metadata);

// "HUMAN", "ANIMAL", "HUMAN_ANIMAL", "UNKNOWN", "SEG" or "UNSPECIFIED".
const char *compositionKindWord(CompositionKind kind);

#endif
