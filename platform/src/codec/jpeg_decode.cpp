#include "jpeg_decode.h"

#include <cstdio>

#include "jpeg_errors.h"

namespace platform::codec {
namespace {

// Runs libjpeg over the stream. Errors leave by longjmp, so this frame holds only trivially
// destructible locals and touches C++ objects through pointers. `image` null reads the header only.
bool RunJpegRead(const uint8_t *data, size_t size, ImageHeader *header, DecodedImage *image, char *message,
                 size_t messageSize) {
    jpeg_decompress_struct cinfo;
    JpegErrorState errors;
    cinfo.err = InstallJpegErrorHandlers(errors);
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::snprintf(message, messageSize, "%s", errors.message);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    if (!FitsPixelStore(cinfo.image_width, cinfo.image_height)) {
        jpeg_destroy_decompress(&cinfo);
        std::snprintf(message, messageSize, "image too large for a pixel store");
        return false;
    }
    header->width = static_cast<int32_t>(cinfo.image_width);
    header->height = static_cast<int32_t>(cinfo.image_height);
    if (image == nullptr) {
        jpeg_destroy_decompress(&cinfo);
        return true;
    }
    cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    const size_t rowBytes = static_cast<size_t>(cinfo.output_width) * 4;
    bool allocated = true;
    try {
        image->rgba.assign(rowBytes * cinfo.output_height, 0);
    } catch (...) {
        allocated = false;
    }
    if (!allocated) {
        jpeg_destroy_decompress(&cinfo);
        std::snprintf(message, messageSize, "out of memory for the decoded pixels");
        return false;
    }
    image->width = static_cast<int32_t>(cinfo.output_width);
    image->height = static_cast<int32_t>(cinfo.output_height);
    image->hasAlpha = false;
    uint8_t *pixels = image->rgba.data();
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = pixels + rowBytes * cinfo.output_scanline;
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
    char message[JMSG_LENGTH_MAX] = {0};
    ImageHeader header;
    DecodedImage decoded;
    if (!RunJpegRead(data, size, &header, &decoded, message, sizeof(message))) {
        error = message;
        return false;
    }
    image = std::move(decoded);
    return true;
}

}  // namespace platform::codec
