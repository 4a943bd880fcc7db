// Still water that mirrors the haze, with drifting glints and a line of foam along the bank.
// A vertex's u is the depth below it, from 0 at the bank to 1.

#include "_common.glsl"
#include "_lighting.glsl"

VARYING vec4 surface;  // World x and z, the depth, and how much sky it mirrors.

#ifdef VERTEX
#include "_mesh.glsl"

#pragma default _Color 1 1 1 1
uniform vec4 _Color;

void main() {
  vec3 position = worldPosition();
  float grazing = 1.0 - abs(normalize(_CameraPosition - position).y);
  surface = vec4(position.xz, vertexUv.x, 0.4 * pow(grazing, 5.0));
  lightVertex(position, vec3(0.0, 1.0, 0.0), vertexColor.rgb * _Color.rgb, vec3(0.0));
}
#else
// A smooth wave from 0 to 1 and back, with a period of 1.
vec3 wave(vec3 phase) { return smoothstep(0.0, 0.5, abs(fract(phase) - 0.5)); }

void main() {
  vec2 at = surface.xy;
  float depth = surface.z;
  vec3 swell = wave(at * mat3x2(0.21, 0.13, -0.11, 0.27, 0.37, -0.19) + _Time * vec3(0.07, 0.05, -0.06));
  vec3 ripples = wave(at * mat3x2(0.31, 0.83, -0.47, 0.71, 0.13, -1.09) + swell * 0.45 + _Time * 0.09);
  float glint = smoothstep(0.66, 0.76, ripples.x * ripples.y * ripples.z) * min(depth * 3.0, 1.0);
  float foam = 1.0 - smoothstep(0.03, 0.06, depth - 0.07 * swell.x * swell.z);

  vec3 water = litColor() * (0.95 + 0.05 * (swell.y + ripples.x));
  vec3 bright = min(_FogColor.rgb * 1.08, 1.0);
  float whiteness = max(max(glint * 0.55, foam * 0.7), surface.w);
  float cover = mix(0.55, 0.93, min(depth * 1.6, 1.0));
  outColor = vec4(hazed(mix(water, bright, whiteness)), max(cover, whiteness));
}
#endif
