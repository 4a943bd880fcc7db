// The inputs of a vertex shader for a MeshRenderer.

#include "_vertex.glsl"

layout(location = 4) in vec4 instanceRow0;
layout(location = 5) in vec4 instanceRow1;
layout(location = 6) in vec4 instanceRow2;

vec3 worldPosition() {
  return vec4(vertexPosition, 1.0) * mat3x4(instanceRow0, instanceRow1, instanceRow2);
}

// By the cofactors, which hold under an uneven scale.
vec3 worldNormal() {
  vec3 x = instanceRow0.xyz, y = instanceRow1.xyz, z = instanceRow2.xyz;
  mat3 cofactors = mat3(cross(y, z), cross(z, x), cross(x, y));
  return normalize(vertexNormal * cofactors * sign(dot(x, cofactors[0])) + 1e-12);
}
