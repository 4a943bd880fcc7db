// The top of a mesh at each texel, from 0 at minY to 1 at maxY, and 0 where there is no mesh. With an
// empty range it writes 1 wherever there is some, which makes a mask.
#pragma kernel BakeHeightmap

#include "../_compute.glsl"

layout(local_size_x = 8, local_size_y = 8) in;
layout(r32f, binding = 0) writeonly uniform image2D resultTexture;
BUFFER(2, vertices, float, coordinates);
BUFFER(3, triangles, int, indices);
uniform int trianglesCount;  // Of indices.
uniform int resutlWidth;
uniform int resultHeight;
uniform vec3 centerMesh;
uniform vec3 sizeMesh;
uniform float minY;
uniform float maxY;

// A group first gathers the triangles over its own texels, so that no texel has to try them all.
const int kMostNearby = 4000;
shared int nearby[kMostNearby];
shared int nearbyCount;

vec2 placeOf(vec2 texel) { return centerMesh.xz + (texel / vec2(resutlWidth, resultHeight) - 0.5) * sizeMesh.xz; }

vec3 corner(int index) {
  int first = 3 * indices[index];
  return vec3(coordinates[first], coordinates[first + 1], coordinates[first + 2]);
}

void gatherNearby() {
  vec2 low = placeOf(vec2(gl_WorkGroupID.xy * gl_WorkGroupSize.xy));
  vec2 high = placeOf(vec2((gl_WorkGroupID.xy + 1u) * gl_WorkGroupSize.xy));
  int threads = int(gl_WorkGroupSize.x * gl_WorkGroupSize.y);
  for (int first = 3 * int(gl_LocalInvocationIndex); first < trianglesCount; first += 3 * threads) {
    vec2 a = corner(first).xz, b = corner(first + 1).xz, c = corner(first + 2).xz;
    if (any(lessThan(max(a, max(b, c)), low)) || any(greaterThan(min(a, min(b, c)), high))) continue;
    int slot = atomicAdd(nearbyCount, 1);
    if (slot < kMostNearby) nearby[slot] = first;
  }
}

float spanOf(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }

float heightOn(int first, vec2 place) {
  vec3 a = corner(first), b = corner(first + 1), c = corner(first + 2);
  vec2 toA = a.xz - place, toB = b.xz - place, toC = c.xz - place;
  vec3 weights = vec3(spanOf(toB, toC), spanOf(toC, toA), spanOf(toA, toB));
  float area = weights.x + weights.y + weights.z;
  if (abs(area) < 1e-9 || any(lessThan(weights / area, vec3(-1e-4)))) return 0.0;
  return maxY > minY ? (dot(weights / area, vec3(a.y, b.y, c.y)) - minY) / (maxY - minY) : 1.0;
}

void BakeHeightmap() {
  if (gl_LocalInvocationIndex == 0u) nearbyCount = 0;
  barrier();
  gatherNearby();
  barrier();

  ivec2 texel = ivec2(gl_GlobalInvocationID.xy);
  if (texel.x >= resutlWidth || texel.y >= resultHeight) return;
  float height = 0.0;
  for (int slot = 0; slot < min(nearbyCount, kMostNearby); ++slot) {
    height = max(height, heightOn(nearby[slot], placeOf(vec2(texel) + 0.5)));
  }
  imageStore(resultTexture, texel, vec4(height));
}
