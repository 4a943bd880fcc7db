// Clean grass all over a baked height map, a texel to a thread.
#pragma kernel DistributeOnTarget

#include "_scatter.glsl"

layout(local_size_x = 8, local_size_y = 8) in;

uniform sampler2D _Heightmap;
uniform int _Width;
uniform int _Height;
uniform float _MinY;
uniform float _MaxY;
uniform vec3 _Offset;

vec2 growthAt(vec2 place) { return vec2(1.0); }

vec3 corner(ivec2 texel) {
  vec2 place = fromMap(vec2(texel) / vec2(_Width, _Height));
  float height = mix(_MinY, _MaxY, texelFetch(_Heightmap, min(texel, ivec2(_Width, _Height) - 1), 0).r);
  return (_TargetTransform * vec4(vec3(place.x, height, place.y) + _Offset, 1.0)).xyz;
}

void DistributeOnTarget() {
  ivec2 texel = ivec2(gl_GlobalInvocationID.xy);
  if (texel.x >= _Width || texel.y >= _Height) return;
  int seed = 2 * (texel.y * _Width + texel.x);
  vec3 right = corner(texel + ivec2(1, 0)), ahead = corner(texel + ivec2(0, 1));
  scatterOver(corner(texel), ahead, right, seed);
  scatterOver(corner(texel + 1), right, ahead, seed + 1);
}
