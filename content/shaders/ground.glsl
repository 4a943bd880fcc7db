// The land: vertex colours that wither, and break out in dark stains, where it is polluted.

#include "_common.glsl"
#include "_lighting.glsl"

#ifdef VERTEX
#include "_mesh.glsl"
#include "_noise.glsl"
#include "_pollution.glsl"

#pragma default _TopColor 1 1 1 1
uniform vec4 _TopColor;  // Tints what faces up.

void main() {
  const vec3 stain = vec3(0.84, 0.81, 0.82);
  vec3 position = worldPosition(), normal = worldNormal();
  float dirt = dirtAt(position);
  vec3 color = withered(vertexColor.rgb, dirt);
  color *= mix(vec3(1.0), stain, dirt * smoothstep(0.5, 0.85, 1.0 - patchesAt(position.xz * 0.3)));
  color *= mix(vec3(1.0), _TopColor.rgb, max(normal.y, 0.0));
  lightVertex(position, normal, color, vec3(0.0));
}
#else
void main() { outColor = vec4(shade(vec3(1.0)), 1.0); }
#endif
