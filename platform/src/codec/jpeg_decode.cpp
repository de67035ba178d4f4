/*
 * Reads the size of a JPEG held in memory, or decodes it, through one routine that takes a row
 * target only for the full decode. Library errors jump back into that routine and come out as text
 * in a plain char buffer, which the public functions copy to the caller's string. ReadJpegHeader
 * and DecodeJpeg hand over their result only on success, whereas DecodeJpegInto may already have
 * written some of the target's rows when it fails.
 */
#include "jpeg_decode.h"

#include <cstdio>
#include <utility>

#include "jpeg_errors.h"

namespace platform::codec {
namespace {

// Runs libjpeg over the stream. Errors leave by longjmp, so this frame holds only trivially
// destructible locals and touches C++ objects through pointers. `target` null reads the header only;
// otherwise the scanlines go straight into the rows it gives.
bool RunJpegRead(const uint8_t *data, size_t size, ImageHeader *header, const RowTarget *target, char *message,
                 size_t messageSize) {
    jpeg_decompress_struct cinfo;
    JpegErrorState errors;
    cinfo.err = InstallJpegErrorHandlers(errors);
    // Returns 0 when armed; a libjpeg error arrives here again with a nonzero value and the text
    // already in `errors`.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::snprintf(message, messageSize, "%s", errors.message);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    // Tested before any rows are requested, so an oversized header costs no pixel memory.
    if (!FitsPixelStore(cinfo.image_width, cinfo.image_height)) {
        jpeg_destroy_decompress(&cinfo);
        std::snprintf(message, messageSize, "image too large for a pixel store");
        return false;
    }
    header->width = static_cast<int32_t>(cinfo.image_width);
    header->height = static_cast<int32_t>(cinfo.image_height);
    if (target == nullptr) {
        jpeg_destroy_decompress(&cinfo);
        return true;
    }
    // jpeg_read_header sets a default output colour space, so the override belongs after it and
    // before jpeg_start_decompress.
    cinfo.out_color_space = target->bgra ? JCS_EXT_BGRA : JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    size_t rowStride = 0;
    // JPEG carries no alpha, hence the `false`.
    uint8_t *pixels = target->rowsFor(target->context, static_cast<int32_t>(cinfo.output_width),
                                      static_cast<int32_t>(cinfo.output_height), false, &rowStride);
    if (pixels == nullptr) {
        jpeg_destroy_decompress(&cinfo);
        std::snprintf(message, messageSize, "out of memory for the decoded pixels");
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        // libjpeg advances output_scanline itself. With a stride of 400, scanline 3 starts at byte
        // 1200.
        JSAMPROW row = pixels + rowStride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

}  // namespace

bool ReadJpegHeader(const uint8_t *data, size_t size, ImageHeader &header, std::string &error) {
    char message[JMSG_LENGTH_MAX] = {0};
    ImageHeader read;
    if (!RunJpegRead(data, size, &read, nullptr, message, sizeof(message))) {
        error = message;
        return false;
    }
    header = read;
    return true;
}

bool DecodeJpeg(const uint8_t *data, size_t size, DecodedImage &image, std::string &error) {
    DecodedImage decoded;
    if (!DecodeJpegInto(data, size, DecodedImageTarget(decoded), error)) {
        return false;
    }
    image = std::move(decoded);
    return true;
}

bool DecodeJpegInto(const uint8_t *data, size_t size, const RowTarget &target, std::string &error) {
    char message[JMSG_LENGTH_MAX] = {0};
    ImageHeader header;
    if (!RunJpegRead(data, size, &header, &target, message, sizeof(message))) {
        error = message;
        return false;
    }
    return true;
}

}  // namespace platform::codec
