// Lit surfaces. All lighting is done at the vertices, once in the sun and once in shadow, so that a
// pixel only has to choose between the two. A vertex shader ends with `lightVertex`, and a fragment
// shader gives `shade(tint)`.

VARYING vec4 sunnyColorAndHaze;
#ifdef SHADOW_TAPS
VARYING vec3 shadyColor;
VARYING vec3 shadowCoord;
uniform vec2 _ShadowTexel;  // Its width in the map, and in the world.
#endif

#ifdef VERTEX
uniform vec3 _SunDirection;  // Towards the sun.
uniform vec3 _SunLight;
uniform float _ShadowStrength;
uniform mat4 _WorldToShadow;
uniform vec4 _Ambient[9];
// Those that are missing are black: a loop of fixed length is the faster. Where none reaches the
// view, POINT_LIGHTS is not defined, which saves the loop.
const int kPointLights = 6;
uniform vec4 _PointLightPlaces[kPointLights];  // The position, and one over the range.
uniform vec4 _PointLightColors[kPointLights];
uniform sampler2D _LightMap;
uniform int _FirstLightTexel;

vec3 ambientLight(vec3 n) {
  vec4 light = _Ambient[0] + _Ambient[1] * n.y + _Ambient[2] * n.z + _Ambient[3] * n.x +
               _Ambient[4] * (n.x * n.y) + _Ambient[5] * (n.y * n.z) +
               _Ambient[6] * (3.0 * n.y * n.y - 1.0) + _Ambient[7] * (n.x * n.z) +
               _Ambient[8] * (n.x * n.x - n.z * n.z);
  return max(light.rgb, 0.0);
}

// Light reaches a little way round the side, which keeps facets from looking harsh.
float facing(vec3 normal, vec3 toLight) { return max(dot(normal, toLight) * 0.88 + 0.12, 0.0); }

vec3 pointLights(vec3 position, vec3 normal) {
  vec3 light = vec3(0.0);
#ifdef POINT_LIGHTS
  for (int index = 0; index < kPointLights; ++index) {
    vec3 toLight = _PointLightPlaces[index].xyz - position;
    float reach = length(toLight) + 1e-4;
    float share = reach * _PointLightPlaces[index].w;
    float falloff = clamp((1.0 - share) * 5.0, 0.0, 1.0) / (1.0 + 25.0 * share * share);
    light += _PointLightColors[index].rgb * falloff * facing(normal, toLight / reach);
  }
#endif
  return light;
}

vec3 bakedLight() {
#ifdef HAS_LightMap
  const float brightest = 4.0;
  int width = textureSize(_LightMap, 0).x;
  int texel = _FirstLightTexel + gl_VertexID;
  return toLinear(texelFetch(_LightMap, ivec2(texel % width, texel / width), 0).rgb) * brightest;
#else
  return vec3(0.0);
#endif
}

void lightVertex(vec3 position, vec3 normal, vec3 color, vec3 glow) {
  vec3 albedo = toLinear(color);
  vec3 around = ambientLight(normal) + pointLights(position, normal) + bakedLight();
  vec3 unsunned = albedo * around + toLinear(glow);
  vec3 sun = albedo * _SunLight * facing(normal, _SunDirection);
  sunnyColorAndHaze = vec4(toDisplay(unsunned + sun), hazeAt(position));
  gl_Position = _WorldToClip * vec4(position, 1.0);

#ifdef SHADOW_TAPS
  // Looking a little above the surface keeps it from shadowing itself.
  shadowCoord = (_WorldToShadow * vec4(position + normal * _ShadowTexel.y * 1.5, 1.0)).xyz;
  vec2 offCenter = abs(shadowCoord.xy - 0.5);
  float strength = _ShadowStrength * (1.0 - smoothstep(0.42, 0.5, max(offCenter.x, offCenter.y)));
  shadyColor = toDisplay(unsunned + sun * (1.0 - strength));
#endif
}
#endif

#ifdef FRAGMENT
#pragma default _ShadowTaps 4
uniform sampler2DShadow _ShadowMap;
uniform float _ShadowTaps;  // Not a constant, or the compiler would unroll the loop below.

// 1 in the sun, and 0 in shadow.
float sunShare() {
#ifndef SHADOW_TAPS
  return 1.0;
#elif SHADOW_TAPS == 1 || defined(HARD_SHADOWS)
  return texture(_ShadowMap, shadowCoord);
#else
  // Two taps, and two more across them only where those have met the edge of a shadow. As a loop
  // of unknown length, because a software renderer runs both sides of any other branch.
  vec3 offset = vec3(0.9, 0.35, 0.0) * _ShadowTexel.x;
  float sum = 0.0, taps = 0.0;
  do {
    sum += texture(_ShadowMap, shadowCoord + offset) + texture(_ShadowMap, shadowCoord - offset);
    taps += 2.0;
    offset.xy = vec2(-offset.y, offset.x);
  } while (sum > 0.0 && sum < taps && taps < _ShadowTaps);
  return sum / taps;
#endif
}

vec3 litColor() {
#ifdef SHADOW_TAPS
  return mix(shadyColor, sunnyColorAndHaze.rgb, sunShare());
#else
  return sunnyColorAndHaze.rgb;
#endif
}

vec3 hazed(vec3 color) { return mix(color, _FogColor.rgb, sunnyColorAndHaze.a); }

vec3 shade(vec3 tint) { return hazed(litColor() * tint); }
#endif
