#include "aesthetic/interface/composition_layout.h"

namespace {

// Compared in float: in double, 710 x 1000 and 1200 x 1000 would change sides.
constexpr float kThinBelow = 0.71f;
constexpr float kWideAbove = 1.2f;

}  // namespace

float screenAspectRatio(const Point &screen) { return static_cast<float>(screen.x) / static_cast<float>(screen.y); }

CompositionLayout layoutForAspectRatio(float aspectRatio) {
    if (aspectRatio < kThinBelow) {
        return CompositionLayout::Thin;
    }
    if (aspectRatio > kWideAbove) {
        return CompositionLayout::Wide;
    }
    return CompositionLayout::Square;
}

CompositionKind compositionKindOf(const Metadata &metadata) {
    switch (metadata.imageType) {
        case IMAGE_TYPE_HUMAN:
            return CompositionKind::Human;
        case IMAGE_TYPE_ANIMAL:
            return CompositionKind::Animal;
        case IMAGE_TYPE_HUMAN_AND_ANIMAL:
            return CompositionKind::HumanAnimal;
        default:
            return metadata.segInfo.status == 0 ? CompositionKind::Seg : CompositionKind::Unknown;
    }
}

ClockSubject clockSubjectOf(const Metadata &metadata) {
    switch (metadata.imageType) {
        case IMAGE_TYPE_HUMAN:
        case IMAGE_TYPE_HUMAN_AND_ANIMAL:
            return ClockSubject::Human;
        case IMAGE_TYPE_ANIMAL:
            return ClockSubject::Animal;
        default:
            return metadata.segInfo.status == 0 ? ClockSubject::Scene : ClockSubject::None;
    }
}

const char *compositionKindWord(CompositionKind kind) {
    switch (kind) {
        case CompositionKind::Human:
            return "HUMAN";
        case CompositionKind::Animal:
            return "ANIMAL";
        case CompositionKind::HumanAnimal:
            return "HUMAN_ANIMAL";
        case CompositionKind::Unknown:
            return "UNKNOWN";
        case CompositionKind::Seg:
            return "SEG";
        case CompositionKind::Unspecified:
            return "UNSPECIFIED";
    }
    return "UNSPECIFIED";
}
