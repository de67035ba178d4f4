// A mesh carried over to another region of its source image (the second layout of a two-layout device),
// and texture copies.
#include <algorithm>
#include <cstring>

#include "dollyrig/core/mesh_types.h"

namespace OHOS::Media::Camera {

bool TextureImg::CopyTo(TextureImg &target) const {
    if (&target == this) {
        return true;
    }
    // A source without pixels empties the target too, and that counts as success.
    if (data == nullptr) {
        delete[] target.data;
        target = TextureImg{};
        return true;
    }
    const uint64_t pixels = uint64_t{height} * width;
    // The buffer is kept when the pixel count matches, even if the shape differs: 4 x 6 fits a
    // target of 6 x 4. The products are taken in 64 bits so that large sides cannot wrap.
    if (uint64_t{target.height} * target.width != pixels) {
        delete[] target.data;
        target = TextureImg{};
        if (height == 0 || width == 0) {
            return false;
        }
        target.data = AllocateArray<uint8_t>(static_cast<size_t>(pixels * 4));
        if (target.data == nullptr) {
            return false;
        }
    }
    target.height = height;
    target.width = width;
    if (pixels > 0) {
        std::memcpy(target.data, data, static_cast<size_t>(pixels * 4));
    }
    return true;
}

bool Mesh::Reproject(BoxRect &region, Mesh *target) {
    Mesh &written = target != nullptr ? *target : *this;
    // Only the vertices both meshes hold are read.
    const int32_t floats = std::min(written.vertexFloats, vertexFloats);
    if (target != nullptr && target != this) {
        // The loop further down writes only x and y, so z has to be carried over here. A false
        // return below leaves the target with these z values beside its former x and y.
        for (int32_t i = 2; i < floats; i += 3) {
            target->vertices[i] = vertices[i];
        }
    }
    IntrinsicsInv fresh;
    if (!creator.GenIntrinsicsInv(region, fresh)) {
        return false;
    }
    const int32_t count = floats / 3;
    if (count >= 1) {
        // A vertex with x = (inv.c * u + inv.d) * z moves to (fresh.c * u + fresh.d) * z. With
        // inv.c 2, inv.d 1, fresh.c 4 and fresh.d 3, c is 2 and xShift is 1, so x = 6 at z = 2
        // becomes 14. y goes the same way through a and b.
        const float a = fresh.a / inv.a;
        const float c = fresh.c / inv.c;
        const float xShift = fresh.d - inv.d * c;
        const float yShift = fresh.b - inv.b * a;
        for (int32_t i = 0; i < count; ++i) {
            const float x = vertices[3 * i];
            const float y = vertices[3 * i + 1];
            const float z = vertices[3 * i + 2];
            written.vertices[3 * i] = x * c + xShift * z;
            written.vertices[3 * i + 1] = y * a + yShift * z;
        }
    }
    // Stored last, because the factors above need the old values when the mesh is rewritten in
    // place.
    written.inv = fresh;
    return true;
}

bool Mesh::ReprojectClone(BoxRect &region, Mesh &clone) {
    if (vertexCapacity < 1 || triangleCapacity < 1 || vertexFloats < 1 || texCoordFloats < 1 || indexCount < 1 ||
        vertices == nullptr || texCoords == nullptr || triangles == nullptr) {
        return false;
    }
    if (&clone == this) {
        return true;
    }
    clone.Free();
    const auto vertexCount = static_cast<uint32_t>(vertexFloats / 3);
    const auto triangleCount = static_cast<uint32_t>(indexCount / 3);
    if (!clone.Create(vertexCount, triangleCount)) {
        return false;
    }
    // The source's arrays hold at least the floats and indices in use.
    const uint32_t copiedVertices = std::min(vertexCount, vertexCapacity);
    const uint32_t copiedTriangles = std::min(triangleCount, triangleCapacity);
    if (clone.vertexCapacity >= copiedVertices && clone.triangleCapacity >= copiedTriangles) {
        // Reproject handles the smaller vertexFloats of the two meshes, so the clone's count must
        // be set before it runs. The vertices are not copied here, since Reproject writes x, y and
        // z of each.
        clone.indexCount = static_cast<int32_t>(3 * copiedTriangles);
        clone.vertexFloats = static_cast<int32_t>(3 * copiedVertices);
        clone.texCoordFloats = static_cast<int32_t>(2 * copiedVertices);
        std::memcpy(clone.texCoords, texCoords, sizeof(float) * 2 * copiedVertices);
        std::memcpy(clone.triangles, triangles, sizeof(uint32_t) * 3 * copiedTriangles);
    }
    if (!texture.CopyTo(clone.texture)) {
        return false;
    }
    clone.creator = creator;
    return Reproject(region, &clone);
}

}  // namespace OHOS::Media::Camera
