// Anti-aliasing after the fact: finds the way that an edge runs, and blurs a little along it.

#include "../_full_screen.glsl"

#ifdef FRAGMENT
vec3 colorAt(vec2 pixels) { return textureLod(_MainTex, uv + pixels / _TargetSize, 0.0).rgb; }

float brightnessAt(vec2 pixels) { return dot(colorAt(pixels), vec3(0.3, 0.59, 0.11)); }

void main() {
  const float faintestEdge = 0.012;
  const float longestBlur = 2.0;  // In pixels, each way.

  // Each of these is the mean of four pixels.
  float rising = brightnessAt(vec2(0.5, 0.5)) - brightnessAt(vec2(-0.5, -0.5));
  float falling = brightnessAt(vec2(0.5, -0.5)) - brightnessAt(vec2(-0.5, 0.5));
  vec2 along = vec2(falling - rising, falling + rising);

  // The nearer an edge is to level or upright, the longer its steps, and so the blur.
  along *= 0.35 / (min(abs(along.x), abs(along.y)) + faintestEdge * 2.0);
  along /= max(max(abs(along.x), abs(along.y)) / longestBlur, 1.0);
  outColor = vec4(0.5 * (colorAt(along * 0.7) + colorAt(along * -0.7)), 1.0);
}
#endif
