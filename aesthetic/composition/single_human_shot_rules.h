// The shot rules for one person: full body, half body and close-up, each zooming the photo and placing the
// crop about the person with AestheticRuleUtils::clipPixelMapWithAnchor. The thin, square and wide rule
// classes share them; each logs under its own class name.
#ifndef AESTHETIC_COMPOSITION_SINGLE_HUMAN_SHOT_RULES_H
#define AESTHETIC_COMPOSITION_SINGLE_HUMAN_SHOT_RULES_H

#include <cstdint>
#include <string>
#include <utility>

#include "aesthetic/composition/crop_params.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"
#include "aesthetic/interface/records/subjects.h"

// Shares of the zoomed centred crop taken when a person is small on the screen.
constexpr float kSmallPersonWidthShare = 0.8333333f;
constexpr float kSmallPersonTopClockShare = 0.2916667f;
constexpr float kSmallPersonTopNoClockShare = 0.1666667f;
// heightRatio of the size bundle of the human rules.
constexpr double kHumanRuleHeightRatio = 0.775;

class SingleHumanShotRules {
public:
    // By bones type: ALL full body, HALF half body, FACE close-up (with a face); otherwise nothing.
    void dealAestheticRuleWithBones(HumanMetadata human, AestheticCompositionData *data);
    // Full body: the top of the body one sixth below the crop top.
    void dealCompleteRule(HumanMetadata human, AestheticCompositionData *data);
    // Body cut by the photo's lower edge.
    void dealPartialRule(HumanMetadata human, AestheticCompositionData *data);
    // Face only: the eye line at a third of the crop height.
    void dealCloseUpRule(HumanMetadata human, AestheticCompositionData *data);
    // Horizontal anchor from the face, else from the skeleton's head points or the body.
    void calClipParaWithFace(const HumanMetadata &human, ClipPara &clip, float scale);
    // A leg cut line from a 17-point skeleton: (found, y).
    std::pair<bool, float> calStretchMetrics(const Bones &bones);

protected:
    // `name` prefixes the log lines; `marksCloseUp` makes the close-up rule set the request's isCloseUp.
    SingleHumanShotRules(const char *name, bool marksCloseUp) : name_(name), marksCloseUp_(marksCloseUp) {}

    const char *name() const { return name_; }
    std::string named(const char *suffix) const { return std::string(name_) + suffix; }

    // Screen and photo at least 1 x 1; otherwise logs the refusal.
    bool hasUsableSizes(const AestheticCompositionData *data) const;
    // The body is small on the screen (device ratio above the rule minimum). A body whose scaled sides
    // are below one pixel is not measured: false.
    bool isSmallOnScreen(const HumanMetadata &human, const AestheticCompositionData *data, float scale) const;
    // Face, else head, else body: the subject of the zoomed centred crop.
    static Rect zoomSubject(const HumanMetadata &human);
    // The zoomed centred crop about zoomSubject, written with status 0.
    void writeZoomedCentredCrop(const HumanMetadata &human, AestheticCompositionData *data) const;
    // The bundle of the human rules: request sizes and device type, heightRatio 0.775.
    static AestheticExtraData extraOf(const AestheticCompositionData *data);
    // Both sides of the rectangle cover at least one screen pixel at this scale.
    static bool coversScreenPixel(const Rect &rect, float scale);
    static bool sideCoversScreenPixel(int32_t side, float scale);
    // The eye line of a face: the mean y of its first two points when it has both, else the middle of
    // the face rectangle.
    static int32_t eyeLineOf(const Face &face);

private:
    const char *name_;
    bool marksCloseUp_;
};

#endif
