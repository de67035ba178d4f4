/*
 * Size and rectangle are chosen in the same order, face before key points; a bare head counts as
 * size 0 yet keeps its own rectangle.
 */
#include "aesthetic/composition/head_map.h"

#include "aesthetic/composition/multi_human_geometry.h"

int64_t headMapSizeKey(const HeadMap &map) {
    if (map.hasFace) {
        return rectArea(map.face.rect);
    }
    if (map.hasBones) {
        return rectArea(map.bones.calHeadBonesRect());
    }
    return 0;
}

Rect headMapWindowRect(const HeadMap &map) {
    if (map.hasFace) {
        return map.face.rect;
    }
    if (map.hasBones) {
        return map.bones.calHeadBonesRect();
    }
    return map.headRect;
}
