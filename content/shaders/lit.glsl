// Vertex colours in the light of the scene.

#include "_common.glsl"
#include "_lighting.glsl"
#include "_main_texture.glsl"

#pragma default _Color 1 1 1 1
uniform vec4 _Color;

#ifdef VERTEX
#include "_mesh.glsl"

uniform vec4 _Emissive;
uniform float _Glow;  // How much the surface shines in its own colour.

void main() {
  vec3 color = vertexColor.rgb * _Color.rgb;
  passUv(vertexUv);
  lightVertex(worldPosition(), worldNormal(), color, _Emissive.rgb + color * _Glow);
}
#else
void main() {
  vec4 texel = mainTexel();
  outColor = vec4(shade(texel.rgb), _Color.a * texel.a);
}
#endif
