// A mesh in one colour, swollen by the same width on the screen at any distance.

#include "../_common.glsl"

#ifdef VERTEX
#include "../_mesh.glsl"

uniform float _Width;  // In units of screen space.

void main() {
  const float halfScreenHeight = 540.0;
  vec3 position = worldPosition();
  vec4 clip = _WorldToClip * vec4(position, 1.0);
  vec4 push = _WorldToClip * vec4(worldNormal(), 0.0);
  vec2 outwards = normalize((push.xy * clip.w - clip.xy * push.w) * _TargetSize + 1e-6);
  clip.xy += outwards * vec2(_TargetSize.y / _TargetSize.x, 1.0) * (clip.w * _Width / halfScreenHeight);
  gl_Position = clip;
}
#else
uniform vec4 _Color;

void main() { outColor = _Color; }
#endif
