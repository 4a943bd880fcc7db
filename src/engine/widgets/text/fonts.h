#pragma once

#include <array>
#include <memory>

#include "engine/render/materials/image.h"
#include "engine/scene/system.h"
#include "engine/widgets/text/font.h"

struct FT_LibraryRec_;

namespace engine {

/// One way of drawing one character. Sizes are in pixels.
struct GlyphStyle {
  static constexpr int kPhases = 3;

  Font font = Font::Body;
  char32_t character = 0;
  float size = 0;
  float outline = 0;
  int phase = 0;  ///< How far into a pixel the pen stands, in steps of 1 / `kPhases`.

  auto operator<=>(const GlyphStyle&) const = default;
};

struct GlyphImage {
  Image image;        ///< White, with premultiplied alpha.
  Vector2Int corner;  ///< Its bottom left, from the pen.
};

/// The typefaces. A character that one lacks comes from the body font, or else is an empty box.
class Fonts : public System {
 public:
  Fonts();
  ~Fonts() override;

  /// How far the pen moves, in font sizes. It does not depend on the window, so neither does
  /// layout.
  float Advance(Font font, char32_t character);
  /// The height of a capital, in font sizes.
  float CapitalHeight(Font font);

  GlyphImage Render(const GlyphStyle& style);

 private:
  struct Face;

  Face& Open(Font font);
  Face& FaceFor(Font font, char32_t character);

  FT_LibraryRec_* library = nullptr;  ///< Owns the faces' handles.
  std::array<std::unique_ptr<Face>, 3> faces;
};

}  // namespace engine
