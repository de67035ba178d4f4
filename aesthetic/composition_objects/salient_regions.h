// Connected regions of the 512 x 512 subject mask by a two-pass labelling (4-connectivity), their areas,
// boxes and left-right balance. The three scene front-ends share this one implementation.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_SALIENT_REGIONS_H
#define AESTHETIC_COMPOSITION_OBJECTS_SALIENT_REGIONS_H

#include <vector>

#include "aesthetic/composition/crop_params.h"
#include "aesthetic/composition_objects/salient_status.h"
#include "aesthetic/interface/records/geometry.h"
#include "aesthetic/interface/records/subjects.h"

namespace salient_regions {

// Region rectangles are in pixels of an image of `imageSize`.
SalientStatus calSalientDetails(const SegEffectResult &seg, Point imageSize);
// First pass on one cell: a new label, the left or upper neighbour's label, or a merge of both.
void updateLabelImg(TwoPassImageParam param, int *labelImg, std::vector<int> &parent, int row, int col);
// Follows the parent chain to the label that is its own parent.
int findRootLabel(const std::vector<int> &parent, int label);
// `labelImg` holds root labels, `areas` the cell count of each; `labels` the regions in ascending order.
SalientStatus calEachSalientDetails(const SegEffectResult &seg, const int *labelImg, const int *areas,
                                    const std::vector<int> &labels, Point imageSize);
// Widens the box of every listed label equal to the cell's label by the cell.
void calSubSalientRect(int row, int col, const std::vector<int> &labels, const int *labelImg,
                       std::vector<RectPoint> &boxes);
// Balance of the halves of `rect` (mask cells): by topmost rows for animals, by subject shares otherwise.
BalanceStatus calSalientBalance(const SegEffectResult &seg, Rect rect);

}  // namespace salient_regions

// The members each scene front-end carries; all of them forward to the one implementation above.
class SalientRegionAnalysis {
public:
    SalientStatus calSalientDetails(const SegEffectResult &seg, Point imageSize) {
        return salient_regions::calSalientDetails(seg, imageSize);
    }
    void updateLabelImg(TwoPassImageParam param, int *labelImg, std::vector<int> &parent, int row, int col) {
        salient_regions::updateLabelImg(param, labelImg, parent, row, col);
    }
    int findRootLabel(const std::vector<int> &parent, int label) {
        return salient_regions::findRootLabel(parent, label);
    }
    SalientStatus calEachSalientDetails(const SegEffectResult &seg, const int *labelImg, const int *areas,
                                        const std::vector<int> &labels, Point imageSize) {
        return salient_regions::calEachSalientDetails(seg, labelImg, areas, labels, imageSize);
    }
    void calSubSalientRect(int row, int col, const std::vector<int> &labels, const int *labelImg,
                           std::vector<RectPoint> &boxes) {
        salient_regions::calSubSalientRect(row, col, labels, labelImg, boxes);
    }
    BalanceStatus calSalientBalance(const SegEffectResult &seg, Rect rect) {
        return salient_regions::calSalientBalance(seg, rect);
    }
};

#endif
