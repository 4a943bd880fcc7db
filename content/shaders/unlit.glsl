// Vertex colours as they are, but for the haze.

#include "_common.glsl"
#include "_main_texture.glsl"

VARYING vec4 color;
VARYING float haze;

#ifdef VERTEX
#include "_mesh.glsl"

#pragma default _Color 1 1 1 1
uniform vec4 _Color;

void main() {
  vec3 position = worldPosition();
  color = vertexColor * _Color;
  haze = hazeAt(position);
  passUv(vertexUv);
  gl_Position = _WorldToClip * vec4(position, 1.0);
}
#else
void main() {
  vec4 own = color * mainTexel();
  outColor = vec4(mix(own.rgb, _FogColor.rgb, haze), own.a);
}
#endif
