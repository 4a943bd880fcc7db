#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/objects/object.h"
#include "engine/base/values/color.h"
#include "engine/base/values/math.h"

namespace engine {

class ComputeBuffer;
class Texture;

/// The name of a shader's uniform or buffer, as a number. Keep one in a static to spare the
/// look-up.
class PropertyId {
 public:
  PropertyId(std::string_view name);
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

  const std::string& Name() const;
  auto operator<=>(const PropertyId&) const = default;

 private:
  int index;
};

/// Values for a shader, by name. Those that the shader does not declare are kept and ignored.
/// Colours arrive in the shader as they are given, in sRGB.
class ShaderProperties {
 public:
  /// Numbers, vectors and colours are all a `Vector4`, of which the shader takes what it declares.
  using Property =
      std::variant<Vector4, Matrix, std::vector<Vector4>, Ref<Texture>, Ref<ComputeBuffer>>;

  void SetFloat(PropertyId id, float value) { Set(id, Vector4(value, 0, 0, 0)); }
  void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
  void SetVector(PropertyId id, Vector2 value) { Set(id, Vector4(value, 0, 0)); }
  void SetVector(PropertyId id, Vector3 value) { Set(id, Vector4(value, 0)); }
  void SetVector(PropertyId id, Vector4 value) { Set(id, value); }
  void SetColor(PropertyId id, Color value) {
    Set(id, Vector4(value.r, value.g, value.b, value.a));
  }
  void SetMatrix(PropertyId id, const Matrix& value) { Set(id, value); }
  void SetVectors(PropertyId id, std::vector<Vector4> values) { Set(id, std::move(values)); }
  /// The same into the list that is there already, which keeps its room.
  void AssignVectors(PropertyId id, std::span<const Vector4> values);
  void SetTexture(PropertyId id, Ref<Texture> texture) { Set(id, texture); }
  void SetBuffer(PropertyId id, Ref<ComputeBuffer> buffer) { Set(id, buffer); }
  /// Sets the vector that is named as the texture is, with "Offset" after it.
  void SetTextureOffset(PropertyId texture, Vector2 offset);

  // What has not been set reads as zero or empty.
  float GetFloat(PropertyId id) const { return GetVector(id).x; }
  Vector4 GetVector(PropertyId id) const;
  Color GetColor(PropertyId id) const;
  Ref<Texture> GetTexture(PropertyId id) const;
  Ref<ComputeBuffer> GetBuffer(PropertyId id) const;

  const Property* Find(PropertyId id) const;
  const std::map<PropertyId, Property>& All() const { return properties; }
  void Set(PropertyId id, Property value);

  /// Equal for equal sets of values.
  std::size_t Hash() const;

 protected:
  std::map<PropertyId, Property> properties;

 private:
  template <class T>
  T Get(PropertyId id) const;

  mutable std::size_t hash = 0;  ///< 0 when it has to be worked out anew.
};

}  // namespace engine
