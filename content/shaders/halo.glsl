// A soft glow of the vertex colour on a flat disc. It fades from u = 0 out to u = 1.

#include "_common.glsl"

VARYING vec3 color;
VARYING float distanceOut;

#ifdef VERTEX
#include "_mesh.glsl"

void main() {
  color = vertexColor.rgb;
  distanceOut = vertexUv.x;
  gl_Position = _WorldToClip * vec4(worldPosition(), 1.0);
}
#else
void main() {
  float strength = 1.0 - distanceOut;
  outColor = vec4(color, 0.6 * strength * strength);
}
#endif
