#pragma once

#include <optional>

#include "engine/base/fields/fields_fwd.h"
#include "engine/base/values/color.h"

namespace content {

/// What `Sky { ... }` takes. Angles are in degrees: a heading turns right from +Z, and a height
/// rises from the horizon. Skies with the same seed and count have the same clouds, so they blend
/// into each other without ghosts.
struct SkyRecipe {
  /// The sun, or the moon.
  struct Sun {
    static void Describe(engine::Fields<Sun>& fields);

    float heading = 0;
    float height = 45;
    float radius = 2.5f;
    engine::Color color{1, 0.99f, 0.92f};
    engine::Color glow{1, 0.95f, 0.78f, 0.7f};  ///< Alpha is its strength.
    float glowRadius = 22;
  };

  struct Clouds {
    static void Describe(engine::Fields<Clouds>& fields);

    int count = 0;
    float size = 1;
    engine::Color color;  ///< Of their tops. Alpha is how solid they are.
    engine::Color shade{0.77f, 0.86f, 0.95f};
  };

  static void Describe(engine::Fields<SkyRecipe>& fields);

  engine::Color zenith;
  engine::Color middle;
  engine::Color horizon;
  std::optional<Sun> sun;
  Clouds clouds;
  float stars = 0;                 ///< Their brightness, from 0 to 1.
  engine::Color smog{0, 0, 0, 0};  ///< Streaks of it veil all the rest, by its alpha.
  int seed = 1;
  int size = 512;  ///< Texels along the edge of a face.
};

}  // namespace content
