// Scatters over a mesh, a triangle to a thread, where its baked mask allows.

#include "_scatter.glsl"

layout(local_size_x = 64) in;

struct Vertex { float x, y, z, normalX, normalY, normalZ, u, v; };
BUFFER(2, _TargetVertices, Vertex, vertices);
BUFFER(3, _TargetIndices, int, indices);
uniform int _TargetTriangleCount;
uniform sampler2D _Mask;

// The mask is blurred, and grass keeps to the inner side of the blur.
float maskAt(vec2 place) { return smoothstep(0.55, 1.0, readMap(_Mask, place).r); }

vec3 corner(int index) {
  Vertex vertex = vertices[indices[index]];
  return (_TargetTransform * vec4(vertex.x, vertex.y, vertex.z, 1.0)).xyz;
}

void DistributeOnTarget() {
  int triangle = int(gl_GlobalInvocationID.x);
  if (triangle >= _TargetTriangleCount) return;
  scatterOver(corner(3 * triangle), corner(3 * triangle + 1), corner(3 * triangle + 2), triangle);
}
