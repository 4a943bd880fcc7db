/*
 * Holds texels on the CPU and brings them to a GL texture when one is asked for. `texels` is
 * filled lazily, from the asset file or with zeros. `Write` changes it and widens a range of
 * changed rows; `Upload` creates the GL texture once and then sends just that range. While `file`
 * is set, the texels can be dropped and read again; `Write` and `ReadBack` clear it, as `texels`
 * is then the only CPU copy.
 */
#include "engine/render/materials/texture.h"

#include <bit>
#include <cstring>

#include "engine/assets/assets.h"
#include "engine/base/fields/fields.h"
#include "engine/render/gl/render_target.h"

namespace engine {
namespace {

constexpr int kCubeFaces = 6;

struct FormatInfo {
  GLenum storage;
  GLenum channels;
  GLenum type;
  std::size_t bytes;  ///< 0 for the formats that only the GPU writes.
};

FormatInfo InfoOf(TextureFormat format) {
  switch (format) {
    case TextureFormat::Rgba8:
      return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, sizeof(Pixel)};
    case TextureFormat::Alpha8:
      return {GL_R8, GL_RED, GL_UNSIGNED_BYTE, 1};
    case TextureFormat::Float32:
      return {GL_R32F, GL_RED, GL_FLOAT, sizeof(float)};
    case TextureFormat::Depth:
      // The fields left out are zero. With `bytes` at 0, no texels are kept or uploaded, and the
      // same goes for `Shadow`.
      return {GL_DEPTH24_STENCIL8};
    case TextureFormat::Shadow:
      return {GL_DEPTH_COMPONENT16};
  }
  throw Error("there is no texture format {}", static_cast<int>(format));
}

GLenum TargetOf(const TextureSettings& settings) {
  return settings.isCube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
}

int FacesOf(const TextureSettings& settings) { return settings.isCube ? kCubeFaces : 1; }

// Works on the texture that is bound to the target, so the caller binds it first.
void SetSampling(const TextureSettings& settings) {
  const auto set = [&](GLenum name, GLint value) {
    glTexParameteri(TargetOf(settings), name, value);
  };
  const GLint filter = settings.isSmooth ? GL_LINEAR : GL_NEAREST;
  set(GL_TEXTURE_MAG_FILTER, filter);
  set(GL_TEXTURE_MIN_FILTER, settings.hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    set(axis, settings.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  // The byte is stored in red. With the swizzle, 255 reads as (1, 1, 1, 1) and 0 as (1, 1, 1, 0).
  if (settings.format == TextureFormat::Alpha8) {
    for (const GLenum channel :
         {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
      set(channel, GL_ONE);
    }
    set(GL_TEXTURE_SWIZZLE_A, GL_RED);
  }
  if (settings.format == TextureFormat::Shadow) {
    set(GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  }
}

}  // namespace

ENGINE_REGISTER(Texture);

void TextureSettings::Describe(Fields<TextureSettings>& fields) {
  fields.Required("size", &TextureSettings::size);
  fields.Optional("format", &TextureSettings::format);
  fields.Optional("isSmooth", &TextureSettings::isSmooth);
  fields.Optional("repeats", &TextureSettings::repeats);
  fields.Optional("hasMipmaps", &TextureSettings::hasMipmaps);
  fields.Optional("isCube", &TextureSettings::isCube);
}

void Texture::Describe(Fields<Texture>& fields) {
  fields.Required("settings", &Texture::settings);
  fields.Optional("file", &Texture::file);
}

Texture::Texture(const Image& image) : settings{.size = image.size} {
  Write(std::as_bytes(std::span(image.pixels)));
}

unsigned Texture::GlFormat() const { return InfoOf(settings.format).storage; }

std::size_t Texture::TexelBytes() const { return InfoOf(settings.format).bytes; }

// `TexelBytes()` comes first so that the product is worked out in `std::size_t` and not in `int`.
std::size_t Texture::FaceBytes() const { return TexelBytes() * Size().x * Size().y; }

// The span is good until the next `ReadBack` or, while the texels come from a file, until the next
// upload of changed rows, which frees them.
std::span<const std::byte> Texture::Texels() const {
  if (Size().x < 1 || Size().y < 1) throw Error("the texture \"{}\" has no size", Name());
  const std::size_t expected = FaceBytes() * FacesOf(settings);
  if (texels.empty()) texels = file.empty() ? std::string(expected, 0) : ReadAssetFile(file);
  if (texels.size() != expected) throw Error("the texture \"{}\" is damaged", Name());
  return std::as_bytes(std::span(texels));
}

Color Texture::TexelAt(int x, int y) const {
  // For a cube this lies in the first face. In a 4 by 4 texture, (9, 1) is clamped to (3, 1),
  // which is texel 1 * 4 + 3 = 7.
  const std::size_t index = Clamp(y, 0, Size().y - 1) * Size().x + Clamp(x, 0, Size().x - 1);
  const std::byte* texel = Texels().data() + index * TexelBytes();
  if (settings.format == TextureFormat::Float32) {
    Color color = kBlack;
    std::memcpy(&color.r, texel, sizeof color.r);
    return color;
  }
  Pixel pixel = Pixel::From(kWhite);
  std::memcpy(settings.format == TextureFormat::Alpha8 ? &pixel.a : &pixel.r, texel, TexelBytes());
  return pixel.ToColor();
}

void Texture::Write(Vector2Int corner, Vector2Int size, std::span<const std::byte> data) {
  const std::size_t rowBytes = TexelBytes() * size.x;
  const bool isInside = glm::min(glm::min(corner, size), 0) == Vector2Int() &&
                        glm::max(corner + size, Size()) == Size();
  if (!isInside || data.size() != rowBytes * size.y * FacesOf(settings)) {
    throw Error("these texels do not fit the texture");
  }
  if (data.empty()) return;

  // Loads what is there before `file` is cleared. In the other order, the texels outside the
  // rectangle would become zero instead of the file's.
  Texels();
  file.clear();
  for (int face = 0; face < FacesOf(settings); ++face) {
    for (int row = 0; row < size.y; ++row) {
      // Writing 2 by 1 texels at (1, 2) in a 4 by 4 `Rgba8` texture starts at texel 2 * 4 + 1 = 9,
      // byte 36, and copies 8 bytes.
      const std::size_t first = (face * Size().y + corner.y + row) * Size().x + corner.x;
      std::memcpy(&texels[first * TexelBytes()], &data[(face * size.y + row) * rowBytes], rowBytes);
    }
  }
  // The end row is not part of the range, and an end of 0 means no change. Writing rows 2 and 3
  // and then row 0 gives 0 to 4, so row 1 is sent too.
  firstChangedRow = changedRowsEnd > 0 ? std::min(firstChangedRow, corner.y) : corner.y;
  changedRowsEnd = std::max(changedRowsEnd, corner.y + size.y);
}

void Texture::ReadBack() {
  const gl::RenderTarget source(this, nullptr);
  const FormatInfo info = InfoOf(settings.format);

  // GL gives four channels, whatever the texture has.
  const std::size_t readBytes = 4 * (info.type == GL_FLOAT ? sizeof(float) : 1);
  const std::size_t count = static_cast<std::size_t>(Size().x) * Size().y;
  std::string read(count * readBytes, 0);
  glReadPixels(0, 0, Size().x, Size().y, GL_RGBA, info.type, read.data());

  file.clear();
  texels.clear();
  for (std::size_t index = 0; index < count; ++index) {
    // Keeps the leading bytes, which start with red: 1 of 4 for `Alpha8`, 4 of 16 for `Float32`,
    // all 4 for `Rgba8`.
    texels.append(read, index * readBytes, info.bytes);
  }
}

unsigned Texture::Upload() const {
  if (!handle) Allocate();
  if (changedRowsEnd > 0) UploadChangedRows();
  return handle.Name();
}

void Texture::Allocate() const {
  const unsigned longestSide = std::max(Size().x, Size().y);
  handle = gl::Handle(gl::Handle::Kind::Texture);
  glBindTexture(TargetOf(settings), handle.Name());
  // `bit_width` counts the levels down to a single texel: a longest side of 256 gives 9, and so
  // does 300.
  glTexStorage2D(TargetOf(settings), settings.hasMipmaps ? std::bit_width(longestSide) : 1,
                 GlFormat(), Size().x, Size().y);
  SetSampling(settings);
  firstChangedRow = 0;
  // New storage has no defined contents, so all rows count as changed, even those that are zero.
  changedRowsEnd = TexelBytes() > 0 ? Size().y : 0;
}

void Texture::UploadChangedRows() const {
  const FormatInfo info = InfoOf(settings.format);
  const int rows = std::exchange(changedRowsEnd, 0) - firstChangedRow;
  const std::byte* firstRow = Texels().data() + TexelBytes() * Size().x * firstChangedRow;
  const GLenum firstFace = settings.isCube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X : GL_TEXTURE_2D;

  glBindTexture(TargetOf(settings), handle.Name());
  for (int face = 0; face < FacesOf(settings); ++face) {
    glTexSubImage2D(firstFace + face, 0, 0, firstChangedRow, Size().x, rows, info.channels,
                    info.type, firstRow + face * FaceBytes());
  }
  if (settings.hasMipmaps) glGenerateMipmap(TargetOf(settings));
  // Swapping gives up the memory, which `clear` may keep. It comes after the uploads because
  // `firstRow` points into it.
  if (!file.empty()) std::string().swap(texels);  // The pack still has them.
}

}  // namespace engine
