// The adaptive-layout vocabulary in object form: the generation parameters of a notes theme frame and
// the points the layout filter computes for it. The JavaScript function passes the same content as
// JSON text and never builds these; the exported conversions do.
#ifndef MEMOSKIN_ADAPTIVE_LAYOUT_RECORDS_H
#define MEMOSKIN_ADAPTIVE_LAYOUT_RECORDS_H

#include <cstdint>
#include <string>
#include <vector>

// One image of the theme; the analysis texts are passed on unread.
struct AdaptiveLayoutMetaData {
    std::string uri;
    double width = 0;
    double height = 0;
    double orientation = 0;
    std::string saliencyInfos;
    std::string mediaPoseInfos;
    std::string mediaSegInfos;
    std::string mediaLabelInfos;
    std::string mediaDetectInfos;
    std::string mediaFaceInfos;
    std::string mediaHeadInfos;
};

struct AdaptiveLayoutParams {
    std::vector<AdaptiveLayoutMetaData> metaData;
    double frameWidth = 0;
    double frameHeight = 0;
    bool controlEdgeByRatio = true;  // the edge follows edgeRatio rather than edgePixel
    double edgeRatio = 0.2;
    double edgePixel = 10.0;
    double breakRatio = 0.191;
    double maxDegree = 0;
    std::vector<int64_t> imgOrder;
    std::vector<std::string> frames;
    std::vector<double> textAreaInfos;  // the text areas as one flat list of numbers
};

struct AberrationLine {
    double factorA = 0;
    double factorB = 0;
    double factorC = 0;
};

// One placed image.
struct ImagePoint {
    std::string uri;
    int32_t photo_idx = 0;
    double ori_h = 0;
    double ori_w = 0;
    double scale = 0;
    int32_t isAberration = 0;
    std::vector<AberrationLine> lines;
};

struct AberrationPoints {
    int32_t images = 0;
    std::vector<ImagePoint> imagePointVector;
    double finalScore = 0;  // logged only
    std::vector<int64_t> frameStruct;
};

#endif
