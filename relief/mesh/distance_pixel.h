// One cell of the stroke's distance fields: the offset from the nearest source pixel and its squared length.
#ifndef RELIEF_MESH_DISTANCE_PIXEL_H
#define RELIEF_MESH_DISTANCE_PIXEL_H

namespace relief {

struct Pixel {
    int dx = 0;
    int dy = 0;
    int squaredLength = 0;
};

// No source seen yet. Its squared length is far above every radius the stroke asks about, so a pixel that
// keeps it counts as far away from every source.
inline constexpr Pixel kFarPixel{700, 700, 490000};

}  // namespace relief

#endif
