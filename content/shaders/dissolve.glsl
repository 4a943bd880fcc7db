// A lit surface that is eaten away along a pattern, with a glowing edge.

#include "_common.glsl"
#include "_lighting.glsl"

VARYING vec2 patternUv;

#ifdef VERTEX
#include "_mesh.glsl"

uniform vec4 _Emissive;

void main() {
  // Models have no texture coordinates, so the pattern is cast onto them at a slant.
  patternUv = (vertexPosition.xz + vertexPosition.y * vec2(0.8, -0.6)) * 0.6;
  lightVertex(worldPosition(), worldNormal(), vertexColor.rgb, _Emissive.rgb);
}
#else
uniform sampler2D _DissolveTex;
uniform float _DissolvePower;              // Whole at 0.65, and gone below 0.
uniform float _DissolveEmissionThickness;  // Negative: how far the glow reaches in from the edge.
uniform vec4 _DissolveEmissionColor;

void main() {
  float beyondEdge = texture(_DissolveTex, patternUv).r * 0.6 - _DissolvePower;
  if (beyondEdge > 0.0) discard;
  bool isGlowing = beyondEdge > _DissolveEmissionThickness;
  outColor = vec4(isGlowing ? _DissolveEmissionColor.rgb : shade(vec3(1.0)), 1.0);
}
#endif
