// InterfaceUtils: the crop-relative coordinates of the lock screen, where the wallpaper shows enlarged
// by lockScreenRatio. The composition works on the smaller, centred part of the image that stays
// visible; afterwards its crop is mapped back to the whole image. Also the poster clocks' safety check
// and the depth-of-field step of a clock result.
#ifndef AESTHETIC_INTERFACE_INTERFACE_UTILS_H
#define AESTHETIC_INTERFACE_INTERFACE_UTILS_H

#include <cstddef>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"
#include "aesthetic/interface/records/subjects.h"

class InterfaceUtils {
public:
    // -1, with an error line, when a poster design (timeDesignType non-zero) comes without clocks; else 0.
    static int meshPosterParamsSafetyCheck(const AestheticCompositionData *data);

    // Shifts every subject of `metadata` from an image of size `origin` into its centred part of size
    // `offset`; nothing unless the part is smaller on both sides.
    static void changeMetaDataWithOffset(Metadata &metadata, const Point &origin, const Point &offset);
    static void changeHumanMetaWithOffset(HumanJsMetadata &human, const Point &origin, const Point &offset);
    static void changeAnimalMetaWithOffset(AnimalJsMetadata &animal, const Point &origin, const Point &offset);
    // The segmentation rectangle, when the segmentation holds (status 0).
    static void changeSegInfoWithOffset(SegEffectResult &seg, const Point &origin, const Point &offset);

    // Lock screen only: pixelMapInfo becomes the visible part and metadata is shifted into it; the
    // full-image metadata is kept in originMetadata.
    static void covertToOffsetPixelMap(AestheticCompositionData *data);
    // As above for device `deviceIndex` of a multi-layout request: device 0 converts and keeps the shifted
    // metadata in offsetMetadata, every later device starts again from that copy.
    static void covertToOffsetPixelMapForMulti(AestheticCompositionData *data, size_t deviceIndex);
    // Lock screen only: image size and metadata back, the crop shifted back and enlarged by the ratio
    // about its centre, then made safe.
    static void covertToOriginPixelMap(AestheticCompositionData *data);
    // Lock screen only: `rect` enlarged by the ratio about its centre.
    static void cropRectExpandToOriginPixelMap(const AestheticCompositionData *data, Rect &rect);

    // With a usable segmentation (status 0): the clock of `result` becomes the current clock of timeInfo,
    // and result.isDof says whether it may stand behind the subject.
    static void calDof(AestheticCompositionData *data, AestheticTimeResult &result);

    // The ratio the conversion uses: lockScreenRatio when it is finite and at least 1, else 1 (no change).
    static float usableLockScreenRatio(float ratio);
};

#endif
