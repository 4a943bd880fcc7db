// A post effect: richer colour, warm lights against cool darks, and corners that fall away.

#include "_full_screen.glsl"

#ifdef FRAGMENT
#pragma default _Saturation 1
#pragma default _LightTint 1 1 1
#pragma default _DarkTint 1 1 1
uniform float _Saturation;
uniform float _Contrast;
uniform float _Vignette;
uniform vec3 _LightTint;
uniform vec3 _DarkTint;

void main() {
  vec3 color = sceneColor();
  float brightness = dot(color, vec3(0.3, 0.59, 0.11));
  color = mix(vec3(brightness), color, _Saturation) * mix(_DarkTint, _LightTint, brightness);
  color = mix(color, smoothstep(0.0, 1.0, color), _Contrast);
  float offCenter = 2.0 * dot(uv - 0.5, uv - 0.5);
  outColor = vec4(color * (1.0 - _Vignette * offCenter * offCenter), 1.0);
}
#endif
