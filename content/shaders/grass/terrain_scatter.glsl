// The grass of a terrain.
#pragma kernel DistributeOnTarget

#include "_mesh_scatter.glsl"

uniform sampler2D _GrassCollidersMask;

vec2 growthAt(vec2 place) { return readMap(_GrassCollidersMask, place).rg * vec2(maskAt(place), 1.0); }
