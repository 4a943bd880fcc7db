// Leaves and stalks that sway. A vertex's u says how freely, from 0 to 1.

#include "_common.glsl"
#include "_lighting.glsl"

VARYING float presence;  // Below 1 it thins out, so that a crown at the camera does not fill the view.

#ifdef VERTEX
#include "_mesh.glsl"
#include "_pollution.glsl"
#include "_wind.glsl"

#pragma default _Color 1 1 1 1
uniform vec4 _Color;
uniform float _Sway;  // In world units.
uniform float _Withers;  // 1 if pollution shows on it.

void main() {
  vec3 position = worldPosition();
  position += windAt(position) * (_Sway * vertexUv.x);
  // Leaves let light through, so their undersides are never as dark as those of a solid.
  vec3 normal = normalize(worldNormal() + vec3(0.0, 0.35, 0.0));
  vec3 color = withered(vertexColor.rgb, dirtAt(worldPosition()) * _Withers);
  presence = distance(position, _CameraPosition) - 1.8;
  lightVertex(position, normal, color * _Color.rgb, vec3(0.0));
}
#else
void main() {
  if (presence < fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698)))) discard;
  outColor = vec4(shade(vec3(1.0)), 1.0);
}
#endif
