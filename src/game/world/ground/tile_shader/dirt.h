#pragma once

#include <vector>

#include "engine/render/roster.h"

namespace world::tile_shader {

/// A source of dirt as the kernel reads it, in texels.
struct DirtDetailInstance {
  engine::Vector2 position;
  float radius = 0;
  float value = 0;
};

/// Makes the tiled ground around its node dirty.
class Dirt : public engine::Rostered<Dirt> {
 public:
  static void Describe(engine::Fields<Dirt>& fields);

  /// The enabled ones, in the order in which they were enabled.
  static const std::vector<Dirt*>& All() { return Enabled(); }
  /// A record for each of those on the map of that area, and never none.
  static std::vector<DirtDetailInstance> GetDirtDetails(engine::Vector3 centerWorld,
                                                        engine::Vector3 worldSize);

  float Value() const { return value; }  ///< 0 is clean, 1 fully dirty.
  /// At once, or easing there over a few seconds.
  void UpdateValue(float value, bool imidiatly);

 private:
  engine::Routine IEUpdateValue(float target);

  float radius = 5;
  float value = 1;
};

}  // namespace world::tile_shader
