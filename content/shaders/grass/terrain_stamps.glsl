// A terrain's stamps. Where they overlap, the lowest height and the highest dirt hold.
#pragma kernel GrassHeightDistributeOnTarget

#include "../_ground_map.glsl"
#include "_paint.glsl"

struct Stamp { float x, y, z, width, depth, radius, height, dirt; };
BUFFER(2, _Instances, Stamp, stamps);
uniform vec3 _PlayerPosition;
uniform vec2 _TextureSize;

vec2 paintAt(vec2 point) {
  vec2 growth = vec2(duckingAt(point, toMap(_PlayerPosition.xz) * _TextureSize), 1.0);
  float raggedness = raggednessAt(point);
  for (int index = 0; index < _Count; ++index) {
    Stamp stamp = stamps[index];
    vec2 offset = point - toMap(vec2(stamp.x, stamp.z)) * _TextureSize;
    float cover = coverOf(offset, vec2(stamp.width, stamp.depth), stamp.radius, raggedness);
    growth = min(growth, mix(vec2(1.0), vec2(stamp.height, 1.0 - stamp.dirt), cover));
  }
  return growth;
}

void GrassHeightDistributeOnTarget() { paint(); }
