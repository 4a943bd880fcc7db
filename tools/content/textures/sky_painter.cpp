// Paints a cube map from a `SkyRecipe`.

#include <glm/gtc/noise.hpp>

#include "engine/render/hash.h"
#include "tools/content/parallel.h"
#include "tools/content/recipe.h"
#include "tools/content/steps.h"
#include "tools/content/textures/sky_recipe.h"
#include "tools/content/textures/texture_output.h"

namespace content {
namespace {

using engine::Color;
using engine::Lerp;
using engine::Vector2;
using engine::Vector3;

constexpr int kFaces = 6;
constexpr float kDegreesAcrossAFace = 90;
constexpr int kLargestSize = 2048;
constexpr float kMiddleHeight = 13;  ///< Where the gradient has its middle colour,
constexpr float kZenithHeight = 55;  ///< and from where on its top colour.

/// From 0 to 1, and always the same for the same keys.
template <class... Keys>
float Chance(Keys... keys) {
  constexpr std::size_t kSteps = 1 << 16;
  return static_cast<float>(engine::HashOf(keys...) % kSteps) / kSteps;
}

/// `u` and `v` run from -1 to 1 across the face.
Vector3 DirectionOf(int face, float u, float v) {
  const Vector3 directions[kFaces] = {{1, -v, -u}, {-1, -v, u}, {u, 1, v},
                                      {u, -1, -v}, {u, -v, 1},  {-u, -v, -1}};
  return glm::normalize(directions[face]);
}

Color Over(Color below, Color above, float cover) { return Lerp(below, above, cover * above.a); }

/// A heap of round puffs on a flat base, laid out in degrees.
class Cloud {
 public:
  Cloud(const SkyRecipe& recipe, int number) {
    // The golden angle spreads any number of them evenly. Low ones are far away, and so small.
    constexpr float kGoldenAngle = 137.508f;
    const float rise = std::pow((number + 0.5f) / recipe.clouds.count, 1.9f);
    base = {number * kGoldenAngle + 360 * Chance(recipe.seed), Lerp(4.0f, 40.0f, rise)};
    halfWidth = recipe.clouds.size * Lerp(6.0f, 13.0f, std::sqrt(rise)) *
                Lerp(0.7f, 1.2f, Chance(recipe.seed, number));

    const float peak = Lerp(-0.3f, 0.3f, Chance(recipe.seed, number, -1));
    for (int index = 0; index < kPuffs; ++index) {
      const float along = Lerp(-0.72f, 0.72f, index / (kPuffs - 1.0f));
      const float bulk = std::exp(-3.2f * (along - peak) * (along - peak));
      const float radius =
          Lerp(0.16f, 0.33f, bulk) * Lerp(0.7f, 1.2f, Chance(recipe.seed, number, index));
      puffs[index] = {{along, radius * Lerp(0.35f, 0.95f, bulk)}, radius};
    }
  }

  /// `place` is a heading and a height, and `blur` the width of a texel.
  Color PaintOver(Color sky, Vector2 place, float blur, const SkyRecipe::Clouds& look) const {
    const float up = (place.y - base.y) / halfWidth;
    if (up < -0.2f || up > 0.9f) return sky;
    const float right = engine::DeltaAngle(base.x, place.x) * std::cos(glm::radians(place.y));
    const Vector2 point(right / halfWidth, up);
    if (std::abs(point.x) > 1.3f) return sky;

    // A smooth union, which also says how much the nearest puff faces upwards here.
    constexpr float kSharpness = 55;
    float total = 0, upwards = 0;
    for (const Puff& puff : puffs) {
      const float weight = std::exp(kSharpness * (puff.radius - glm::distance(point, puff.center)));
      total += weight;
      upwards += weight * glm::dot(point - puff.center, Vector2(0.4f, 0.9f)) / puff.radius;
    }
    const float inside = -std::log(1 / total + std::exp(-kSharpness * point.y)) / kSharpness;
    const float cover = glm::smoothstep(-blur, blur, inside * halfWidth);
    if (!(cover > 0)) return sky;

    const float light = glm::smoothstep(-0.35f, 0.55f, 0.55f * upwards / total + 1.5f * point.y);
    const float clearness = Lerp(0.55f, 1.0f, place.y / kMiddleHeight);
    return Over(sky, Lerp(look.shade, look.color, light).WithAlpha(look.color.a),
                cover * clearness);
  }

 private:
  static constexpr int kPuffs = 7;

  struct Puff {
    Vector2 center;
    float radius = 0;
  };

  Vector2 base;
  float halfWidth = 0;
  std::array<Puff, kPuffs> puffs;  ///< In half widths from the base.
};

class SkyPainter {
 public:
  explicit SkyPainter(const SkyRecipe& recipe)
      : recipe(recipe), blur(kDegreesAcrossAFace / recipe.size) {
    for (int number = 0; number < recipe.clouds.count; ++number)
      clouds.emplace_back(recipe, number);
  }

  Color ColorAt(Vector3 direction) const {
    const Vector2 place =
        glm::degrees(Vector2(std::atan2(direction.x, direction.z), std::asin(direction.y)));
    if (place.y < -1) return recipe.horizon;

    Color color = Gradient(place.y);
    if (recipe.stars > 0) color = Over(color, engine::kWhite, Starlight(direction));
    if (recipe.sun) color = WithSun(color, direction, *recipe.sun);
    for (const Cloud& cloud : clouds) color = cloud.PaintOver(color, place, blur, recipe.clouds);
    if (recipe.smog.a > 0) color = Over(color, recipe.smog, SmogAt(direction));
    return color.WithAlpha(1);
  }

 private:
  Color Gradient(float height) const {
    const float aboveHaze = 1 - std::exp(-2.5f * std::max(height, 0.0f) / kMiddleHeight);
    const Color upper = Lerp(recipe.middle, recipe.zenith,
                             glm::smoothstep(-kMiddleHeight / 4, kZenithHeight, height));
    return Lerp(recipe.horizon, upper, aboveHaze);
  }

  /// Each cell of a grid around the sky holds one star, most of them too faint to see.
  float Starlight(Vector3 direction) const {
    constexpr float kCellsToAUnit = 30;
    const Vector3 cell = glm::floor(direction * kCellsToAUnit);
    const Vector3 jitter(Chance(cell, 0), Chance(cell, 1), Chance(cell, 2));
    const float angle = engine::Angle(direction, cell + 0.25f + jitter * 0.5f);
    const float brightness = recipe.stars * std::pow(Chance(cell, recipe.seed, 0), 9.0f);
    return brightness * (1 - glm::smoothstep(0.0f, blur, angle)) * engine::Clamp01(direction.y * 5);
  }

  Color WithSun(Color sky, Vector3 direction, const SkyRecipe::Sun& sun) const {
    const Vector3 toSun = engine::Euler(-sun.height, sun.heading, 0) * engine::kForward;
    const float angle = engine::Angle(direction, toSun);
    const Color glowing = Over(sky, sun.glow, std::exp(-angle / sun.glowRadius));
    return Over(glowing, sun.color,
                1 - glm::smoothstep(sun.radius - blur, sun.radius + blur, angle));
  }

  /// Long, level streaks, thickest low down.
  float SmogAt(Vector3 direction) const {
    const Vector3 stretched = direction * Vector3(1.6f, 9, 1.6f) + 10 * Chance(recipe.seed);
    const float streaks = glm::simplex(stretched) + 0.4f * glm::simplex(stretched * 2.7f);
    return engine::Clamp01(0.75f + 0.3f * streaks - 0.5f * direction.y);
  }

  const SkyRecipe& recipe;
  float blur;  ///< About one texel, in degrees.
  std::vector<Cloud> clouds;
};

void GenerateSky(Job& job, const engine::Value& value) {
  const auto recipe = ReadRecipe<SkyRecipe>(value);
  const int size = recipe.size;
  if (size < 1 || size > kLargestSize) throw engine::Error("size: from 1 to {}", kLargestSize);

  const SkyPainter painter(recipe);
  engine::Image faces({size, size * kFaces});
  const auto across = [&](int texel) { return (texel + 0.5f) / size * 2 - 1; };
  ParallelFor(faces.size.y, [&](int row) {
    for (int x = 0; x < size; ++x) {
      const Vector3 direction = DirectionOf(row / size, across(x), across(row % size));
      faces.At(x, row) = engine::Pixel::From(painter.ColorAt(direction));
    }
  });
  AddTexture(job, job.Name(), {.size = {size, size}, .isCube = true},
             std::as_bytes(std::span(faces.pixels)));
}

}  // namespace

CONTENT_GENERATOR("Sky", GenerateSky);

}  // namespace content
