/*
 * Reads a material's properties from a record, blends them between two materials and condenses
 * everything that affects drawing into a fingerprint.
 */
#include "engine/render/materials/material.h"

#include "engine/base/fields/fields.h"
#include "engine/render/hash.h"
#include "engine/render/materials/shader.h"
#include "engine/render/materials/texture.h"

namespace engine {

using PropertyMap = std::map<PropertyId, ShaderProperties::Property>;

/// A record whose members are numbers, lists of up to four, "#RRGGBB" colours or texture names.
template <>
struct Codec<PropertyMap> : PlainCodec<PropertyMap>, UnwritableCodec<PropertyMap> {
  static void Read(PropertyMap& to, const Value& value, Reading reading) {
    // Collected apart, so that `to` keeps its old contents if a member cannot be read.
    ShaderProperties read;
    for (const auto& member : value.AsRecord()) {
      ReadAt(member.first, [&] { ReadProperty(read, member.first, member.second, reading); });
    }
    to = read.All();
  }

 private:
  static void ReadProperty(ShaderProperties& to, PropertyId id, const Value& value,
                           Reading reading) {
    if (value.IsNumber()) return to.SetFloat(id, value.AsNumber());
    if (value.IsList()) return to.SetVector(id, ReadVector(value.AsList()));
    // A string without "#" names a texture. Everything left over goes to the colour codec below.
    if (value.IsString() && !value.AsString().starts_with('#')) {
      Ref<Texture> texture;
      Codec<Ref<Texture>>::Read(texture, value, reading);
      return to.SetTexture(id, texture);
    }
    Color color;
    Codec<Color>::Read(color, value, reading);
    to.SetColor(id, color);
  }

  static Vector4 ReadVector(const Value::List& numbers) {
    Vector4 vector;
    // Checked before the loop, which would otherwise write past the vector's end.
    if (numbers.size() > Vector4::length()) throw Error("a vector has at most four numbers");
    for (std::size_t axis = 0; axis < numbers.size(); ++axis) {
      vector[axis] = numbers[axis].AsNumber();
    }
    return vector;
  }
};

ENGINE_REGISTER(Material);

void Material::Describe(Fields<Material>& fields) {
  fields.Required("shader", &Material::shader);
  fields.Optional("blend", &Material::blend);
  fields.Optional("isTwoSided", &Material::isTwoSided);
  fields.Optional("castsShadows", &Material::castsShadows);
  fields.Optional("order", &Material::order);
  fields.Optional("properties", &Material::properties);
}

std::unique_ptr<Material> Material::Copy() const {
  auto copy = std::make_unique<Material>();
  CopyObject(*this, *copy, {});
  return copy;
}

void Material::Lerp(const Material& from, const Material& to, float t) {
  // A material that does not set a property shows its shader's default, so that is the value to
  // blend from. If `_Sway` defaults to 0 and only `to` sets it, to 0.4, then a `t` of 0.25 gives
  // 0.1.
  const auto valueIn = [](const Material& material, PropertyId id) {
    const bool isDefault = !material.Find(id) && material.shader;
    return isDefault ? material.shader->Defaults().GetVector(id) : material.GetVector(id);
  };
  // Blending into a copy lets this material be `from` or `to` itself, as neither end changes while
  // it is read. Properties that neither end sets, and those that are not vectors, such as
  // textures, keep this material's values.
  ShaderProperties blended = *this;
  for (const Material* end : {&from, &to}) {
    for (const auto& [id, property] : end->All()) {
      if (!std::holds_alternative<Vector4>(property)) continue;
      blended.SetVector(id, engine::Lerp(valueIn(from, id), valueIn(to, id), t));
    }
  }
  // Replaces the properties alone; shader, blend and the other settings stay.
  ShaderProperties::operator=(blended);
}

std::size_t Material::Fingerprint() const {
  // A new member that affects drawing has to be added here, or materials that differ in it would
  // count as equal. The shader enters by identity, not by its contents.
  return HashOf(Hash(), shader.GetIdentity(), blend, isTwoSided, castsShadows, order);
}

}  // namespace engine
