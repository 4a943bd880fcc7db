// The grass of tiled ground.
#pragma kernel DistributeOnTarget

#include "_mesh_scatter.glsl"

uniform sampler2D _DirtMask;
uniform sampler2D _ColliderMask;

vec2 growthAt(vec2 place) {
  float stamped = min(readMap(_ColliderMask, place).r, duckingOver(_ColliderMask, place));
  return readMap(_DirtMask, place).rg * vec2(maskAt(place) * stamped, 1.0);
}
