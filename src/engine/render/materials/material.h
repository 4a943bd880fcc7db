#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/base/fields/fields_fwd.h"
#include "engine/render/materials/shader_properties.h"

namespace engine {

class Shader;

/// How a surface meets what is behind it. All but `Opaque` are drawn last, from far to near.
enum class Blend { Opaque, Alpha, Premultiplied, Additive };

/// A shader and the values for it. Materials with equal contents are drawn together, so a private
/// copy costs nothing until it differs.
///
///     Material { shader = "shaders/lit", properties = { _Color = "#A9744A", _Sway = 0.1 } }
class Material : public Asset, public ShaderProperties {
 public:
  static void Describe(Fields<Material>& fields);

  Material() = default;
  explicit Material(Ref<Shader> shader, Blend blend = Blend::Opaque)
      : shader(shader), blend(blend) {}

  /// A private copy, which later changes to this one do not reach.
  std::unique_ptr<Material> Copy() const;

  /// Takes each number, vector and colour from between two materials; `t` is clamped to [0, 1].
  void Lerp(const Material& from, const Material& to, float t);

  Ref<Shader> GetShader() const { return shader; }
  void SetShader(Ref<Shader> value) { shader = value; }
  Blend GetBlend() const { return blend; }
  bool IsTwoSided() const { return isTwoSided; }
  void SetTwoSided(bool value) { isTwoSided = value; }
  bool CastsShadows() const { return castsShadows && blend == Blend::Opaque; }
  /// Among blended surfaces, lower orders are drawn first, whatever their distance.
  int Order() const { return order; }

  /// Equal for materials that draw alike.
  std::size_t Fingerprint() const;

 private:
  Ref<Shader> shader;
  Blend blend = Blend::Opaque;
  bool isTwoSided = false;
  bool castsShadows = true;
  int order = 0;
};

}  // namespace engine
