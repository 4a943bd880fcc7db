// People. A vertex's alpha says what dyes it: 0 the main dye, a half the second, and 1 nothing.

#include "_common.glsl"
#include "_lighting.glsl"

#ifdef VERTEX
#include "_mesh.glsl"

uniform vec4 _DetailColor;
uniform vec4 _Layer1Color;
uniform vec4 _RimColor;

// People shine a little by themselves, so that a face can be read in shadow and at night.
const float ownLight = 0.3;
const float sheen = 0.55;

void main() {
  vec3 dye = vertexColor.a < 0.25 ? _DetailColor.rgb : vertexColor.a < 0.75 ? _Layer1Color.rgb : vec3(1.0);
  vec3 color = vertexColor.rgb * dye;
  vec3 position = worldPosition(), normal = worldNormal();
  float edge = 1.0 - abs(dot(normal, normalize(_CameraPosition - position)));
  lightVertex(position, normal, color, color * ownLight + _RimColor.rgb * (sheen * edge * edge));
}
#else
void main() { outColor = vec4(shade(vec3(1.0)), 1.0); }
#endif
