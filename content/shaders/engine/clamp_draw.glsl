// Copies the arguments of an indirect draw, asking for no more instances than there is room for.

#pragma kernel ClampDraw

#include "../_compute.glsl"

layout(local_size_x = 5) in;

BUFFER(2, _Asked, int, asked);
BUFFER(3, _Clamped, int, clamped);
uniform int _Capacity;

void ClampDraw() {
  const uint instanceCountWord = 1u;
  uint word = gl_LocalInvocationIndex;
  clamped[word] = word == instanceCountWord ? min(asked[word], _Capacity) : asked[word];
}
