/*
 * Opens font files through FreeType and hands them out as typeface and font handles of the C
 * drawing API. A typeface holds a shared reference to a FontFace, which owns one FreeType library
 * together with the face opened in it. Setting a typeface on a font copies that reference.
 */
#include <native_drawing/drawing_font.h>
#include <native_drawing/drawing_typeface.h>

#include <new>
#include <string>

#include "drawing_objects.h"
#include "registry.h"

namespace platform::drawing {

// The face goes first: FT_Done_FreeType also frees the library's faces, so the reverse order would
// leave `face` dangling.
FontFace::~FontFace() {
    if (face != nullptr) {
        FT_Done_Face(face);
    }
    if (library != nullptr) {
        FT_Done_FreeType(library);
    }
}

}  // namespace platform::drawing

namespace {

platform::drawing::FontFaceRef OpenFace(const char *path, int index) {
    auto face = std::make_shared<platform::drawing::FontFace>();
    if (FT_Init_FreeType(&face->library) != 0) {
        // Nulled so that the destructor, which runs on this return, skips the release of a library
        // that never started.
        face->library = nullptr;
        return nullptr;
    }
    if (FT_New_Face(face->library, path, index, &face->face) != 0) {
        face->face = nullptr;
        return nullptr;
    }
    return face;
}

}  // namespace

extern "C" OH_Drawing_Typeface *OH_Drawing_TypefaceCreateFromFile(const char *path, int index) {
    constexpr const char *kFn = "OH_Drawing_TypefaceCreateFromFile";
    const std::string shownPath = path != nullptr ? path : "(null)";
    // Faults come before the argument check, so an armed one is hit even by a null path.
    if (platform::FaultHit(kFn, 0) || platform::FaultHit("open", 0)) {
        platform::RecordCall(kFn, shownPath, -1);
        return nullptr;
    }
    if (path == nullptr || index < 0) {
        platform::RecordCall(kFn, shownPath, -1);
        return nullptr;
    }
    try {
        platform::drawing::FontFaceRef face = OpenFace(path, index);
        platform::RecordCall(kFn, shownPath, face ? 0 : -1);
        if (!face) {
            return nullptr;
        }
        return new OH_Drawing_Typeface{std::move(face)};
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

extern "C" void OH_Drawing_TypefaceDestroy(OH_Drawing_Typeface *typeface) { delete typeface; }

extern "C" OH_Drawing_Font *OH_Drawing_FontCreate(void) {
    if (platform::FaultHit("OH_Drawing_FontCreate", 0)) {
        return nullptr;
    }
    return new (std::nothrow) OH_Drawing_Font;
}

extern "C" void OH_Drawing_FontDestroy(OH_Drawing_Font *font) { delete font; }

extern "C" void OH_Drawing_FontSetTypeface(OH_Drawing_Font *font, OH_Drawing_Typeface *typeface) {
    if (font != nullptr) {
        // A null typeface clears the font's face.
        font->face = typeface != nullptr ? typeface->face : nullptr;
    }
}

extern "C" void OH_Drawing_FontSetTextSize(OH_Drawing_Font *font, float textSize) {
    if (font != nullptr) {
        font->textSize = textSize;
    }
}
