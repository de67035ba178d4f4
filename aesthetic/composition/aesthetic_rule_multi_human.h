// Crop of a photo with several people on the default (thin-shaped) screen, chosen from the people's head
// maps: all heads, all faces, the facial key points, or a default built from the head maps. All members
// are static; cropMultiComplete and cropMultiCompleteY serve the animal rules too.
#ifndef AESTHETIC_COMPOSITION_AESTHETIC_RULE_MULTI_HUMAN_H
#define AESTHETIC_COMPOSITION_AESTHETIC_RULE_MULTI_HUMAN_H

#include <vector>

#include "aesthetic/composition/crop_params.h"
#include "aesthetic/composition/head_map.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"
#include "aesthetic/interface/records/subjects.h"

class AestheticRuleMultiHuman {
public:
    // Sorts the request's person lists by area (largest first), builds the head maps and writes the crop;
    // without a head map the scene rule decides when the segmentation succeeded, else the crop stays.
    static void dealAesthetic(const std::vector<HumanMetadata> &humans, AestheticCompositionData *data);

    static void getHeadMaps(const AestheticCompositionData *data, std::vector<HeadMap> &headMaps);
    static void getHeadMapsWithFace(const AestheticCompositionData *data, std::vector<HeadMap> &headMaps);
    static void getHeadMapsWithBones(const AestheticCompositionData *data, std::vector<HeadMap> &headMaps);
    static void getAllRect(std::vector<HeadMap> headMaps, Rect &allHeadRect, Rect &allFaceRect, Rect &allFacePointRect);

    static Rect cropWithAllHeadRect(const AestheticCompositionData *data, const Rect &allHeadRect, float scale);
    static Rect cropWithAllFaceRect(const AestheticCompositionData *data, const Rect &allFaceRect, float scale);
    static Rect cropWithDefaultByHeadMaps(const AestheticCompositionData *data, std::vector<HeadMap> &headMaps,
                                          float scale);
    // The widest run of neighbouring head groups that fits the screen; sorts the head maps by x.
    static Rect cropWithDefaultBySlidingWindow(const AestheticCompositionData *data, std::vector<HeadMap> &headMaps,
                                               float scale);
    // The detections whose horizontal span meets the area's (touching counts), in the request's order.
    static HumanJsMetadata findAssociationData(const AestheticCompositionData *data, const Rect &area);

    // The crop that keeps `group` whole, centred on `anchor`, in photo pixels. A group below one screen
    // pixel on a side gives the crop centred on the anchor.
    static Rect cropMultiComplete(Point screen, Point image, Rect group, Rect anchor, float scale);
    // Writes crop.y (zoomed pixels) and returns the zoom; a group below one screen pixel on a side gives
    // y 0 and the cover scale.
    static float cropMultiCompleteY(Point screen, Point image, Rect group, Rect &crop, float scale);

    // Not reached from the composition flows.
    static void dealAestheticWithoutHead(const Rect &rect, const std::vector<HumanMetadata> &humans,
                                         AestheticCompositionData *data);
    static void dealAestheticWithHead(const Rect &heads, const Rect &body, AestheticCompositionData *data);
    static Rect calHeadRect(const std::vector<HumanMetadata> &humans, const AestheticCompositionData *data);
    static Rect calFaceRect(const std::vector<HumanMetadata> &humans, const AestheticCompositionData *data);
    static Rect calBodyRect(const std::vector<HumanMetadata> &humans, const AestheticCompositionData *data);
};

// The bundle of the centred crops of the multi-person rules: request sizes and device type, 0.775.
AestheticExtraData multiHumanCentringBundle(const AestheticCompositionData *data);

#endif
