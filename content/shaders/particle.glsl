// Particles and lines: a picture, a chip, or else a disc or band whose edge is as soft as asked.

#include "_common.glsl"

#pragma default _Color 1 1 1 1
#pragma default _Roundness 1 1
VARYING vec4 color;
VARYING vec2 uv;

#ifdef VERTEX
#include "_triangles.glsl"

uniform vec4 _Color;
uniform float _NearFade;  // It fades away within this distance of the camera.
uniform float _Haziness;  // How much of the haze's colour it takes, which darkens it at night.

void main() {
  color = vertexColor * _Color;
  color.rgb *= mix(vec3(1.0), min(_FogColor.rgb * 1.7, 1.0), _Haziness);
  float nearness = smoothstep(0.0, _NearFade + 1e-3, distance(vertexPosition, _CameraPosition));
  color.a *= nearness * (1.0 - hazeAt(vertexPosition));
  uv = vertexUv;
  gl_Position = _WorldToClip * vec4(vertexPosition, 1.0);
}
#else
uniform sampler2D _MainTex;
uniform sampler2D _DepthTexture;
uniform vec2 _ClipRange;
uniform vec2 _Roundness;  // Whether it has an edge along u, and along v.
uniform float _Softness;  // From near 0 for a crisp edge, to 1.
uniform float _IsChip;    // 1 cuts it with straight edges, into a lit and a shaded facet.

float distanceOf(float depth) {
  return _ClipRange.x * _ClipRange.y / mix(_ClipRange.y, _ClipRange.x, depth);
}

void main() {
#ifdef HAS_MainTex
  outColor = color * texture(_MainTex, uv);
#else
  vec2 offCenter = (uv * 2.0 - 1.0) * _Roundness;
  float inside = clamp((1.0 - dot(offCenter, offCenter)) / _Softness, 0.0, 1.0);
  outColor = vec4(color.rgb, color.a * inside * inside);
  if (_IsChip > 0.0) {
    vec2 skewed = abs(vec2(offCenter.x + 0.25 * offCenter.y, offCenter.y));
    float outline = max(skewed.x + 0.6 * skewed.y, 1.3 * skewed.y);
    outColor = color * vec4(vec3(offCenter.y > 0.4 * offCenter.x ? 1.0 : 0.62), step(outline, 1.0));
  }
#endif

#ifdef HAS_DepthTexture
  // A soft particle thins out where it cuts into the ground.
  float behind = distanceOf(texelFetch(_DepthTexture, ivec2(gl_FragCoord.xy), 0).r);
  outColor.a *= clamp((behind - distanceOf(gl_FragCoord.z)) / (_Softness * _Softness), 0.0, 1.0);
#endif
}
#endif
