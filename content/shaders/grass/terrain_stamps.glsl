// A terrain's stamps. Where they overlap, the lowest height and the highest dirt hold.
#pragma kernel GrassHeightDistributeOnTarget

#include "../_ground_map.glsl"
#include "_paint.glsl"

struct Stamp { float x, y, z, width, depth, radius, height, dirt; };
BUFFER(2, _Instances, Stamp, stamps);
uniform vec2 _TextureSize;

// A group first gathers the stamps that reach its own texels, so that no texel has to try them all.
const int kMostNearby = 1024;
shared int nearby[kMostNearby];
shared int nearbyCount;

vec2 centerOf(Stamp stamp) { return toMap(vec2(stamp.x, stamp.z)) * _TextureSize; }

void gatherNearby() {
  vec2 side = vec2(gl_WorkGroupSize.xy), middle = (vec2(gl_WorkGroupID.xy) + 0.5) * side;
  bool goesRoundAgain = vec2(gl_NumWorkGroups.xy) * side != _TextureSize;
  for (int index = int(gl_LocalInvocationIndex); index < _Count; index += int(side.x * side.y)) {
    Stamp stamp = stamps[index];
    vec2 size = vec2(stamp.width, stamp.depth);
    vec2 reach = 0.5 * (size + side) + stamp.radius + fadeOf(size, stamp.radius, 1.0);
    if (!goesRoundAgain && any(greaterThan(abs(centerOf(stamp) - middle), reach))) continue;
    int slot = atomicAdd(nearbyCount, 1);
    if (slot < kMostNearby) nearby[slot] = index;
  }
}

vec2 paintAt(vec2 point) {
  vec2 growth = vec2(1.0);
  float raggedness = raggednessAt(point);
  for (int slot = 0; slot < min(nearbyCount, kMostNearby); ++slot) {
    Stamp stamp = stamps[nearby[slot]];
    float cover = coverOf(point - centerOf(stamp), vec2(stamp.width, stamp.depth), stamp.radius, raggedness);
    growth = min(growth, mix(vec2(1.0), vec2(stamp.height, 1.0 - stamp.dirt), cover));
  }
  return growth;
}

void GrassHeightDistributeOnTarget() {
  if (gl_LocalInvocationIndex == 0u) nearbyCount = 0;
  barrier();
  gatherNearby();
  barrier();
  paint();
}
