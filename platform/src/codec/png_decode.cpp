/*
 * Reads a PNG held in memory, either its size alone or all of it as 8-bit RGBA or BGRA rows. One
 * state object serves libpng as both error and input pointer, so it carries the read position into
 * the callbacks and the failure text out of them. Once setjmp is armed, failures leave through
 * png_error to a single cleanup point, and the message survives because the state belongs to the
 * calling function. ReadPngHeader and DecodePng change their output only on success, while
 * DecodePngInto can leave rows partly written.
 */
#include "png_decode.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <utility>

#include "pixel/pixel_store.h"

namespace platform::codec {
namespace {

// `offset` never passes `size`, which ReadFromMemory relies on for its subtraction.
struct PngReadState {
    const uint8_t *data = nullptr;
    size_t size = 0;
    size_t offset = 0;
    char message[256] = {0};
};

// libpng must not return from its error callback: leave through its jump buffer.
void OnPngError(png_structp png, png_const_charp message) {
    auto *state = static_cast<PngReadState *>(png_get_error_ptr(png));
    std::snprintf(state->message, sizeof(state->message), "%s", message != nullptr ? message : "unknown error");
    png_longjmp(png, 1);
}

// Complaints about ancillary chunks do not stop a decode.
void OnPngWarning(png_structp, png_const_charp) {}

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto *state = static_cast<PngReadState *>(png_get_io_ptr(png));
    // Compares with what is left, so no sum can overflow: at offset 90 of 100, a request for 12
    // exceeds the remaining 10 and ends the read.
    if (length > state->size - state->offset) {
        png_error(png, "unexpected end of PNG data");
    }
    std::memcpy(out, state->data + state->offset, length);
    state->offset += length;
}

// Asks for 8-bit RGBA whatever the colour type and depth.
void RequestRgba8(png_structp png, png_infop info) {
    // These describe the file as stored, and the choices below rest on them. A 4-bit grey image
    // with tRNS, for example, is widened to 8 bits, gains alpha from tRNS and is then spread to
    // RGB, giving four channels.
    const png_byte colorType = png_get_color_type(png, info);
    const png_byte bitDepth = png_get_bit_depth(png, info);
    const bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(png);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) {
        png_set_expand_gray_1_2_4_to_8(png);
    }
    if (hasTransparency) {
        png_set_tRNS_to_alpha(png);
    }
    // Scales the full 16-bit value to 8 bits instead of dropping its low byte.
    if (bitDepth == 16) {
        png_set_scale_16(png);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(png);
    }
    // An opaque fourth byte is added only if the file supplies no alpha of its own, so a pixel
    // does not end up with five channels.
    if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && !hasTransparency) {
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    }
}

// Runs libpng over the stream. libpng leaves by longjmp, so this frame holds only trivially destructible
// locals and touches C++ objects through pointers. `target` null reads the header only; otherwise the rows
// go straight into the rows it gives.
bool RunPngRead(PngReadState *state, ImageHeader *header, const RowTarget *target) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, state, OnPngError, OnPngWarning);
    if (png == nullptr) {
        std::snprintf(state->message, sizeof(state->message), "cannot create the PNG reader");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::snprintf(state->message, sizeof(state->message), "cannot create the PNG reader");
        return false;
    }
    // Errors raised below land here with the message already stored by OnPngError. `png` and
    // `info` were set before setjmp and are not changed after it, so their values are still
    // defined for the cleanup.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, state, ReadFromMemory);
    // Makes png_read_info itself reject a side that is too long; FitsPixelStore then also limits
    // the total size.
    png_set_user_limits(png, kMaxPixelSide, kMaxPixelSide);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!FitsPixelStore(width, height)) {
        png_error(png, "image too large for a pixel store");
    }
    header->width = static_cast<int32_t>(width);
    header->height = static_cast<int32_t>(height);
    if (target == nullptr) {
        png_destroy_read_struct(&png, &info, nullptr);
        return true;
    }
    // Has to be read before png_read_update_info, after which `info` describes the expanded rows
    // and would report alpha for opaque files too.
    const bool hasAlpha =
        (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    RequestRgba8(png, info);
    if (target->bgra) {
        png_set_bgr(png);
    }
    // Gives 7 passes for an Adam7 image and 1 otherwise; it must be called before
    // png_read_update_info.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    // Rows are requested for four bytes per pixel, so 100 pixels must give exactly 400 bytes; a
    // longer row would be written past its end.
    if (png_get_rowbytes(png, info) != rowBytes) {
        png_error(png, "unexpected row layout after expansion to RGBA");
    }
    size_t rowStride = 0;
    uint8_t *pixels = target->rowsFor(target->context, static_cast<int32_t>(width), static_cast<int32_t>(height),
                                      hasAlpha, &rowStride);
    if (pixels == nullptr) {
        png_error(png, "out of memory for the decoded pixels");
    }
    // Every pass writes into the finished rows, which is how libpng merges interlaced passes.
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < height; ++y) {
            png_read_row(png, pixels + rowStride * y, nullptr);
        }
    }
    // Reads on to the end of the file, so a stream cut after its last row still fails.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

bool ReadPngHeader(const uint8_t *data, size_t size, ImageHeader &header, std::string &error) {
    PngReadState state;
    state.data = data;
    // Null data counts as empty, so the first read reports the end of the data and does not touch
    // the pointer.
    state.size = data != nullptr ? size : 0;
    ImageHeader read;
    if (!RunPngRead(&state, &read, nullptr)) {
        error = state.message;
        return false;
    }
    header = read;
    return true;
}

bool DecodePng(const uint8_t *data, size_t size, DecodedImage &image, std::string &error) {
    // Decoding into a local leaves `image` unchanged when the stream turns out damaged halfway.
    DecodedImage decoded;
    if (!DecodePngInto(data, size, DecodedImageTarget(decoded), error)) {
        return false;
    }
    image = std::move(decoded);
    return true;
}

bool DecodePngInto(const uint8_t *data, size_t size, const RowTarget &target, std::string &error) {
    PngReadState state;
    state.data = data;
    state.size = data != nullptr ? size : 0;
    ImageHeader header;
    if (!RunPngRead(&state, &header, &target)) {
        error = state.message;
        return false;
    }
    return true;
}

}  // namespace platform::codec
