#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/fields/fields_fwd.h"
#include "engine/render/materials/shader_properties.h"

namespace engine {

namespace gl {
class Program;
}

/// A .glsl file of GLSL ES 3.1, without a version line. It holds both stages, under `#ifdef VERTEX`
/// and `#ifdef FRAGMENT`; content/shaders/_common.glsl lists what the engine hands to them.
///
/// `#pragma default _Color 1 1 1 1` gives the value of a uniform that a material leaves out. Others
/// are then zero, and textures white. `HAS_MainTex` is defined when the material sets "_MainTex",
/// and so for each texture.
class Shader : public Asset {
 public:
  static void Describe(Fields<Shader>& fields);

  Shader();
  explicit Shader(std::string source);
  ~Shader() override;

  const ShaderProperties& Defaults() const;

  /// For the renderer: the program with these lines before the source. One that does not compile
  /// is logged, once and under the asset's name, and gives none.
  const gl::Program* Compiled(const std::string& defines) const;
  /// The same by a key that stands for the lines, which `defines` builds only for a key that is
  /// new: a draw call need not build them each time.
  template <class Defines>
  const gl::Program* Compiled(std::size_t key, const Defines& defines) const {
    const auto [entry, isNew] = programsByKey.try_emplace(key);
    if (isNew) entry->second = Compiled(defines());
    return entry->second;
  }

 protected:
  /// The words after each `#pragma keyword` of the source.
  std::vector<std::string> Pragmas(std::string_view keyword) const;

 private:
  virtual std::unique_ptr<gl::Program> Compile(const std::string& text) const;

  std::string source;  ///< With its includes put in.
  mutable std::unique_ptr<ShaderProperties> defaults;
  mutable std::map<std::string, std::unique_ptr<gl::Program>> programs;
  mutable std::unordered_map<std::size_t, const gl::Program*> programsByKey;  ///< Into `programs`.
};

}  // namespace engine
