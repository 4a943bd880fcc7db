#pragma once

#include "engine/widgets/graphic.h"

namespace engine {

class Sprite;
class Texture;

/// The way in which a picture appears as its fill amount grows.
enum class Fill { Rightward, Leftward, Upward, Downward, Clockwise, Anticlockwise };

/// A sprite, a texture or, with neither, a plain rectangle, tinted by the colour.
class Picture : public Graphic {
 public:
  static void Describe(Fields<Picture>& fields);

  Ref<Sprite> GetSprite() const { return sprite; }
  void SetSprite(Ref<Sprite> value) { sprite = value; }

  /// Shown in place of a sprite, such as what a camera has drawn. It costs a draw call.
  void SetTexture(Ref<Texture> value) { texture = value; }

  /// The part that is shown, in [0, 1]. Round fills start at the top.
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value) { fillAmount = Clamp01(value); }

  /// 0 for colour and 1 for grey.
  float GreyAmount() const { return greyAmount; }
  void SetGreyAmount(float value) { greyAmount = Clamp01(value); }

  void Paint(Painter& painter, const Rect& rect) override;

 private:
  void PaintWhole(Painter& painter, const Rect& rect) const;

  Ref<Sprite> sprite;
  Ref<Texture> texture;
  bool isIcon = false;  ///< Keeps the sprite's proportions, and shows nothing without one.
  Vector2 overhang;     ///< How far it is drawn beyond each side, as for a shadow.
  Fill fill = Fill::Rightward;
  float fillAmount = 1;
  float greyAmount = 0;
};

}  // namespace engine
