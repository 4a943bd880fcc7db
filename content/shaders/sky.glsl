// Blends four cube maps: from clean to polluted, and from this part of the day to the next. With
// only "_ClearTex1" set it simply shows that. The horizon melts into the haze, and below it the
// renderer paints only that.

#include "_common.glsl"

VARYING vec3 direction;

#ifdef VERTEX
#include "_triangles.glsl"

uniform vec3 _CameraForward;
uniform vec3 _CameraRight;  // These two reach to the edge of the view.
uniform vec3 _CameraUp;

void main() {
  direction = _CameraForward + _CameraRight * vertexPosition.x + _CameraUp * vertexPosition.y;
  gl_Position = vec4(vertexPosition, 1.0);
}
#else
uniform samplerCube _ClearTex1;
uniform samplerCube _DirtTex1;
uniform samplerCube _ClearTex2;
uniform samplerCube _DirtTex2;
uniform float _CubemapTransitionPollution;
uniform float _CubemapTransitionBettween;

vec3 partOfDay(samplerCube clean, samplerCube polluted) {
  vec3 color = texture(clean, direction).rgb;
#ifdef HAS_DirtTex1
  color = mix(color, texture(polluted, direction).rgb, clamp(_CubemapTransitionPollution, 0.0, 1.0));
#endif
  return color;
}

void main() {
  vec3 color = partOfDay(_ClearTex1, _DirtTex1);
#ifdef HAS_ClearTex2
  if (_CubemapTransitionBettween > 0.0) {
    color = mix(color, partOfDay(_ClearTex2, _DirtTex2), min(_CubemapTransitionBettween, 1.0));
  }
#endif
  outColor = vec4(mix(_FogColor.rgb, color, smoothstep(0.0, 0.07, normalize(direction).y)), 1.0);
}
#endif
