// Small PNG and JPEG streams made with libpng and libjpeg themselves, for the codec tests.
#ifndef TESTS_UNIT_PLATFORM_CODEC_FIXTURES_H
#define TESTS_UNIT_PLATFORM_CODEC_FIXTURES_H

#include <cstdint>
#include <string>
#include <vector>

namespace codec_fixtures {

struct PaletteEntry {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

// A PNG written by libpng from rows already packed the way PNG stores them (`rowBytes` each,
// 16-bit samples big-endian).
struct PngSpec {
    uint32_t width = 1;
    uint32_t height = 1;
    int colorType = 0;  // PNG_COLOR_TYPE_*
    int bitDepth = 8;
    bool interlaced = false;
    std::vector<uint8_t> rows;
    std::vector<PaletteEntry> palette;
    std::vector<uint8_t> paletteAlpha;  // tRNS for palette images
    // tRNS for grey (red only) and RGB images, in sample units.
    bool hasTransparentColour = false;
    uint16_t transparentRed = 0, transparentGreen = 0, transparentBlue = 0;
};

std::vector<uint8_t> WritePng(const PngSpec &spec);

// Signature, an IHDR (8-bit grey) of the given size, an empty IDAT and IEND: a readable header over
// no pixels.
std::vector<uint8_t> PngWithoutImageData(uint32_t width, uint32_t height);

// An 8-bit grey baseline JPEG of one value.
std::vector<uint8_t> WriteGreyJpeg(uint32_t width, uint32_t height, uint8_t value);

// Tight RGBA rows of a deterministic pattern with varied alpha.
std::vector<uint8_t> PatternRgba(int32_t width, int32_t height);

// Writes bytes to a new file under the test's temporary folder and returns its path.
std::string WriteTempFile(const std::string &name, const std::vector<uint8_t> &bytes);

// Reads a whole file.
std::vector<uint8_t> ReadFile(const std::string &path);

}  // namespace codec_fixtures

#endif
