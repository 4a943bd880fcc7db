#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "engine/assets/asset.h"
#include "engine/base/fields/fields_fwd.h"
#include "engine/render/gl/handle.h"
#include "engine/render/materials/image.h"

namespace engine {

enum class TextureFormat {
  Rgba8,    ///< A `Pixel`.
  Alpha8,   ///< One byte, which shaders read as white with that alpha.
  Float32,  ///< One float, which shaders read as red.
  Depth,    ///< For the renderer: depth and stencil.
  Shadow,   ///< For the renderer: depth, read by comparison.
};

struct TextureSettings {
  static void Describe(Fields<TextureSettings>& fields);

  Vector2Int size{1, 1};  ///< In texels.
  TextureFormat format = TextureFormat::Rgba8;
  bool isSmooth = true;  ///< Whether neighbouring texels are blended.
  bool repeats = false;
  bool hasMipmaps = false;
  bool isCube = false;  ///< Six faces of `size`, one after another: +X, -X, +Y, -Y, +Z, -Z.
};

/// Texels for shaders: an imported picture, a sky, or one made by code. Cameras can draw into any
/// flat `Rgba8` texture, and kernels can write any flat one. Row 0 is the bottom, at v = 0.
/// Nothing reaches the GPU before a frame needs it.
class Texture : public Asset {
 public:
  static void Describe(Fields<Texture>& fields);

  Texture() = default;
  /// All zero until it is written.
  explicit Texture(const TextureSettings& settings) : settings(settings) {}
  explicit Texture(const Image& image);

  const TextureSettings& Settings() const { return settings; }
  Vector2Int Size() const { return settings.size; }

  /// Replaces all texels, or a rectangle of them, with tightly packed rows in the texture's format.
  void Write(std::span<const std::byte> data) { Write({0, 0}, Size(), data); }
  void Write(Vector2Int corner, Vector2Int size, std::span<const std::byte> data);

  /// The texels as loaded or written by code, or as they were at the last `ReadBack`.
  std::span<const std::byte> Texels() const;
  /// One of those. Coordinates outside are clamped; a `Float32` is in the red channel.
  Color TexelAt(int x, int y) const;
  /// Fetches what cameras and kernels have written. It waits for the GPU, so it is for bakes.
  void ReadBack();

  /// For the renderer: the GL texture, brought up to date.
  unsigned Upload() const;
  unsigned GlFormat() const;

 private:
  std::size_t TexelBytes() const;
  std::size_t FaceBytes() const;
  void Allocate() const;
  void UploadChangedRows() const;

  TextureSettings settings;
  std::string file;  ///< The raw texels in the pack; none for a blank texture.

  mutable std::string texels;
  mutable gl::Handle handle;
  mutable int firstChangedRow = 0;
  mutable int changedRowsEnd = 0;
};

}  // namespace engine
