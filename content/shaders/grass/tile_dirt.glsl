// The dirt on tiled ground, which also stunts its grass. Where sources overlap, the highest holds.
#pragma kernel DirtDistributeOnTarget

#include "_paint.glsl"

struct Source { float x, y, radius, value; };
BUFFER(2, _Instances, Source, sources);

const float kLowestGrass = 0.3;

vec2 paintAt(vec2 point) {
  float dirt = 0.0, raggedness = raggednessAt(point);
  for (int index = 0; index < _Count; ++index) {
    Source source = sources[index];
    vec2 offset = point - vec2(source.x, source.y);
    dirt = max(dirt, source.value * coverOf(offset, vec2(0.0), source.radius, raggedness));
  }
  return vec2(max(1.0 - dirt, kLowestGrass), 1.0 - dirt);
}

void DirtDistributeOnTarget() { paint(); }
