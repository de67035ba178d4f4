/*
 * Draws a UTF-8 string in white on a transparent bitmap, using a font file, and saves the result
 * as an image file. GetFontTexturePixels drives the work: it checks the arguments, then creates
 * the bitmap and canvas, the typeface and font, the brush and the text blob in that order, each
 * step needing objects from earlier ones. The drawn pixels are copied into a plain byte buffer,
 * which SaveTexture wraps in a pixelmap and packs to disk. The native handles used for drawing sit
 * in one Resource that is released on success and failure alike. Bitmap, read-back and pixelmap
 * share one pixel layout, premultiplied RGBA with 8 bits per channel, so a change to one must be
 * made in the others.
 */
#include "relief/mesh/font_generator.h"

#include <native_drawing/drawing_bitmap.h>
#include <native_drawing/drawing_brush.h>
#include <native_drawing/drawing_canvas.h>
#include <native_drawing/drawing_color.h>
#include <native_drawing/drawing_font.h>
#include <native_drawing/drawing_text_blob.h>
#include <native_drawing/drawing_typeface.h>
#include <unistd.h>

#include <cmath>
#include <new>

#include "relief/mesh/output_file.h"
#include "relief/mesh/relief_log.h"

namespace {

// Must match the RGBA_8888 formats used below, since both the row stride and the buffer size
// derive from it.
constexpr size_t kBytesPerPixel = 4;

}  // namespace

// Returns true only when the image has been committed to outPath. Every failure is logged and
// reported as false.
bool FontGenerator::GetFontTexturePixels(const FontTextureParams &params, const std::string &character,
                                         const std::string &ttfPath, const std::string &outPath) {
    RK_LOGI("enter GetFontTexturePixels, w:%{public}d, h:%{public}d, posX:%{public}f, posY:%{public}f",
            static_cast<int>(params.fontWidth), static_cast<int>(params.fontHeight), params.fontPosX, params.fontPosY);
    if (!CheckArguments(params, character, ttfPath, outPath)) {
        RK_LOGE("Invalid arguments");
        return false;
    }
    // CleanupResources destroys whatever is not null, so the handles have to start out null for a
    // run that stops early.
    Resource resource;
    std::vector<uint8_t> pixels;
    bool saved = false;
    // The chain stops at the first step that fails, and control still reaches the cleanup below.
    // An early return placed inside it would leak the handles made so far.
    if (!CreateBitmapAndCanvas(params, resource.bitmap, resource.canvas)) {
        RK_LOGE("Failed to create bitmap and canvas");
    } else if (!CreateTypefaceAndFont(resource.typeface, resource.font, ttfPath, params.fontSize)) {
        RK_LOGE("Failed to create typeface and font");
    } else if (!CreateBrush(params, resource.brush, resource.canvas)) {
        RK_LOGE("Failed to create brush and attach to canvas");
    } else if (!CreateTextBlobAndDraw(resource.textBlob, resource.canvas, character, resource.font, params)) {
        RK_LOGE("Failed to create text blob and draw on canvas");
    } else if (!ReadPixels(resource.bitmap, params, pixels)) {
        RK_LOGE("Failed to read pixels and write to texture");
    } else if (!SaveTexture(params, outPath, pixels)) {
        RK_LOGE("Failed to save texture");
    } else {
        RK_LOGI("succeed to GetFontTexturePixels.");
        saved = true;
    }
    CleanupResources(resource);
    return saved;
}

bool FontGenerator::CheckArguments(const FontTextureParams &params, const std::string &character,
                                   const std::string &ttfPath, const std::string &outPath) {
    // Zero sides are refused here, which lets ReadPixels treat an empty buffer as a failed
    // allocation.
    const bool sizeUsable = params.fontWidth > 0 && params.fontHeight > 0 && params.fontWidth <= kMaxTextureSide &&
                            params.fontHeight <= kMaxTextureSide;
    // An infinite size would pass the greater-than-zero test, so finiteness is checked separately.
    const bool placementUsable = std::isfinite(params.fontPosX) && std::isfinite(params.fontPosY) &&
                                 std::isfinite(params.fontSize) && params.fontSize > 0.0f;
    return sizeUsable && placementUsable && !character.empty() && !ttfPath.empty() && !outPath.empty();
}

bool FontGenerator::CreateBitmapAndCanvas(const FontTextureParams &params, OH_Drawing_Bitmap *&bitmap,
                                          OH_Drawing_Canvas *&canvas) {
    bitmap = OH_Drawing_BitmapCreate();
    if (bitmap == nullptr) {
        RK_LOGE("Failed to create bitmap");
        return false;
    }
    const OH_Drawing_BitmapFormat format{COLOR_FORMAT_RGBA_8888, ALPHA_FORMAT_PREMUL};
    OH_Drawing_BitmapBuild(bitmap, params.fontWidth, params.fontHeight, &format);
    canvas = OH_Drawing_CanvasCreate();
    if (canvas == nullptr) {
        RK_LOGE("Failed to create canvas");
        // The handle is a reference into the caller's Resource, so it is nulled after being
        // destroyed. Otherwise CleanupResources would destroy the bitmap a second time.
        OH_Drawing_BitmapDestroy(bitmap);
        bitmap = nullptr;
        return false;
    }
    OH_Drawing_CanvasBind(canvas, bitmap);
    // Pixels the glyphs do not touch keep alpha 0, which gives the texture a transparent
    // background.
    OH_Drawing_CanvasClear(canvas, OH_Drawing_ColorSetArgb(0, 0, 0, 0));
    return true;
}

bool FontGenerator::CreateTypefaceAndFont(OH_Drawing_Typeface *&typeface, OH_Drawing_Font *&font,
                                          const std::string &ttfPath, float fontSize) {
    // Index 0 selects the first face if the file is a font collection.
    typeface = OH_Drawing_TypefaceCreateFromFile(ttfPath.c_str(), 0);
    if (typeface == nullptr) {
        RK_LOGE("Failed to create typeface");
        return false;
    }
    font = OH_Drawing_FontCreate();
    if (font == nullptr) {
        RK_LOGE("Failed to create font");
        // Nulled for the same reason as the bitmap above: the caller's cleanup runs after this
        // failure too.
        OH_Drawing_TypefaceDestroy(typeface);
        typeface = nullptr;
        return false;
    }
    OH_Drawing_FontSetTypeface(font, typeface);
    OH_Drawing_FontSetTextSize(font, fontSize);
    return true;
}

bool FontGenerator::CreateBrush(const FontTextureParams &, OH_Drawing_Brush *&brush, OH_Drawing_Canvas *canvas) {
    brush = OH_Drawing_BrushCreate();
    if (brush == nullptr) {
        RK_LOGE("Failed to create brush");
        return false;
    }
    // With opaque white and premultiplied alpha, glyph coverage lands equally in all four
    // channels. An edge pixel that is half covered reads back as roughly 128, 128, 128, 128.
    OH_Drawing_BrushSetColor(brush, OH_Drawing_ColorSetArgb(255, 255, 255, 255));
    OH_Drawing_BrushSetAntiAlias(brush, true);
    // The brush has to be attached before the text is drawn, and it stays attached until
    // CreateTextBlobAndDraw detaches it.
    OH_Drawing_CanvasAttachBrush(canvas, brush);
    return true;
}

bool FontGenerator::CreateTextBlobAndDraw(OH_Drawing_TextBlob *&textBlob, OH_Drawing_Canvas *canvas,
                                          const std::string &character, OH_Drawing_Font *font,
                                          const FontTextureParams &params) {
    // The whole string is drawn, not just its first character, though c_str() means the text ends
    // at an embedded null byte.
    textBlob = OH_Drawing_TextBlobCreateFromString(character.c_str(), font, TEXT_ENCODING_UTF8);
    if (textBlob == nullptr) {
        RK_LOGE("Failed to create stringTextBlob");
        return false;
    }
    OH_Drawing_CanvasDrawTextBlob(canvas, textBlob, params.fontPosX, params.fontPosY);
    OH_Drawing_CanvasDetachBrush(canvas);
    return true;
}

bool FontGenerator::ReadPixels(OH_Drawing_Bitmap *bitmap, const FontTextureParams &params,
                               std::vector<uint8_t> &pixels) {
    // CheckArguments capped both sides, so the size_t product cannot wrap.
    const size_t rowBytes = size_t{params.fontWidth} * kBytesPerPixel;
    try {
        pixels.assign(rowBytes * params.fontHeight, 0);
    } catch (const std::bad_alloc &) {
        // An allocation failure is turned into an empty buffer, so it is reported by the check
        // below and not thrown to the caller.
        pixels.clear();
    }
    if (pixels.empty()) {
        RK_LOGE("Failed to malloc pixels");
        return false;
    }
    const OH_Drawing_Image_Info info{static_cast<int32_t>(params.fontWidth), static_cast<int32_t>(params.fontHeight),
                                     COLOR_FORMAT_RGBA_8888, ALPHA_FORMAT_PREMUL};
    if (!OH_Drawing_BitmapReadPixels(bitmap, &info, pixels.data(), rowBytes, 0, 0)) {
        RK_LOGE("ReadPixelsAndWriteToTexture: failed to read pixels");
        return false;
    }
    return true;
}

bool FontGenerator::SaveTexture(const FontTextureParams &params, const std::string &outPath,
                                std::vector<uint8_t> &pixels) {
    // Packed beside the target and put there only once complete.
    OutputName name;
    const int fd = name.create(outPath);
    if (fd < 0) {
        RK_LOGE("failed to open out texture");
        return false;
    }
    // All four start null so that ReleaseResources can be called whichever step fails.
    OH_ImagePackerNative *packer = nullptr;
    OH_Pixelmap_InitializationOptions *initOptions = nullptr;
    OH_PixelmapNative *pixelMap = nullptr;
    OH_PackingOptions *packingOptions = nullptr;
    bool packed = false;
    Image_ErrorCode code = OH_ImagePackerNative_Create(&packer);
    if (code != IMAGE_SUCCESS) {
        RK_LOGE("CreatePacker OH_ImagePackerNative_Create failed, errCode: %{public}d.", code);
    } else if ((initOptions = InitializeCreateOpts(params)) == nullptr) {
        RK_LOGE("Failed to initialize createOpts");
    } else if ((code = OH_PixelmapNative_CreatePixelmap(pixels.data(), pixels.size(), initOptions, &pixelMap)) !=
               IMAGE_SUCCESS) {
        RK_LOGE("OH_PixelmapNative_CreatePixelmap failed, errCode: %{public}d.", code);
    } else if ((code = OH_PackingOptions_Create(&packingOptions)) != IMAGE_SUCCESS) {
        RK_LOGE("Failed to create packing options, errCode: %{public}d.", code);
    } else {
        // Image_MimeType stores a pointer and a length, not the text, so this string must outlive
        // the use of format.
        std::string mimeType = imageType;
        Image_MimeType format{mimeType.data(), mimeType.size()};
        OH_PackingOptions_SetMimeType(packingOptions, &format);
        code = OH_ImagePackerNative_PackToFileFromPixelmap(packer, packingOptions, pixelMap, fd);
        if (code != IMAGE_SUCCESS) {
            RK_LOGE("OH_ImagePackerNative_PackToFileFromPixelmap failed, errCode: %{public}d.", code);
        } else {
            packed = true;
        }
    }
    // Packing has finished or been abandoned by now, so the handles can go before the descriptor
    // is closed.
    ReleaseResources(packer, initOptions, pixelMap, packingOptions);
    // Closing is its own statement because the descriptor must be closed even when packing failed.
    // A close error also counts as failure, as it can report a write that did not complete.
    const bool closed = close(fd) == 0;
    // Short-circuiting keeps commit from running unless packing and closing both succeeded.
    return packed && closed && name.commit();
}

// The caller owns the returned options and must release them; SaveTexture does so through
// ReleaseResources. Null means creation failed.
OH_Pixelmap_InitializationOptions *FontGenerator::InitializeCreateOpts(const FontTextureParams &params) {
    OH_Pixelmap_InitializationOptions *options = nullptr;
    if (OH_PixelmapInitializationOptions_Create(&options) != IMAGE_SUCCESS || options == nullptr) {
        RK_LOGE("Failed to create createOpts");
        return nullptr;
    }
    OH_PixelmapInitializationOptions_SetWidth(options, params.fontWidth);
    OH_PixelmapInitializationOptions_SetHeight(options, params.fontHeight);
    // Describes the bytes ReadPixels produced; a different format or alpha type here would misread
    // the colours.
    OH_PixelmapInitializationOptions_SetPixelFormat(options, PIXEL_FORMAT_RGBA_8888);
    OH_PixelmapInitializationOptions_SetAlphaType(options, PIXELMAP_ALPHA_TYPE_PREMULTIPLIED);
    return options;
}

// Takes the pointers by value, so the caller's copies are left dangling and must not be used
// afterwards.
void FontGenerator::ReleaseResources(OH_ImagePackerNative *packer, OH_Pixelmap_InitializationOptions *initOptions,
                                     OH_PixelmapNative *pixelMap, OH_PackingOptions *packingOptions) {
    if (packer != nullptr) {
        OH_ImagePackerNative_Release(packer);
    }
    if (initOptions != nullptr) {
        OH_PixelmapInitializationOptions_Release(initOptions);
    }
    if (pixelMap != nullptr) {
        OH_PixelmapNative_Release(pixelMap);
    }
    if (packingOptions != nullptr) {
        OH_PackingOptions_Release(packingOptions);
    }
}

// Destroys in the reverse of creation order, so the font goes before its typeface and the canvas
// before the bitmap bound to it. Each handle is nulled, which makes a repeated call harmless.
void FontGenerator::CleanupResources(Resource &resource) {
    if (resource.textBlob != nullptr) {
        OH_Drawing_TextBlobDestroy(resource.textBlob);
        resource.textBlob = nullptr;
    }
    if (resource.brush != nullptr) {
        OH_Drawing_BrushDestroy(resource.brush);
        resource.brush = nullptr;
    }
    if (resource.font != nullptr) {
        OH_Drawing_FontDestroy(resource.font);
        resource.font = nullptr;
    }
    if (resource.typeface != nullptr) {
        OH_Drawing_TypefaceDestroy(resource.typeface);
        resource.typeface = nullptr;
    }
    if (resource.canvas != nullptr) {
        OH_Drawing_CanvasDestroy(resource.canvas);
        resource.canvas = nullptr;
    }
    if (resource.bitmap != nullptr) {
        OH_Drawing_BitmapDestroy(resource.bitmap);
        resource.bitmap = nullptr;
    }
}
