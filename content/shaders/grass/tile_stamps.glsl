// The places on tiled ground that are kept bare.
#pragma kernel GrassHeightDistributeOnTarget

#include "_paint.glsl"

struct Stamp { float x, y, width, depth, radius; };
BUFFER(2, _Instances, Stamp, stamps);

// The map is read blended, which would let grass creep in by this much.
const float kMargin = 1.0;

vec2 paintAt(vec2 point) {
  float height = 1.0;
  for (int index = 0; index < _Count; ++index) {
    Stamp stamp = stamps[index];
    vec2 offset = point - vec2(stamp.x, stamp.y);
    height = min(height, 1.0 - coverOf(offset, vec2(stamp.width, stamp.depth), stamp.radius + kMargin, 0.0));
  }
  return vec2(height, 1.0);
}

void GrassHeightDistributeOnTarget() { paint(); }
