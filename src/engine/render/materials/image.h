#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/values/color.h"
#include "engine/base/values/math.h"

namespace engine {

/// A `Color` in four bytes.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(Color color) {
    const auto byte = [](float channel) {
      return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }
  Color ToColor() const { return Color{1.0f * r, 1.0f * g, 1.0f * b, 1.0f * a} * (1.0f / 255); }
  bool operator==(const Pixel&) const = default;
};

/// A picture in memory. As on the screen and in textures, row 0 is the bottom one.
struct Image {
  Image() = default;
  explicit Image(Vector2Int size) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y) {}

  Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
  Pixel At(int x, int y) const { return pixels[y * size.x + x]; }

  /// For the file formats that start at the top.
  Image UpsideDown() const;

  /// Makes the folder if need be. Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& path) const;

  Vector2Int size;
  std::vector<Pixel> pixels;
};

}  // namespace engine
