/*
 * Opens typefaces with FreeType and turns characters into advances and images. A face is opened on
 * first use and kept in `faces` for as long as the system lives. Advances and capital heights are
 * read unscaled and divided by the units per em, so they hold for every size, whereas `Render`
 * sets the shared face to the size it needs at each call.
 */
#include "engine/widgets/text/fonts.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_STROKER_H

#include "engine/base/error.h"

namespace engine {
namespace {

/// In the order of `Font`.
constexpr std::array kFiles{FONT_FOLDER "/andika/Andika-Regular.ttf",
                            FONT_FOLDER "/andika/Andika-Bold.ttf",
                            FONT_FOLDER "/comfortaa/Comfortaa-Bold.ttf"};
constexpr float kLargestGlyph = 512;
/// In font sizes. Even the bold cut of the heading font is too slender for chunky buttons.
constexpr float kHeadingWeight = 0.018f;

/// FreeType counts in sixty-fourths of a pixel.
FT_F26Dot6 ToFixed(float pixels) { return RoundToInt(pixels * 64); }

// Replaces the glyph by its outer border, `pixels` further out all round. If no stroker can be
// made, the glyph stays as it was.
void Fatten(FT_Library library, FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker)) return;
  FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

GlyphImage ToImage(const FT_BitmapGlyphRec& glyph) {
  const Vector2Int size(glyph.bitmap.width, glyph.bitmap.rows);
  GlyphImage result{Image(size), {glyph.left, glyph.top - size.y}};
  for (int y = 0; y < size.y; ++y) {
    // FreeType's first row is the top one and the image's is the bottom one, so rows are read from
    // the last.
    const std::uint8_t* row = glyph.bitmap.buffer + (size.y - 1 - y) * glyph.bitmap.pitch;
    for (int x = 0; x < size.x; ++x) result.image.At(x, y) = {row[x], row[x], row[x], row[x]};
  }
  return result;
}

}  // namespace

struct Fonts::Face {
  FT_Face handle = nullptr;
  float capitalHeight = 0;
};

Fonts::Fonts() {
  if (FT_Init_FreeType(&library)) throw Error("FreeType cannot be started");
}

Fonts::~Fonts() { FT_Done_FreeType(library); }

float Fonts::Advance(Font font, char32_t character) {
  FT_Face face = FaceFor(font, character).handle;
  FT_Fixed advance = 0;
  FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance);
  return static_cast<float>(advance) / face->units_per_EM;
}

float Fonts::CapitalHeight(Font font) { return Open(font).capitalHeight; }

GlyphImage Fonts::Render(const GlyphStyle& style) {
  FT_Face face = FaceFor(style.font, style.character).handle;
  FT_Glyph glyph = nullptr;
  if (FT_Set_Char_Size(face, 0, ToFixed(Clamp(style.size, 1.0f, kLargestGlyph)), 0, 0) ||
      FT_Load_Char(face, style.character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(face->glyph, &glyph)) {
    return {};
  }
  // At size 100 a heading with an outline of 3 grows by 1.8 + 3 = 4.8 pixels.
  const float weight = style.font == Font::Heading ? kHeadingWeight * style.size : 0;
  if (style.outline + weight > 0) Fatten(library, glyph, style.outline + weight);

  FT_Vector shift{ToFixed(1.0f * style.phase / GlyphStyle::kPhases), 0};
  GlyphImage result;
  // Success swaps the outline for a bitmap and failure leaves it, so `glyph` has to be freed once
  // either way.
  if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, /*destroy=*/true)) {
    result = ToImage(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  return result;
}

Fonts::Face& Fonts::Open(Font font) {
  const auto index = static_cast<std::size_t>(font);
  if (faces.at(index)) return *faces[index];

  FT_Face handle = nullptr;
  if (FT_New_Face(library, kFiles[index], 0, &handle) ||
      FT_Load_Char(handle, 'H', FT_LOAD_NO_SCALE)) {
    throw Error("the font {} cannot be read", kFiles[index]);
  }
  // The top of an H is flat, so its bearing is the height of a capital.
  const float capitalHeight = 1.0f * handle->glyph->metrics.horiBearingY / handle->units_per_EM;
  faces[index] = std::make_unique<Face>(handle, capitalHeight);
  return *faces[index];
}

// Index 0 means that the face lacks the character. `Advance` and `Render` both choose here, so a
// letter is spaced by the face that draws it.
Fonts::Face& Fonts::FaceFor(Font font, char32_t character) {
  Face& face = Open(font);
  return FT_Get_Char_Index(face.handle, character) ? face : Open(Font::Body);
}

}  // namespace engine
