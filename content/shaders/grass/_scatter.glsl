// Decides which tufts grow. Every place has a fixed row of candidates, of which fewer are taken the
// farther off it is; a tuft shrinks away before it is dropped, so none pops.

#include "../_compute.glsl"
#include "../_ground_map.glsl"
#include "../_noise.glsl"
#include "_tuft.glsl"

// What each vertex of a tuft would otherwise work out again: where its root's colour lies between
// lush and sunny, and its turn, as a cosine and a sine.
struct Tuft { float x, y, z, height, width, patches, turnX, turnZ; };
APPEND_BUFFER(_Instances, _InstancesCounter, Tuft)
// The tufts that bloom, once more: only these are drawn with the blossom's triangles.
struct Blossom { float x, y, z, height, width; int kind; };
BUFFER(4, _Blossoms, Blossom, blossoms);
layout(std430, binding = 5) buffer _BlossomsCounter { int blossomCount; };

uniform mat4 _TargetTransform;
uniform float _Density;
uniform vec3 _CameraPosition;
uniform vec4 _CameraFrustumPlanes[6];

const float kTuftsPerArea = 2.6;  // At a density of 1.
const float kFullDistance = 10.0;
// Past which none grows: nearer at the lowest density, whose far blades are specks of a pixel or
// two on its smaller picture, each of which costs as much to draw as a near one.
float lastDistance() { return _Density < 2.0 ? 28.0 : 36.0; }
const float kHeight = 0.42;
const float kWidth = 0.46;
const float kBlossomShare = 0.35;

// What the including file knows of a place: the grass's height and the land's cleanness, from 0 to 1.
vec2 growthAt(vec2 place);

// Grass ducks under the camera, where one blade would fill the picture: within a few texels of
// `map`, which the grass's height is read from.
float duckingOver(sampler2D map, vec2 place) {
  vec2 offset = (toMap(place) - toMap(_CameraPosition.xz)) * vec2(textureSize(map, 0));
  return smoothstep(1.0, 4.0, length(offset));
}

bool isInView(vec3 center, float radius) {
  bool isInside = distance(center, _CameraPosition) - radius < lastDistance();
  for (int side = 0; side < 6; ++side) {
    isInside = isInside && dot(_CameraFrustumPlanes[side], vec4(center, 1.0)) > -radius;
  }
  return isInside;
}

// The share of the candidates that is taken at that distance. What a density above 1 adds is kept
// near, where each blade is seen; far off, blades only pile up on the same few pixels.
float shareAt(float reach) {
  float nearness = kFullDistance / max(reach, kFullDistance);
  float kept = (1.0 + (_Density - 1.0) * nearness * nearness) / max(_Density, 1.0);
  float last = lastDistance();
  return nearness * nearness * kept * (1.0 - smoothstep(last * 0.75, last, reach));
}

// `rank` is the candidate's place in its row, from 0 to 1.
void plant(vec3 position, float rank, vec3 luck) {
  if (!isInView(position, kWidth)) return;
  vec2 growth = growthAt(position.xz);
  float cleanness = growth.y;
  float patches = patchesAt(position.xz * 0.3);
  float survivors = mix(0.8 * smoothstep(0.3, 0.65, patches), 1.0, cleanness);
  float reach = distance(position, _CameraPosition);
  float size = clamp((1.0 - rank / max(shareAt(reach) * survivors, 1e-5)) * 5.0, 0.0, 1.0);
  float height = size * sqrt(growth.x) * mix(0.7, 1.25, 0.5 * (luck.x + patches));
  if (height < 0.15) return;

  float bed = patchesAt(position.zx * 0.21 + 5.0);
  bool blooms = cleanness > 0.8 && growth.x > 0.6 && luck.y < kBlossomShare * smoothstep(0.45, 0.9, bed);
  int blossom = blooms ? 1 + int(2.99 * patchesAt(position.xz * 0.09 + luck.x * 0.25)) : 0;
  // Far tufts are wider, to make up for being fewer.
  float width = min(height * 1.3, 1.0) * (1.0 + 0.04 * max(reach - kFullDistance, 0.0));
  float turn = floor(luck.z * float(kTurns)) * 6.2832 / float(kTurns);
  append(Tuft(position.x, position.y, position.z, height * kHeight, width * kWidth,
              patchesAt(position.xz * 0.17), cos(turn), sin(turn)));
  if (blooms) {
    int index = atomicAdd(blossomCount, 1);
    if (index < blossoms.length()) {
      blossoms[index] = Blossom(position.x, position.y, position.z, height * kHeight,
                                width * kWidth, blossom);
    }
  }
}

void scatterOver(vec3 a, vec3 b, vec3 c, int seed) {
  vec3 center = (a + b + c) / 3.0;
  float radius = max(distance(center, a), max(distance(center, b), distance(center, c)));
  if (!isInView(center, radius + kWidth)) return;

  float candidates = 0.5 * abs(cross(b - a, c - a).y) * kTuftsPerArea * _Density;
  float taken = candidates * shareAt(distance(center, _CameraPosition) - radius);
  float first = randomAt(ivec3(seed, -1, 0)).x;
  for (int index = 0; float(index) + first < taken; ++index) {
    vec2 along = randomAt(ivec3(seed, index, 1)).xy;
    if (along.x + along.y > 1.0) along = 1.0 - along;
    plant(a + (b - a) * along.x + (c - a) * along.y, (float(index) + first) / candidates,
          randomAt(ivec3(seed, index, 2)));
  }
}
