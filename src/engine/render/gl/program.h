#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/gl/context.h"
#include "engine/render/materials/shader_properties.h"

namespace engine::gl {

/// The first attribute location that advances with each instance rather than each vertex.
inline constexpr int kFirstInstanceLocation = 4;

/// Linked shader stages, which know what they need.
class Program {
 public:
  struct Stage {
    GLenum type;
    std::string text;  ///< Without a version line.
  };

  /// A vertex input made of 32-bit numbers.
  struct Attribute {
    int location = 0;
    int components = 0;
    bool isInteger = false;
  };

  /// The first that has a property gives its value.
  using Sources = std::initializer_list<const ShaderProperties*>;

  /// Throws `Error` with the compiler's complaint.
  explicit Program(const std::vector<Stage>& stages);

  /// Makes it current, with all its uniforms, textures and buffers set. A uniform is sent only when
  /// it differs from what this program was last sent, as a program keeps its uniforms; textures
  /// and buffers, which belong to the context, are bound every time.
  void Use(Sources sources) const;

  /// How many uniform values it has sent, for tests of the above.
  int UniformsSent() const { return uniformsSent; }

  /// In the order of their locations.
  const std::vector<Attribute>& InstanceAttributes() const { return instanceAttributes; }

 private:
  struct Uniform {
    PropertyId id;
    GLenum type;
    int location;
    int unit;  ///< Of a sampler or an image.
    /// What it was last sent, if it is sent as a value.
    mutable std::optional<ShaderProperties::Property> sent;
  };

  struct Block {
    PropertyId id;
    int binding;
    bool isCounter;
  };

  void FindUniforms();
  void FindBlocks();
  void FindInstanceAttributes();
  void Assign(const Uniform& uniform, const ShaderProperties::Property* property) const;
  /// Whether `value` has to be sent, which it then is deemed to be.
  bool IsNew(const Uniform& uniform, const auto& value) const;

  Handle handle{Handle::Kind::Program};
  std::vector<Uniform> uniforms;
  std::vector<Block> blocks;
  std::vector<Attribute> instanceAttributes;
  mutable int uniformsSent = 0;
};

}  // namespace engine::gl
