// Colour conversions of byte images with the integer and float formulas OpenCV's converters use.
#include "dollyrig/core/images/color_convert.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "dollyrig/core/dollyrig_log.h"

namespace COLOR_CONVERT {
namespace {

// When either side has three channels, blueIdx 0 keeps the channel order and 2 swaps the outer
// two, because blueIdx ^ 2 names the opposite end of the triple.
struct RGB2RGB {
    int srccn;
    int dstcn;
    int blueIdx;
    void operator()(const unsigned char *src, unsigned char *dst, size_t n) const {
        if (dstcn == 3) {
            for (size_t i = 0; i < n; ++i, src += srccn, dst += 3) {
                // The whole pixel is read before any of it is written, so this branch also works
                // with src and dst being the same buffer.
                const unsigned char t0 = src[blueIdx], t1 = src[1], t2 = src[blueIdx ^ 2];
                dst[0] = t0;
                dst[1] = t1;
                dst[2] = t2;
            }
        } else if (srccn == 3) {
            for (size_t i = 0; i < n; ++i, src += 3, dst += 4) {
                const unsigned char t0 = src[0], t1 = src[1], t2 = src[2];
                dst[blueIdx] = t0;
                dst[1] = t1;
                dst[blueIdx ^ 2] = t2;
                // A three-channel source carries no alpha, so the pixel becomes opaque.
                dst[3] = 255;
            }
        } else {
            // 4 to 4 swaps red and blue whatever the blue index; as 32-bit words the loop vectorises.
            for (size_t i = 0; i < n; ++i, src += 4, dst += 4) {
                uint32_t p;
                std::memcpy(&p, src, 4);
                // On a little-endian machine the mask keeps bytes 1 and 3 while the shifts
                // exchange bytes 0 and 2: 10, 20, 30, 40 becomes 30, 20, 10, 40.
                p = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
                std::memcpy(dst, &p, 4);
            }
        }
    }
};

// T[0] = 0, T[i] = round(255 * 4096 / i).
struct DivTable {
    int values[256];
    DivTable() {
        // The zero entry replaces a division by zero in RGB2HSV_b: black gets saturation 0 and
        // grey gets hue 0.
        values[0] = 0;
        for (int i = 1; i < 256; ++i) {
            values[i] = static_cast<int>(std::lround(1044480.0 / i));
        }
    }
};
// The table is built on the first call and shared by later ones; C++ makes that initialisation
// happen once even with several threads.
const DivTable &Divisors() {
    static const DivTable table;
    return table;
}

struct RGB2HSV_b {
    int srccn;
    int blueIdx;
    int hrange;
    void operator()(const unsigned char *src, unsigned char *dst, size_t n) const {
        const int *table = Divisors().values;
        const int k = hrange == 180 ? 15 : 21;
        for (size_t i = 0; i < n; ++i, src += srccn, dst += 3) {
            const int b = src[blueIdx], g = src[1], r = src[blueIdx ^ 2];
            const int v = std::max({b, g, r});
            const int diff = v - std::min({b, g, r});
            // The table holds 255 / v with 12 fraction bits, so no division is needed per pixel.
            // With diff 100 and v 200, 100 * 5222 >> 12 gives 127.
            const int s = (diff * table[v]) >> 12;
            int h0;
            // Hue is measured in units of diff from the strongest channel: red starts at 0, green
            // at 2 and blue at 4. Grey passes the red test and gets 0.
            if (v == r) {
                h0 = g - b;
            } else if (v == g) {
                h0 = b - r + 2 * diff;
            } else {
                h0 = r - g + 4 * diff;
            }
            const int p = h0 * table[diff] * k;
            // Adding half of 1 << 19 rounds to the nearest step. Pure green has h0 510 and p
            // 31334400, which gives 60 on the 180 scale.
            int h = (p + 262144) >> 19;
            // Below this bound the rounded hue is negative and has to wrap before it is stored in
            // a byte. For r 255, g 0, b 128 it is -15, which becomes 165.
            if (p < -262144) {
                h += hrange;
            }
            dst[0] = static_cast<unsigned char>(h & 0xFF);
            dst[1] = static_cast<unsigned char>(s);
            dst[2] = static_cast<unsigned char>(v);
        }
    }
};

struct HSV2RGB_f {
    int dstcn;
    int blueIdx;
    float hscale;
    void operator()(const float *src, float *dst, size_t n) const {
        // Each row belongs to one sixth of the hue circle and lists which entries of tab become
        // blue, green and red.
        static const int sectors[6][3] = {{1, 3, 0}, {1, 0, 2}, {3, 0, 1}, {0, 2, 1}, {0, 1, 3}, {2, 1, 0}};
        for (size_t i = 0; i < n; ++i, src += 3, dst += dstcn) {
            float h = src[0], s = src[1], v = src[2];
            float b, g, r;
            if (s == 0) {
                b = g = r = v;
            } else {
                h *= hscale;
                processColor(h);
                // processColor has already brought h below 6; the clamp keeps the row index within
                // the table regardless.
                const int sector = std::clamp(static_cast<int>(std::floor(h)), 0, 5);
                const float f = h - static_cast<float>(sector);
                const float tab[4] = {v, v * (1 - s), v * (1 - s * f), v * (1 - s * (1 - f))};
                b = tab[sectors[sector][0]];
                g = tab[sectors[sector][1]];
                r = tab[sectors[sector][2]];
            }
            dst[blueIdx] = b;
            dst[1] = g;
            dst[blueIdx ^ 2] = r;
            if (dstcn == 4) {
                dst[3] = 1.0f;
            }
        }
    }
};

// Runs the float converter over blocks, so the scratch buffers have a fixed size on the stack
// whatever n is. cvt.dstcn must be 3, since out has room for three floats per pixel; dstcn here
// counts the output bytes.
struct HSV2RGB_b {
    int dstcn;
    HSV2RGB_f cvt;
    void operator()(const unsigned char *src, int srccn, unsigned char *dst, size_t n) const {
        constexpr size_t kBlock = 256;
        float in[kBlock * 3];
        float out[kBlock * 3];
        for (size_t start = 0; start < n; start += kBlock) {
            const size_t count = std::min(kBlock, n - start);
            for (size_t j = 0; j < count; ++j, src += srccn) {
                // Hue stays in byte units because cvt applies hscale itself; only saturation and
                // value are scaled to 0..1.
                in[j * 3] = src[0];
                in[j * 3 + 1] = src[1] * (1.0f / 255.0f);
                in[j * 3 + 2] = src[2] * (1.0f / 255.0f);
            }
            cvt(in, out, count);
            for (size_t j = 0; j < count; ++j, dst += dstcn) {
                for (int c = 0; c < 3; ++c) {
                    // The cast truncates, so 127.5 is stored as 127; clamping comes before the
                    // narrowing, which would otherwise wrap.
                    dst[c] = static_cast<unsigned char>(std::clamp(static_cast<int>(out[j * 3 + c] * 255.0f), 0, 255));
                }
                if (dstcn == 4) {
                    dst[3] = 255;
                }
            }
        }
    }
};

void RGB2YUV(const unsigned char *src, int srccn, unsigned char *dst, size_t n) {
    for (size_t i = 0; i < n; ++i, src += srccn, dst += 3) {
        const int r = src[0], g = src[1], b = src[2];
        // The weights add up to 16384, or 1 << 14, so y stays within 0..255; 8192 rounds to
        // nearest.
        const int y = (9617 * g + 4899 * r + 1868 * b + 8192) >> 14;
        // 2105344 is 128 * 16384 + 8192: it centres the result on 128 and rounds it. u stays
        // within 17..239, so it needs no clamp.
        const int u = ((b - y) * 8061 + 2105344) >> 14;
        const int v = ((r - y) * 14369 + 2105344) >> 14;
        dst[0] = static_cast<unsigned char>(y);
        dst[1] = static_cast<unsigned char>(u);
        // Unlike u, v can leave the byte range: pure red has y 76 and v 285, stored as 255.
        dst[2] = static_cast<unsigned char>(std::clamp(v, 0, 255));
    }
}

// Output channels of a code, or 0 for a code that writes nothing.
int OutputChannels(int code, int dcn) {
    switch (code) {
        case CODE_BGR2BGRA:
        case CODE_BGRA2RGBA:
            return 4;
        case CODE_BGRA2BGR:
        case CODE_RGB2HSV:
        case CODE_RGB2YUV:
            return 3;
        case CODE_HSV2RGB:
            // Only this code heeds dcn. Values other than 3 and 4 pass through here and are
            // refused by cvtColor.
            return dcn < 1 ? 3 : dcn;
        default:
            return 0;
    }
}

}  // namespace

// The order matters: a tiny negative hue plus 6 can round to exactly 6.0f, which the second loop
// then takes back to 0.
void processColor(float &h) {
    while (h < 0) h += 6;
    while (h >= 6) h -= 6;
}

void cvtColor(Mat<unsigned char> &src, Mat<unsigned char> &dst, int code, int dcn) {
    // An unknown code returns here without a log line, before the images are checked.
    const int outChannels = OutputChannels(code, dcn);
    if (outChannels == 0) {
        return;
    }
    // The converters read three channels of every source pixel and write rows x cols pixels of dst.
    if (src.data == nullptr || dst.data == nullptr || src.channels < 3 || src.channels > 4 ||
        (outChannels != 3 && outChannels != 4) || dst.rows != src.rows || dst.cols != src.cols ||
        dst.channels != outChannels) {
        REC_LOGE_AT(__func__, "mat input error");
        return;
    }
    // Widening before the multiplication keeps the pixel count from overflowing int.
    const size_t n = static_cast<size_t>(src.rows) * static_cast<size_t>(src.cols);
    switch (code) {
        case CODE_BGR2BGRA:
            RGB2RGB{src.channels, 4, 0}(src.data, dst.data, n);
            break;
        case CODE_BGRA2BGR:
            RGB2RGB{src.channels, 3, 0}(src.data, dst.data, n);
            break;
        case CODE_BGRA2RGBA:
            RGB2RGB{src.channels, 4, 2}(src.data, dst.data, n);
            break;
        case CODE_RGB2HSV:
            RGB2HSV_b{src.channels, 2, 180}(src.data, dst.data, n);
            break;
        case CODE_HSV2RGB:
            // The factor 6 / 180 maps the hue bytes that RGB2HSV_b writes onto six sectors, so 60
            // becomes about 2, where green is strongest.
            HSV2RGB_b{outChannels, HSV2RGB_f{3, 2, 6.0f / 180.0f}}(src.data, src.channels, dst.data, n);
            break;
        case CODE_RGB2YUV:
            RGB2YUV(src.data, src.channels, dst.data, n);
            break;
        default:
            break;
    }
}

}  // namespace COLOR_CONVERT
