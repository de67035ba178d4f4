/*
 * Builds small PNG and JPEG images and a raw RGBA pattern in memory, and moves byte vectors to and
 * from files. Ordinary PNGs go through libpng, whose output callback appends to a vector, while
 * the PNG without pixels is put together chunk by chunk with its own CRCs. JPEGs go through
 * libjpeg's memory destination. A fixture that cannot be built or written ends the process, so
 * callers get no error value to check; reading is the exception and gives an empty vector for a
 * file that cannot be opened.
 */
#include "codec_fixtures.h"

#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace codec_fixtures {
namespace {

// libpng calls this many times for one image, each time with the next piece of output. The io
// pointer is the vector that WritePng registered, so it must outlive the write.
void AppendToVector(png_structp png, png_bytep data, png_size_t length) {
    auto *out = static_cast<std::vector<uint8_t> *>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// A vector has nothing to flush, but the callback is still needed: given null, libpng falls back
// to a default that treats the io pointer as a FILE.
void FlushNothing(png_structp) {}

// Writes the highest byte first, as PNG wants its integers: 258 becomes 0, 0, 1, 2. The shift is
// signed so that the loop can end below zero.
void AppendBigEndian(std::vector<uint8_t> &out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(value >> shift));
    }
}

// A fixture that cannot be made is a broken test, not a finding.
[[noreturn]] void FixtureFailed(const char *what) {
    std::fprintf(stderr, "codec fixture failed: %s\n", what);
    std::abort();
}

// libpng requires that an error handler does not return. This one aborts, which is why WritePng
// needs no setjmp.
void FixturePngError(png_structp, png_const_charp message) { FixtureFailed(message); }

}  // namespace

// Encodes the rows of the spec as they are, already packed for its bit depth and colour type. The
// palette and transparency are optional and are written only when the spec has them.
std::vector<uint8_t> WritePng(const PngSpec &spec) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, FixturePngError, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, AppendToVector, FlushNothing);
    png_set_IHDR(png, info, spec.width, spec.height, spec.bitDepth, spec.colorType,
                 spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    for (const PaletteEntry &entry : spec.palette) {
        palette.push_back({entry.red, entry.green, entry.blue});
    }
    if (!palette.empty()) {
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    }
    png_color_16 colour{};
    colour.red = spec.transparentRed;
    colour.green = spec.transparentGreen;
    colour.blue = spec.transparentBlue;
    // Grey images have a single transparent sample, which the spec carries in transparentRed.
    colour.gray = spec.transparentRed;
    // Alpha values for palette entries take precedence; the single transparent colour is used only
    // when there are none.
    if (!spec.paletteAlpha.empty()) {
        png_set_tRNS(png, info, spec.paletteAlpha.data(), static_cast<int>(spec.paletteAlpha.size()), nullptr);
    } else if (spec.hasTransparentColour) {
        png_set_tRNS(png, info, nullptr, 0, &colour);
    }
    // Writes the chunks that precede the image data, so the palette and transparency must be set
    // by now.
    png_write_info(png, info);
    const size_t rowBytes = png_get_rowbytes(png, info);
    // libpng reads rowBytes from each row pointer, so a shorter vector would be read past its end.
    // For example, 3 pixels of 16-bit RGBA need 24 bytes a row.
    if (spec.rows.size() != rowBytes * spec.height) {
        FixtureFailed("row bytes do not match the PNG layout");
    }
    std::vector<png_bytep> rows;
    for (uint32_t y = 0; y < spec.height; ++y) {
        rows.push_back(const_cast<png_bytep>(spec.rows.data() + rowBytes * y));
    }
    // Takes complete rows for interlaced images too, and makes the Adam7 passes itself.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// The length counts the data alone, while the CRC covers the type and the data. An empty chunk
// therefore still takes 4 + 4 + 4 = 12 bytes.
static void AppendChunk(std::vector<uint8_t> &out, const char *type, const std::vector<uint8_t> &data) {
    std::vector<uint8_t> chunk(type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    AppendBigEndian(out, static_cast<uint32_t>(data.size()));
    out.insert(out.end(), chunk.begin(), chunk.end());
    AppendBigEndian(out, static_cast<uint32_t>(crc32(0, chunk.data(), static_cast<uInt>(chunk.size()))));
}

// The signature, header and CRCs are well formed, but IDAT is empty, so a reader learns the size
// and then finds no pixels. The result is 8 + 25 + 12 + 12 = 57 bytes whatever the dimensions.
std::vector<uint8_t> PngWithoutImageData(uint32_t width, uint32_t height) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    AppendBigEndian(header, width);
    AppendBigEndian(header, height);
    header.insert(header.end(), {8, 0, 0, 0, 0});  // 8-bit grey, deflate, adaptive filters, no interlace
    AppendChunk(out, "IHDR", header);
    AppendChunk(out, "IDAT", {});
    AppendChunk(out, "IEND", {});
    return out;
}

std::vector<uint8_t> WriteGreyJpeg(uint32_t width, uint32_t height, uint8_t value) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    // Set before jpeg_create_compress, which already reports its errors through it.
    cinfo.err = jpeg_std_error(&errors);  // the default handler exits, which fails the test loudly
    jpeg_create_compress(&cinfo);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    // Starting from a null buffer, libjpeg allocates the memory itself; pointer and size are final
    // only after jpeg_finish_compress.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = width;
    cinfo.image_height = height;
    cinfo.input_components = 1;
    cinfo.in_color_space = JCS_GRAYSCALE;
    // The defaults depend on the input colour space, so they come after it and before the quality.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // One row is written again for each scanline, which makes the whole image a single grey.
    std::vector<uint8_t> row(width, value);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<uint8_t> out(buffer, buffer + size);
    // The buffer came from malloc inside libjpeg and is not released by jpeg_destroy_compress.
    std::free(buffer);
    return out;
}

// Each channel weighs x and y differently, so swapped channels or axes change the values. Pixel
// (2, 1) is 74 + 11 = 85, 10 + 53 = 63, 3 * 29 = 87 and 255 - 17 = 238; larger results wrap at
// 256.
std::vector<uint8_t> PatternRgba(int32_t width, int32_t height) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            uint8_t *pixel = pixels.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 4;
            pixel[0] = static_cast<uint8_t>(x * 37 + y * 11);
            pixel[1] = static_cast<uint8_t>(x * 5 + y * 53);
            pixel[2] = static_cast<uint8_t>((x ^ y) * 29);
            pixel[3] = static_cast<uint8_t>(255 - (x * 7 + y * 3) % 256);
        }
    }
    return pixels;
}

// The process id keeps test processes running side by side apart. Within one process the same name
// overwrites the earlier file, and the file stays until the caller removes it.
std::string WriteTempFile(const std::string &name, const std::vector<uint8_t> &bytes) {
    const char *tmp = std::getenv("TMPDIR");
    const std::string path =
        std::string(tmp != nullptr ? tmp : "/tmp") + "/codec_test_" + std::to_string(getpid()) + "_" + name;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state as well, so this one check covers both
    // opening and writing.
    if (!file) {
        FixtureFailed("cannot write a temporary file");
    }
    return path;
}

std::vector<uint8_t> ReadFile(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    // Stream buffer iterators take the bytes raw, without skipping white space.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace codec_fixtures
