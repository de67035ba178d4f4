/*
 * Compresses a pixel view to JPEG, one RGB row at a time. EncodeJpeg owns the vectors and the
 * destination, and RunJpegWrite reaches them through pointers, because a libjpeg error jumps back
 * to its setjmp without running destructors. Output gathers in a fixed chunk, moves to a temporary
 * vector when the chunk is full and once more at the end, and is appended to the caller's vector
 * only after the whole run has succeeded.
 */
#include "jpeg_encode.h"

#include <jerror.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "jpeg_errors.h"
#include "pixel_rows.h"

namespace platform::codec {
namespace {

constexpr size_t kChunkBytes = 64 * 1024;

// Destination manager that collects the stream in a vector, a chunk at a time.
struct VectorDestination {
    jpeg_destination_mgr base;  // first: libjpeg hands back a pointer to it
    std::vector<uint8_t> *out;
    JOCTET chunk[kChunkBytes];
};

// An exception must not pass through libjpeg's C frames, so a failed insert becomes `false`. The
// callers raise the libjpeg error themselves, which keeps the longjmp outside the catch block.
bool Append(VectorDestination *destination, size_t length) {
    try {
        destination->out->insert(destination->out->end(), destination->chunk, destination->chunk + length);
    } catch (...) {
        return false;
    }
    destination->base.next_output_byte = destination->chunk;
    destination->base.free_in_buffer = kChunkBytes;
    return true;
}

void StartDestination(j_compress_ptr cinfo) {
    auto *destination = reinterpret_cast<VectorDestination *>(cinfo->dest);
    destination->base.next_output_byte = destination->chunk;
    destination->base.free_in_buffer = kChunkBytes;
}

// libjpeg calls this with the buffer full and expects all of it to be taken, whatever
// free_in_buffer says. TRUE lets it go on; FALSE would suspend the compression.
boolean FlushFullChunk(j_compress_ptr cinfo) {
    if (!Append(reinterpret_cast<VectorDestination *>(cinfo->dest), kChunkBytes)) {
        ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 1);
    }
    return TRUE;
}

void FlushLastChunk(j_compress_ptr cinfo) {
    auto *destination = reinterpret_cast<VectorDestination *>(cinfo->dest);
    // Only the used part is stored: with 65000 of 65536 bytes still free, 536 are appended.
    if (!Append(destination, kChunkBytes - destination->base.free_in_buffer)) {
        ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 1);
    }
}

// libjpeg leaves by longjmp: only trivially destructible locals here, C++ objects through pointers.
bool RunJpegWrite(const PixelView *view, int quality, VectorDestination *destination, uint8_t *row, char *message,
                  size_t messageSize) {
    jpeg_compress_struct cinfo;
    JpegErrorState errors;
    cinfo.err = InstallJpegErrorHandlers(errors);
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&cinfo);
        std::snprintf(message, messageSize, "%s", errors.message);
        return false;
    }
    jpeg_create_compress(&cinfo);
    destination->base.init_destination = StartDestination;
    destination->base.empty_output_buffer = FlushFullChunk;
    destination->base.term_destination = FlushLastChunk;
    cinfo.dest = &destination->base;
    cinfo.image_width = static_cast<JDIMENSION>(view->width);
    cinfo.image_height = static_cast<JDIMENSION>(view->height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // Needs in_color_space to be set, and overwrites quality and sampling, so both are set after
    // it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    // 4:2:0: luma at full resolution, both chroma planes halved each way.
    cinfo.comp_info[0].h_samp_factor = 2;
    cinfo.comp_info[0].v_samp_factor = 2;
    for (int component = 1; component < 3; ++component) {
        cinfo.comp_info[component].h_samp_factor = 1;
        cinfo.comp_info[component].v_samp_factor = 1;
    }
    jpeg_start_compress(&cinfo, TRUE);
    // jpeg_write_scanlines advances next_scanline, which ends the loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        RgbRow(*view, static_cast<int32_t>(cinfo.next_scanline), row);
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace

// Clamped while still unsigned, so a value above the int range becomes 100 and not a negative
// number; 0 becomes 1.
int ClampJpegQuality(uint32_t quality) { return static_cast<int>(std::clamp<uint32_t>(quality, 1, 100)); }

bool EncodeJpeg(const PixelView &view, uint32_t quality, std::vector<uint8_t> &out, std::string &error) {
    if (!IsEncodableFormat(view.format) || view.bytes == nullptr || view.width < 1 || view.height < 1) {
        error = "unsupported pixels for JPEG";
        return false;
    }
    std::vector<uint8_t> encoded;
    std::vector<uint8_t> row(static_cast<size_t>(view.width) * 3);
    // On the heap because the chunk alone takes 64 KiB.
    auto destination = std::make_unique<VectorDestination>();
    destination->out = &encoded;
    char message[JMSG_LENGTH_MAX] = {0};
    if (!RunJpegWrite(&view, ClampJpegQuality(quality), destination.get(), row.data(), message, sizeof(message))) {
        error = message;
        return false;
    }
    out.insert(out.end(), encoded.begin(), encoded.end());
    return true;
}

}  // namespace platform::codec
