// A tuft of models/plants/grass.lua at each instance that _scatter.glsl has made: its blades, or with
// BLOSSOMS its blossom, which only the tufts that bloom are drawn with.

#define HARD_SHADOWS  // The blades break up the edge of a shadow by themselves.

#include "../_common.glsl"
#include "../_lighting.glsl"

#ifdef VERTEX
#include "../_pollution.glsl"
#include "../_vertex.glsl"
#include "../_wind.glsl"

layout(location = 4) in vec3 tuftPosition;
layout(location = 5) in float tuftHeight;
layout(location = 6) in float tuftWidth;
#ifdef BLOSSOMS
layout(location = 7) in int blossomKind;  // From 1 to 3.
#else
layout(location = 7) in float tuftPatches;
layout(location = 8) in vec2 tuftTurn;  // Its cosine and sine.
#endif

// The roots vary between the first two.
uniform vec4 _LushColor;
uniform vec4 _SunnyColor;
uniform vec4 _TipColor;

uniform vec3 _CameraRight;
uniform vec3 _CameraUp;

const float kSway = 0.28;
const float kBlossomRadius = 0.15;  // Of the tuft's width.

vec3 swayAt(float rise) { return windAt(tuftPosition) * (kSway * rise * rise * tuftHeight); }

#ifdef BLOSSOMS
// It faces the camera, just in front of the stalk's tip.
vec3 blossomOffset() {
  vec3 right = normalize(_CameraRight), up = normalize(_CameraUp);
  vec3 petal = right * vertexPosition.x + up * 0.8 * vertexPosition.y - cross(right, up) * 0.6;
  return vec3(0.0, tuftHeight, 0.0) + petal * (kBlossomRadius * tuftWidth);
}

vec3 blossomColor(int kind, float outwards) {
  const vec3 heart = vec3(1.0, 0.72, 0.2);
  vec3 petal = kind == 1 ? vec3(1.0, 1.0, 1.05) : kind == 2 ? vec3(1.0, 0.9, 0.3) : vec3(1.0, 0.66, 0.84);
  return mix(heart, petal, outwards);
}
#else
vec3 bladeOffset() {
  vec2 across = mat2(tuftTurn, -tuftTurn.y, tuftTurn.x) * vertexPosition.xz * tuftWidth;
  return vec3(across.x, vertexPosition.y * tuftHeight, across.y);
}

vec3 bladeColor(float rise) {
  vec3 root = mix(_LushColor.rgb, _SunnyColor.rgb, tuftPatches);
  vec3 color = mix(root, _TipColor.rgb, rise * 0.8) * vertexColor.rgb;
  float dirt = dirtAt(tuftPosition);
  return withered(color, dirt) * (1.0 + 0.25 * dirt * rise);
}
#endif

void main() {
#ifdef BLOSSOMS
  vec3 offset = blossomOffset() + swayAt(1.0);
  vec3 color = blossomColor(blossomKind, vertexUv.x);
#else
  vec3 offset = bladeOffset() + swayAt(vertexUv.x);
  vec3 color = bladeColor(vertexUv.x);
#endif
  // Lit as level ground is, the blades melt into it.
  lightVertex(tuftPosition + offset, vec3(0.0, 1.0, 0.0), color, vec3(0.0));
}
#else
void main() { outColor = vec4(shade(vec3(1.0)), 1.0); }
#endif
