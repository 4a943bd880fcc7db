// The vertex stage of a shader that works on the whole picture, which it gets as "_MainTex".

#include "_common.glsl"

uniform sampler2D _MainTex;
VARYING vec2 uv;

#ifdef VERTEX
#include "_triangles.glsl"

void main() {
  uv = vertexUv;
  gl_Position = vec4(vertexPosition, 1.0);
}
#endif
