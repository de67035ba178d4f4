// Renders a string of a font file into a transparent RGBA texture and saves it as a PNG file.
#ifndef RELIEF_MESH_FONT_GENERATOR_H
#define RELIEF_MESH_FONT_GENERATOR_H

#include <multimedia/image_framework/image/image_packer_native.h>
#include <multimedia/image_framework/image/pixelmap_native.h>
#include <native_drawing/drawing_types.h>

#include <cstdint>
#include <string>
#include <vector>

// Texture size in pixels, the baseline origin of the text on it (y down) and the em size in pixels.
struct FontTextureParams {
    uint32_t fontWidth = 0;
    uint32_t fontHeight = 0;
    float fontPosX = 0.0f;
    float fontPosY = 0.0f;
    float fontSize = 0.0f;
};

class FontGenerator {
public:
    static constexpr const char *imageType = "image/png";
    // Larger sides are refused, which also keeps width × height × 4 far from overflow.
    static constexpr uint32_t kMaxTextureSide = 8192;

    // The drawing objects of one call; CleanupResources destroys those that exist.
    struct Resource {
        OH_Drawing_Bitmap *bitmap = nullptr;
        OH_Drawing_Canvas *canvas = nullptr;
        OH_Drawing_Typeface *typeface = nullptr;
        OH_Drawing_Font *font = nullptr;
        OH_Drawing_Brush *brush = nullptr;
        OH_Drawing_TextBlob *textBlob = nullptr;
    };

    // Draws `character` (UTF-8; every code point left to right from the origin) in opaque white on a
    // transparent texture and writes it to outPath. Pixels are R, G, B, A, premultiplied, rows packed.
    bool GetFontTexturePixels(const FontTextureParams &params, const std::string &character, const std::string &ttfPath,
                              const std::string &outPath);

    bool CheckArguments(const FontTextureParams &params, const std::string &character, const std::string &ttfPath,
                        const std::string &outPath);
    bool CreateBitmapAndCanvas(const FontTextureParams &params, OH_Drawing_Bitmap *&bitmap, OH_Drawing_Canvas *&canvas);
    bool CreateTypefaceAndFont(OH_Drawing_Typeface *&typeface, OH_Drawing_Font *&font, const std::string &ttfPath,
                               float fontSize);
    bool CreateBrush(const FontTextureParams &params, OH_Drawing_Brush *&brush, OH_Drawing_Canvas *canvas);
    bool CreateTextBlobAndDraw(OH_Drawing_TextBlob *&textBlob, OH_Drawing_Canvas *canvas, const std::string &character,
                               OH_Drawing_Font *font, const FontTextureParams &params);
    bool ReadPixels(OH_Drawing_Bitmap *bitmap, const FontTextureParams &params, std::vector<uint8_t> &pixels);
    bool SaveTexture(const FontTextureParams &params, const std::string &outPath, std::vector<uint8_t> &pixels);
    // Options of a premultiplied RGBA 8888 pixel map of the texture size; null when they cannot be made.
    OH_Pixelmap_InitializationOptions *InitializeCreateOpts(const FontTextureParams &params);
    void ReleaseResources(OH_ImagePackerNative *packer, OH_Pixelmap_InitializationOptions *initOptions,
                          OH_PixelmapNative *pixelMap, OH_PackingOptions *packingOptions);
    void CleanupResources(Resource &resource);
};

#endif
