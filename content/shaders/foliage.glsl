// Leaves and stalks that sway. A vertex's u says how freely, from 0 to 1.

#include "_common.glsl"
#include "_lighting.glsl"

// Below 1 it thins out: by x right at the camera, and by y where it would hide the player.
VARYING vec2 presence;

#ifdef VERTEX
#include "_mesh.glsl"
#include "_pollution.glsl"
#include "_wind.glsl"

#pragma default _Color 1 1 1 1
uniform vec4 _Color;
uniform float _Sway;  // In world units.
uniform float _Withers;  // 1 if pollution shows on it.
uniform float _SeeThrough;  // The player's distance from the camera that follows them, or 0.

void main() {
  vec3 position = worldPosition();
  position += windAt(position) * (_Sway * vertexUv.x);
  // Leaves let light through, so their undersides are never as dark as those of a solid.
  vec3 normal = normalize(worldNormal() + vec3(0.0, 0.35, 0.0));
  vec3 color = withered(vertexColor.rgb, dirtAt(worldPosition()) * _Withers);
  lightVertex(position, normal, color * _Color.rgb, vec3(0.0));
  presence = vec2(distance(position, _CameraPosition) - 1.8, (gl_Position.w - _SeeThrough + 1.0) * 2.0);
}
#else
void main() {
  vec2 fromPlayer = (gl_FragCoord.xy - _TargetSize * vec2(0.5, 0.42)) / _TargetSize.y;
  float outsideWindow = dot(fromPlayer, fromPlayer) * 20.0 - 0.8;
  float share = min(presence.x, max(presence.y, outsideWindow));
  if (share < fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698)))) discard;
  outColor = vec4(shade(vec3(1.0)), 1.0);
}
#endif
