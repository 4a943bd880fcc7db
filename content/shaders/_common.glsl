// What every shader that draws starts from. Colours come and go in sRGB.

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
out vec4 outColor;
#endif

uniform mat4 _WorldToClip;
uniform vec3 _CameraPosition;
uniform vec2 _TargetSize;  // In pixels.
uniform float _Time;       // In game seconds.
uniform vec4 _FogColor;
uniform vec2 _FogRange;  // Where the haze begins, and one over its depth.

// A square law is near enough to sRGB, and far cheaper.
vec3 toLinear(vec3 color) { return color * color; }

// Bright light rolls off softly instead of clipping.
vec3 toDisplay(vec3 light) {
  const float knee = 0.6;
  vec3 excess = max(light - knee, 0.0);
  return sqrt(min(light, knee) + (1.0 - knee) * (1.0 - exp(-excess / (1.0 - knee))));
}

// How much of a point the haze hides, from 0 to 1.
float hazeAt(vec3 position) {
  float depth = (distance(position, _CameraPosition) - _FogRange.x) * _FogRange.y;
  float clear = 1.0 - clamp(depth, 0.0, 1.0);
  return 1.0 - clear * clear;
}
