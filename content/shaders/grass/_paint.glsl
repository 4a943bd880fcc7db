// Paints one of the maps of _ground_map.glsl from a list of stamps. All measures are in texels.

#include "../_compute.glsl"
#include "../_noise.glsl"

layout(local_size_x = 8, local_size_y = 8) in;
layout(rgba8, binding = 0) writeonly uniform image2D _Texture;
uniform int _Count;

// What the including file paints at a point: the grass's height and the land's cleanness.
vec2 paintAt(vec2 point);

float extentOf(vec2 size, float radius) { return radius + 0.5 * min(size.x, size.y); }

// How far around a stamp it fades away: the larger it is, the more gradually. `raggedness` is from
// 0 to 1, and varies that distance.
float fadeOf(vec2 size, float radius, float raggedness) {
  return clamp(0.3 * extentOf(size, radius), 1.0, 10.0) * (0.4 + raggedness);
}

// 1 on a circle or a rectangle, and fading to 0 around it.
float coverOf(vec2 offset, vec2 size, float radius, float raggedness) {
  float outside = length(max(abs(offset) - 0.5 * size, 0.0)) - radius;
  float fade = fadeOf(size, radius, raggedness);
  return extentOf(size, radius) > 0.0 ? 1.0 - smoothstep(0.0, fade, outside) : 0.0;
}

float raggednessAt(vec2 point) { return patchesAt(point * 0.11); }

// The threads go round again for the texels beyond the last whole group.
void paint() {
  ivec2 size = imageSize(_Texture), first = ivec2(gl_GlobalInvocationID.xy);
  ivec2 stride = ivec2(gl_NumWorkGroups.xy * gl_WorkGroupSize.xy);
  for (int y = first.y; y < size.y; y += stride.y) {
    for (int x = first.x; x < size.x; x += stride.x) {
      imageStore(_Texture, ivec2(x, y), vec4(paintAt(vec2(x, y) + 0.5), 0.0, 1.0));
    }
  }
}
