/*
 * Builds text blobs, each pairing decoded code points with a font's face and size for DrawTextRun
 * to use later. The face is shared and the size copied, so the font may be changed or destroyed
 * without affecting the blob.
 */
#include <native_drawing/drawing_text_blob.h>

#include <new>

#include "drawing_objects.h"
#include "registry.h"

namespace platform::drawing {

// `text` must be non-null and end with a zero byte. One bad sequence rejects the whole string.
std::optional<std::vector<char32_t>> DecodeUtf8(const char *text) {
    std::vector<char32_t> codePoints;
    const auto *p = reinterpret_cast<const unsigned char *>(text);
    while (*p != 0) {
        const unsigned char lead = *p++;
        if (lead < 0x80) {
            codePoints.push_back(lead);
            continue;
        }
        int extra = 0;
        char32_t value = 0;
        char32_t smallest = 0;
        // The lead byte fixes how many bytes follow and the smallest value that needs that length.
        // For E2 82 AC, value goes from 0x2 to 0x82 to 0x20AC.
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            value = lead & 0x1F;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            value = lead & 0x0F;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            value = lead & 0x07;
            smallest = 0x10000;
        } else {
            // A continuation byte without a lead, or a lead of 0xF8 and above.
            return std::nullopt;
        }
        for (int i = 0; i < extra; ++i) {
            // A terminating zero fails this test too, so a cut sequence never reads past the text.
            if ((*p & 0xC0) != 0x80) {
                return std::nullopt;
            }
            value = (value << 6) | (*p++ & 0x3F);
        }
        // C0 AF decodes to 0x2F, below the smallest value 0x80, so this overlong form is refused;
        // ED A0 80 gives the surrogate 0xD800.
        if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            return std::nullopt;
        }
        codePoints.push_back(value);
    }
    return codePoints;
}

}  // namespace platform::drawing

extern "C" OH_Drawing_TextBlob *OH_Drawing_TextBlobCreateFromString(const char *str, const OH_Drawing_Font *font,
                                                                    OH_Drawing_TextEncoding encoding) {
    if (platform::FaultHit("OH_Drawing_TextBlobCreateFromString", 0)) {
        return nullptr;
    }
    if (str == nullptr || *str == '\0' || font == nullptr || !font->face || encoding != TEXT_ENCODING_UTF8) {
        return nullptr;
    }
    auto *blob = new (std::nothrow) OH_Drawing_TextBlob;
    if (blob == nullptr) {
        return nullptr;
    }
    // The nothrow allocation covers only the blob itself. Decoding can still throw, and the
    // exception must not reach a C caller; deleting the blob also releases its hold on the face.
    try {
        blob->run.face = font->face;
        blob->run.textSize = font->textSize;
        // Text that is not UTF-8 keeps an empty run: the blob exists but draws nothing.
        blob->run.codePoints = platform::drawing::DecodeUtf8(str).value_or(std::vector<char32_t>{});
    } catch (const std::bad_alloc &) {
        delete blob;
        return nullptr;
    }
    return blob;
}

extern "C" void OH_Drawing_TextBlobDestroy(OH_Drawing_TextBlob *textBlob) { delete textBlob; }
