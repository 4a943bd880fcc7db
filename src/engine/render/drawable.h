#pragma once

#include <memory>
#include <vector>

#include "engine/render/roster.h"

namespace engine {

class Camera;
class DrawList;
class Material;

/// A component that shows something with materials. Disabling it hides it.
class Drawable : public Rostered<Drawable> {
 public:
  static void Describe(Fields<Drawable>& fields);

  Drawable();
  ~Drawable() override;

  /// The materials in use: shared assets, until `OwnMaterial` has replaced them.
  const std::vector<Ref<Material>>& Materials() const { return materials; }
  void SetMaterials(std::vector<Ref<Material>> value) { materials = std::move(value); }
  Ref<Material> GetMaterial(int slot = 0) const;  ///< Empty for a slot that it does not have.
  void SetMaterial(Ref<Material> material, int slot = 0);

  /// The material of a slot, for changing. The first call puts a private copy in its place.
  Material& OwnMaterial(int slot = 0);
  std::vector<Ref<Material>> OwnMaterials();

  /// Adds what `camera` should draw. Only drawn frames call this.
  virtual void Submit(DrawList& list, const Camera& camera) = 0;

 protected:
  /// What a slot is drawn with: its own material, or else the last one, or else the default.
  Material& MaterialFor(int slot) const;

 private:
  /// The name of the asset that stands in for a missing material.
  virtual std::string_view DefaultMaterial() const = 0;

  std::vector<Ref<Material>> materials;
  std::vector<std::unique_ptr<Material>> copies;  ///< By slot.
};

}  // namespace engine
