// How pollution shows on living things.

#include "_ground_map.glsl"

uniform sampler2D _DirtMaskTex;

// From 0 to 1. A zone counts as clean a little before its last pollution is gone, and looks it.
float dirtAt(vec3 position) {
  return clamp((0.9 - readMap(_DirtMaskTex, position.xz).g) / 0.85, 0.0, 1.0);
}

// Green turns to straw; other colours only fade.
vec3 withered(vec3 color, float dirt) {
  const vec3 straw = vec3(0.83, 0.75, 0.52);
  float brightness = dot(color, vec3(0.3, 0.59, 0.11));
  float greenness = clamp((color.g - color.r) * 12.0 + 0.5, 0.0, 1.0);
  vec3 faded = mix(color, brightness * vec3(1.02, 0.93, 0.78), 0.7) * 0.9;
  return mix(color, mix(faded, brightness * straw, greenness), dirt);
}
