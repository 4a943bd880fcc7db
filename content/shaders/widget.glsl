// Everything on a canvas. The texture is premultiplied, and a vertex's extra is its grey amount.
#include "_common.glsl"

VARYING vec4 tint;
VARYING vec3 uvAndGrey;

#ifdef VERTEX
#include "_triangles.glsl"

void main() {
  tint = vec4(vertexColor.rgb * vertexColor.a, vertexColor.a);
  uvAndGrey = vec3(vertexUv, vertexExtra.x);
  gl_Position = _WorldToClip * vec4(vertexPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
  vec4 color = texture(_MainTex, uvAndGrey.xy) * tint;
  float brightness = dot(color.rgb, vec3(0.3, 0.59, 0.11));
  outColor = vec4(mix(color.rgb, vec3(brightness), uvAndGrey.z), color.a);
}
#endif
