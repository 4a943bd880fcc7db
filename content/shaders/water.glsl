// Still water that mirrors the haze, with drifting glints and a line of foam along the bank.
// A vertex's u is the depth below it, from 0 at the bank to 1.

#include "_common.glsl"
#include "_lighting.glsl"

VARYING vec4 surface;  // World x and z, the depth, and how much sky it mirrors.

// The surface is lit as this grey, which the brightest sun does not wash out, and coloured after.
const float kAlbedo = 0.6;

#ifdef VERTEX
#include "_mesh.glsl"

void main() {
  vec3 position = worldPosition();
  float grazing = 1.0 - abs(normalize(_CameraPosition - position).y);
  surface = vec4(position.xz, vertexUv.x, 0.4 * pow(grazing, 5.0));
  lightVertex(position, vec3(0.0, 1.0, 0.0), vec3(kAlbedo), vec3(0.0));
}
#else
#pragma default _ShallowColor 0.57 0.88 0.85 1
#pragma default _DeepColor 0.31 0.72 0.84 1
#pragma default _ShallowColorDepth 1
#pragma default _FoamColor 1 1 1 1
uniform vec4 _ShallowColor;
uniform vec4 _DeepColor;
uniform float _ShallowColorDepth;  // The depth at which the shallows end.
uniform vec4 _FoamColor;

// A smooth wave from 0 to 1 and back, with a period of 1.
vec3 wave(vec3 phase) { return smoothstep(0.0, 0.5, abs(fract(phase) - 0.5)); }

void main() {
  vec2 at = surface.xy;
  float depth = surface.z;
  vec3 swell = wave(at * mat3x2(0.21, 0.13, -0.11, 0.27, 0.37, -0.19) + _Time * vec3(0.07, 0.05, -0.06));
  vec3 ripples = wave(at * mat3x2(0.31, 0.83, -0.47, 0.71, 0.13, -1.09) + swell * 0.45 + _Time * 0.09);
  float glint = smoothstep(0.66, 0.76, ripples.x * ripples.y * ripples.z) * min(depth * 3.0, 1.0);
  float foam = 1.0 - smoothstep(0.03, 0.06, depth - 0.07 * swell.x * swell.z);

  float deepness = min(depth / _ShallowColorDepth, 1.0);
  vec3 water = mix(_ShallowColor.rgb, _DeepColor.rgb, deepness) * (0.95 + 0.05 * (swell.y + ripples.x));
  float whiteness = max(glint * 0.55, foam * 0.7);
  vec3 color = min(mix(water, _FoamColor.rgb, whiteness) * litColor() / kAlbedo, 1.0);
  float cover = mix(0.55, 0.93, min(deepness * 1.6, 1.0));
  outColor = vec4(hazed(mix(color, _FogColor.rgb, surface.w)), max(cover, whiteness));
}
#endif
