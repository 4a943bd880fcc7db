/*
 * Keeps a drawable's materials by slot and makes private copies on demand. Shared materials stay
 * in `materials` until `OwnMaterial` puts a copy in the slot; `copies` owns that copy, while
 * `materials` merely refers to it.
 */
#include "engine/render/drawable.h"

#include "engine/assets/assets.h"
#include "engine/base/fields/fields.h"
#include "engine/render/materials/material.h"

namespace engine {

void Drawable::Describe(Fields<Drawable>& fields) {
  fields.Optional("materials", &Drawable::materials);
}

Drawable::Drawable() = default;
Drawable::~Drawable() = default;

Ref<Material> Drawable::GetMaterial(int slot) const {
  return slot >= 0 && slot < std::ssize(materials) ? materials[slot] : nullptr;
}

void Drawable::SetMaterial(Ref<Material> material, int slot) {
  if (slot >= std::ssize(materials)) materials.resize(slot + 1);
  materials.at(slot) = material;
}

// With three materials, slot 5 is drawn with number 2. With none, the index becomes -1,
// `GetMaterial` returns empty and the default is loaded.
Material& Drawable::MaterialFor(int slot) const {
  const Ref<Material> material = GetMaterial(std::min<int>(slot, std::ssize(materials) - 1));
  return material ? *material : *LoadAsset<Material>(DefaultMaterial());
}

Material& Drawable::OwnMaterial(int slot) {
  if (slot >= std::ssize(copies)) copies.resize(slot + 1);
  std::unique_ptr<Material>& copy = copies.at(slot);
  // If `SetMaterial` has put something else in the slot since, the old copy no longer counts, and
  // a new one is made from the present material.
  if (!copy || copy.get() != GetMaterial(slot).Get()) {
    copy = MaterialFor(slot).Copy();
    SetMaterial(copy.get(), slot);
  }
  return *copy;
}

std::vector<Ref<Material>> Drawable::OwnMaterials() {
  // An empty list still yields one slot, holding a copy of the default material.
  for (int slot = 0; slot < std::max<int>(materials.size(), 1); ++slot) OwnMaterial(slot);
  return materials;
}

}  // namespace engine
