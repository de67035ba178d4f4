/*
 * Encodes a view of pixel rows as a complete PNG in memory through libpng. EncodePng checks the
 * view, owns the row buffer and the output vector, and hands RunPngWrite plain pointers to them.
 * While the rows are written, libpng calls back into WriteToVector with pieces of the file and
 * into OnPngError on failure. One PngWriteState serves both callbacks and lives in EncodePng's
 * frame, so its message survives the jump out of libpng.
 */
#include "png_encode.h"

#include <png.h>

#include <cstdio>

#include "pixel_rows.h"

namespace platform::codec {
namespace {

constexpr int kZlibLevel = 6;

struct PngWriteState {
    std::vector<uint8_t> *out = nullptr;
    char message[256] = {0};
};

// libpng requires that this handler does not return. The text is copied first because it may lie
// in a stack frame that the jump discards.
void OnPngError(png_structp png, png_const_charp message) {
    auto *state = static_cast<PngWriteState *>(png_get_error_ptr(png));
    std::snprintf(state->message, sizeof(state->message), "%s", message != nullptr ? message : "unknown error");
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

void WriteToVector(png_structp png, png_bytep data, png_size_t length) {
    auto *state = static_cast<PngWriteState *>(png_get_io_ptr(png));
    // No exception may cross libpng's C frames, and jumping out of the catch block would leave the
    // handler unfinished, so the failure is noted here and raised after it.
    bool appended = true;
    try {
        state->out->insert(state->out->end(), data, data + length);
    } catch (...) {
        appended = false;
    }
    if (!appended) {
        png_error(png, "out of memory for the PNG bytes");
    }
}

void FlushNothing(png_structp) {}

// libpng leaves by longjmp: only trivially destructible locals here, C++ objects through pointers.
bool RunPngWrite(const PixelView *view, PngWriteState *state, uint8_t *row) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, state, OnPngError, OnPngWarning);
    if (png == nullptr) {
        std::snprintf(state->message, sizeof(state->message), "cannot create the PNG writer");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        std::snprintf(state->message, sizeof(state->message), "cannot create the PNG writer");
        return false;
    }
    // OnPngError lands here with a non-zero value, so this one branch frees both structs for each
    // failure below.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, state, WriteToVector, FlushNothing);
    const int colorType = PngChannels(view->format) == 3 ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA;
    png_set_IHDR(png, info, static_cast<png_uint_32>(view->width), static_cast<png_uint_32>(view->height), 8, colorType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, kZlibLevel);
    png_write_info(png, info);
    for (int32_t y = 0; y < view->height; ++y) {
        PngRow(*view, y, row);
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool EncodePng(const PixelView &view, std::vector<uint8_t> &out, std::string &error) {
    if (!IsEncodableFormat(view.format) || view.bytes == nullptr || view.width < 1 || view.height < 1) {
        error = "unsupported pixels for PNG";
        return false;
    }
    std::vector<uint8_t> encoded;
    std::vector<uint8_t> row(static_cast<size_t>(view.width) * static_cast<size_t>(PngChannels(view.format)));
    PngWriteState state;
    state.out = &encoded;
    if (!RunPngWrite(&view, &state, row.data())) {
        error = state.message;
        return false;
    }
    // Reached only with a finished file, which is how `out` keeps its old contents on failure.
    out.insert(out.end(), encoded.begin(), encoded.end());
    return true;
}

}  // namespace platform::codec
