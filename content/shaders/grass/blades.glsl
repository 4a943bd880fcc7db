// A tuft of models/plants/grass.lua at each instance that _scatter.glsl has made.

#include "../_common.glsl"
#include "../_lighting.glsl"

#ifdef VERTEX
#include "../_noise.glsl"
#include "../_pollution.glsl"
#include "../_vertex.glsl"
#include "../_wind.glsl"
#include "_tuft.glsl"

layout(location = 4) in vec3 tuftPosition;
layout(location = 5) in float tuftHeight;
layout(location = 6) in float tuftWidth;
layout(location = 7) in int tuftFlip;

// The roots vary between the first two.
uniform vec4 _LushColor;
uniform vec4 _SunnyColor;
uniform vec4 _TipColor;

const float kSway = 0.28;

vec3 blossomColor(int kind) {
  if (kind == 1) return vec3(1.0, 0.98, 0.94);
  return kind == 2 ? vec3(1.0, 0.85, 0.28) : vec3(0.98, 0.62, 0.76);
}

void main() {
  float rise = vertexUv.x;
  bool isBlossom = vertexUv.y > 0.5;
  int blossom = tuftFlip / kTurns;

  float turn = float(tuftFlip % kTurns) * 6.2832 / float(kTurns);
  vec3 offset = isBlossom && blossom == 0 ? vec3(0.0) : vertexPosition;
  offset.xz = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * offset.xz;
  offset *= vec3(tuftWidth, tuftHeight, tuftWidth);
  offset += windAt(tuftPosition) * (kSway * rise * rise * tuftHeight);

  vec3 root = mix(_LushColor.rgb, _SunnyColor.rgb, patchesAt(tuftPosition.xz * 0.17));
  vec3 color = mix(root, _TipColor.rgb, rise * 0.8) * vertexColor.rgb;
  float dirt = dirtAt(tuftPosition);
  color = isBlossom ? blossomColor(blossom) : withered(color, dirt) * (1.0 + 0.25 * dirt * rise);
  // Lit as level ground is, the blades melt into it.
  lightVertex(tuftPosition + offset, vec3(0.0, 1.0, 0.0), color, vec3(0.0));
}
#else
void main() { outColor = vec4(shade(vec3(1.0)), 1.0); }
#endif
