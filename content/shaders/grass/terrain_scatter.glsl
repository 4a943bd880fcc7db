// The grass of a terrain.
#pragma kernel DistributeOnTarget

#include "_mesh_scatter.glsl"

uniform sampler2D _GrassCollidersMask;

vec2 growthAt(vec2 place) {
  vec2 stamped = readMap(_GrassCollidersMask, place).rg;
  return vec2(min(stamped.x, duckingOver(_GrassCollidersMask, place)) * maskAt(place), stamped.y);
}
